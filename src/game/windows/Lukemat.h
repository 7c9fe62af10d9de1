#pragma once
// The main window's readouts: the date and season line, the cash, the month's turnover, the
// weather picture with the temperature, and the four gauges. They show what the rules left
// in `peli.pää`; nothing here decides a value.
#include <QPixmap>

#include <array>

#include "gamestate/Taulu.h"

class QLabel;

namespace torpi {

struct Peli;
class Kansio;
class Torpi;
class Mittarikehys;

class Lukemat {
public:
    explicit Lukemat(Torpi& torpi);

    // `KeliKuva(n)` from its file; throws the `Virhe` of a picture that does not load.
    void LataaKelikuva(const Kansio& kansio, int n);

    void Näytä(const Peli& peli);

    QLabel* Rahaz() const { return rahaz_; }
    QLabel* liikevaihtoz() const { return liikevaihtoz_; }

private:
    QLabel* label2_;
    QLabel* päiväz_;
    QLabel* kuukausiz_;
    QLabel* vuosiz_;
    QLabel* vuodenaikaz_;
    QLabel* label1_;
    QLabel* rahaz_;
    QLabel* liikevaihtozz_;
    QLabel* liikevaihtoz_;
    QLabel* asteLuku_;
    QLabel* sää_;
    std::array<Mittarikehys*, 4> mittarit_{};
    Taulu<QPixmap, 0, 9> keliKuvat_;
};

} // namespace torpi
