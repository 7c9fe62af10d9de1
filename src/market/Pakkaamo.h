#pragma once
// The packing plant's share of a sale and the fodder purchase into the silo: the pieces that
// the sales by hand and the accountant's share.
#include "core/Tyypit.h"

namespace torpi {

struct Muuttujat;

// A sale of `määrä` units paid `arvo`: while the month's count is below the capacity, and
// only with a packing plant and warehouse workers to run it, the plant earns its quality's
// share of what was paid and counts the units. Nothing on a sale that paid nothing.
void PakkaamonOsuus(Muuttujat& m, double arvo, double määrä);

enum class Rehuosto {
    Täyteen,   // the silo was filled
    Osittain,  // the whole units the cash paid for
    EiTilaa,   // the silo is full already
    EiVaraa,   // the cash does not pay for one unit
};

// Buys fodder at `hinta` a unit: fills the silo when the cash pays for it, else the whole
// units it pays for, charging those units only. Cash, the month's income and the fodder
// income fall by what was spent. A price below 1 buys nothing (`EiVaraa`).
Rehuosto OstaRehua(Muuttujat& m, Integer hinta);

} // namespace torpi
