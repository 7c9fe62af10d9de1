#pragma once
// The accountant's panel `taulu`: a row per product with its box, style button, style label
// and amount box, the sale-period bar and "Sulje". The controls show the settings the game
// state holds (`tila::Tuotteet`) and write the player's changes straight back into it.
#include <array>

#include "gamestate/Lajit.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QScrollBar;
class QWidget;

namespace torpi {

struct Peli;
class KuvaNappi;
class Kuvalaatikko;

class AutomaattiTaulu {
public:
    AutomaattiTaulu(QWidget* pinta, Peli& peli);

    struct Rivi {
        QCheckBox* valinta;
        KuvaNappi* nappi;
        QLabel* tyyli;
        QLineEdit* määrä;
    };

    Kuvalaatikko* taulu;
    std::array<Rivi, Tuotteita> rivit;
    QLabel* MyyntiAika;
    QScrollBar* rulla;
    KuvaNappi* Command4;

    // The controls from the game state: ticks, styles, amounts (each box shown exactly under
    // "Enemmän kuin") and the sale period.
    void Näytä();

private:
    void Tyylinappi(int rivi);
    Peli& peli_;
};

} // namespace torpi
