#pragma once
// The feed plant.
#include "core/Tyypit.h"

namespace torpi {

struct Peli;

// Turns grain into fodder (1.2 kg a kilo) in one batch sized by the day's fodder need
// `rehuntarve`, the mill, the production limit and the plant's level. A holding with fields
// only; nothing is made when the batch would fill the silo to its size.
void RehunValmistus(Peli& peli, Long rehuntarve);

} // namespace torpi
