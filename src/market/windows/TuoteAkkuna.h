#pragma once
// The products window's detail panel `akkuna`: the picked product's picture, quality,
// prices, stock, total and demand, its extra setting, and the sale, purchase and donation
// buttons. It draws a `Tuotevalinta`; the window wires its buttons.
#include <QPixmap>

class QCheckBox;
class QLabel;
class QWidget;

namespace torpi {

class KuvaNappi;
class Kuvalaatikko;
struct Tuotevalinta;

class TuoteAkkuna {
public:
    explicit TuoteAkkuna(QWidget* pinta);

    Kuvalaatikko* akkuna;
    Kuvalaatikko* ots;  // `ots(1)`, the title strip
    Kuvalaatikko* kuva;
    QLabel* tuote;
    QLabel* laatu;
    QLabel* Hinta;
    QLabel* kurssi;
    QLabel* vAika;
    QLabel* yhinta;
    QLabel* kpl;
    QLabel* Yhthinta;
    QLabel* Kysyntäteksti;
    QLabel* Kysyntä_määrä;
    QCheckBox* Tuotelisäasetus;
    KuvaNappi* Command3;
    KuvaNappi* Command2;
    KuvaNappi* Command6;

    // Writes the selection into the labels, the buttons and the extra setting's box.
    void Näytä(const Tuotevalinta& valinta, const QPixmap& tuotekuva);
};

} // namespace torpi
