#pragma once
// The feed plant.
#include "core/Tyypit.h"

namespace torpi {

struct Peli;

// Turns grain into fodder in a batch sized by the day's fodder need `rehuntarve`.
void RehunValmistus(Peli& peli, Long rehuntarve);

} // namespace torpi
