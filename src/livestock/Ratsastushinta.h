#pragma once
// The horse stable's price bar `rulla`: steps 0 to 4 price a riding lesson at 20 to 100.
#include "core/Tyypit.h"

namespace torpi {

struct Peli;

// The price of a lesson at a step of the bar; error 380 outside 0 to 4.
Integer Ratsastushinta(Integer askel);

// The bar's change handling, for a bar that has just moved to another step: plays "siirto"
// and sets `RatsastusTuntihinta` to the price of the step it now stands on.
void RatsastusRullaMuuttui(Peli& peli);

} // namespace torpi
