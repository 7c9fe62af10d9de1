#pragma once
// The contracts window `Sopimukset`: the offers panel `Picture1` with the offer list
// `Sopimuksia`, where a click calls the firm back for its terms, and the contracts panel
// `Picture2` with the three running contracts and their cancellation.
#include <array>
#include <functional>

#include "shell/windows/SiirtymaIkkuna.h"

class QLabel;
class QListWidget;

namespace torpi {

class KuvaNappi;
class Kuvaruutu;

class Sopimukset : public SiirtymaIkkuna {
    Q_OBJECT
public:
    explicit Sopimukset(Pohja& pohja);

    void EnnenAvausta() override;
    void AvauksenJälkeen() override;
    bool EnnenPaluuta() override;
    void PaluunJälkeen() override;
    void Aktivoitu() override;
    void HiiriNapilla(KuvaNappi& nappi) override;
    void HiiriPinnalla() override;

    // `Päivitälukemat`: the contracts panel from the three slots and the two counters.
    void Päivitälukemat();

protected:
    // Esc closes an open panel first, the window only when none is open.
    void Näppäin(QKeyEvent& e) override;
    // The rows' product labels: chosen by a click, bold under the pointer.
    bool eventFilter(QObject* kohde, QEvent* e) override;

private:
    void Toimi(const char* paikka, const std::function<void()>& teko);
    // The offer list and the information text from the record; `valitse` selects a row.
    void NäytäTarjoukset(int valitse = -2);
    void Valitse(int rivi);
    // While in contact, selects the offer of the call. False when there is none to select.
    bool ValitsePuhelunRivi();
    int Valittu() const;

    Kuvaruutu* ots_;
    Kuvaruutu* picture1_;
    Kuvaruutu* picture2_;
    QListWidget* sopimuksia_;
    std::array<QLabel*, 2> infoa_{};
    std::array<std::array<QLabel*, 6>, 3> rivit_{};
    QLabel* yhttulot_;
    QLabel* peruttava_;
    QLabel* läpi_;
    QLabel* epä_;
    std::array<KuvaNappi*, 8> napit_{}; // Command1 to Command3, Command5 to Command9
    bool valitaan_ = false;
};

} // namespace torpi
