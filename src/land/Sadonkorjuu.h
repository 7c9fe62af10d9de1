#pragma once
// The harvest of the standing sowing: the table of crops with their value at the harvest
// price, the statement of the harvest's costs, and "Korjaa sato", which settles the harvest
// and clears the sowing.
#include <array>

#include "core/Tyypit.h"
#include "gamestate/Lajit.h"
#include "shell/Tuloste.h"

namespace torpi {

struct Muuttujat;
struct Peli;

// One row of the crop table.
struct Satorivi {
    Long kylvetty = 0;   // hectares
    Long nostettu = 0;   // kg
    Single hinta = 0;    // a kg at the harvest
    double arvo = 0;
};

struct Nostolaskelma {
    std::array<Satorivi, 3> rivit{};  // crops 1 to 3
    double yhteensä = 0;              // the production P
    Long kustannus = 0;               // the harvest costs H
    Tuloste tuloste;                  // the statement
    double tulos = 0;                 // what "Korjaa sato" pays: P less H
};

// The crop table and the statement of the game's sowing.
Nostolaskelma LaskeNosto(const Muuttujat& m);

// "Korjaa sato": pays the production less the harvest costs (the sowing's own costs were paid
// when it started), clears the sowing and refreshes the money sign.
void KorjaaSato(Peli& peli);

} // namespace torpi
