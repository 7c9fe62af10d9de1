#pragma once
// The buildings window `Rakennukset`: the sixteen building pictures with their days labels,
// the three capacity labels, and the order panel `akkuna` with its stepper, order button and
// the plants' limit bar. It shows `peli.ik.Rakennukset` and turns clicks into the rules' calls.
#include <QPixmap>

#include <array>
#include <functional>
#include <map>
#include <string>

#include "shell/windows/SiirtymaIkkuna.h"

class QLabel;
class QPlainTextEdit;
class QScrollBar;

namespace torpi {

class KuvaNappi;
class Kuvaruutu;
class RakennusKuva;

class Rakennukset : public SiirtymaIkkuna {
    Q_OBJECT
public:
    explicit Rakennukset(Pohja& pohja);

    void AvauksenJälkeen() override;
    void PaluunJälkeen() override;
    void Aktivoitu() override;
    void HiiriNapilla(KuvaNappi& nappi) override;
    void HiiriPinnalla() override;

    // Shows what the rules left in the panel state.
    void Näytä();

protected:
    void Näppäin(QKeyEvent& e) override;
    bool eventFilter(QObject* kohde, QEvent* e) override;

private:
    void LuoPaneeli();
    void Aja(const std::function<void()>& teko);
    void Takaisin();
    void PoistaKehykset();
    // The hover sizes of the four buttons: 12 for `kasvaa`, 10 for those in `pienenee`.
    void Fontit(KuvaNappi* kasvaa, std::initializer_list<KuvaNappi*> pienenee);
    QPixmap Tuotekuva(const std::string& polku);
    int Laji(QObject* kohde) const;

    std::array<RakennusKuva*, 16> kuvat_{};
    std::array<Kuvaruutu*, 2> ots_{};
    QLabel* aihe_;
    QLabel* navettaz_;
    QLabel* siiloz_;
    QLabel* varastoz_;
    QLabel* ohje_;
    Kuvaruutu* akkuna_;
    KuvaNappi* command1_;

    QLabel* kohde_ = nullptr;
    QPlainTextEdit* info_ = nullptr;
    QLabel* laajennusTeksti_ = nullptr;
    QLabel* laajennus_ = nullptr;
    Kuvaruutu* kuva_ = nullptr;
    QLabel* hintanäky_ = nullptr;
    QLabel* kesto_ = nullptr;
    KuvaNappi* miinus_ = nullptr;
    QLabel* määrä_ = nullptr;
    KuvaNappi* plus_ = nullptr;
    KuvaNappi* command2_ = nullptr;
    Kuvaruutu* tuote1_ = nullptr;
    Kuvaruutu* tuote2_ = nullptr;
    QLabel* tuotantoTxt_ = nullptr;
    QLabel* prosentti_ = nullptr;
    QScrollBar* palkki_ = nullptr;

    std::map<std::string, QPixmap> tuotekuvat_;
};

} // namespace torpi
