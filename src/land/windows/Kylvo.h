#pragma once
// The sowing window `Kylvö`: the plan of crops and care, its printed cost estimate, and the
// start of a sowing. Opened from the land window without transitions.
#include <array>
#include <optional>

#include "core/Tyypit.h"
#include "shell/windows/PeliIkkuna.h"

class QCheckBox;
class QLabel;
class QTextEdit;

namespace torpi {

class KuvaNappi;
class Kuvalaatikko;
class Kuvapaneeli;
class Tulostealue;

class Kylvo : public PeliIkkuna {
    Q_OBJECT
public:
    explicit Kylvo(Pohja& pohja);

    // Refreshes the plan's counters and labels from the game.
    void PäivitäMäärät();

    void HiiriNapilla(KuvaNappi& nappi) override;
    void HiiriPinnalla() override;

protected:
    bool eventFilter(QObject* kohde, QEvent* e) override;
    void Piirrä(QPainter& p) override;

private:
    void LaskeKylvökulut();
    void ValitseKasvi(int kasvi); // 1 to 3
    void AsetaMäärä(Long määrä);
    void Hyväksy();
    void Aloita();
    void Peruuta();
    void TakaisinPeltoihin();

    std::array<Kuvalaatikko*, 3> kasvikuvat_{};
    std::array<QLabel*, 3> suunnitelmat_{};
    QLabel* peltoz_;
    QLabel* kylvetään_;
    QLabel* eikylvetä_;
    QCheckBox* lannoitetaan_;
    QCheckBox* myrkytetään_;
    QCheckBox* ojitetaan_;
    Tulostealue* kustannukset_;

    Kuvapaneeli* akkuna_;
    QLabel* otsikko_;
    QTextEdit* info_;
    Kuvalaatikko* kuva_;
    QLabel* hinta_;
    QLabel* kurssi_;
    QLabel* tyyppi_;
    QLabel* kulu_;
    std::array<QLabel*, 2> pääte_{};
    QLabel* määrä_;
    QLabel* yhteensä_;
    KuvaNappi* plus_;
    KuvaNappi* miinus_;
    KuvaNappi* hyväksy_;
    KuvaNappi* aloita_;
    KuvaNappi* peruuta_;
    Long määräArvo_ = 0;
};

} // namespace torpi
