#pragma once
// Base wages of the seventeen job kinds.
#include "core/Tyypit.h"
#include "gamestate/Lajit.h"
#include "gamestate/Taulu.h"

namespace torpi {

struct Peli;

// The base wages in `PerusPalkka`'s own order (`PerusPalkkaJärjestys`).
inline constexpr Taulu<Integer, 0, 16> PerusPalkat{{
    100, 6000, 7000, 4000, 5000, 5000, 5000, 5000, 5000, 3000, 3000, 3000, 3000, 100, 5000, 3000, 4000,
}};

// The base wage of a job kind, found through its slot rather than its number.
constexpr Integer PerusPalkkaAmmatille(Ammatti a) { return PerusPalkat[PerusPalkkaKohta(a)]; }

// Writes the seventeen `PerusPalkka` values and nothing else.
void AsetaPerusPalkat(Peli& peli);

} // namespace torpi
