#pragma once
// How full the storehouse is: the measure that stops production and that the store gauge shows.
#include "core/Tyypit.h"

namespace torpi {

struct Muuttujat;

// The store fill: every product stock but fodder (in the silo) and flour, eggs and grain
// counting half, summed in a fixed order as a Single.
Single VarastonTäyttö(const Muuttujat& m);

} // namespace torpi
