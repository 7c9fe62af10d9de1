#pragma once
// The Christmas gift to a holding short of money.
#include "core/Tyypit.h"

namespace torpi {

struct Peli;

// Below this cash a holding gets a gift on 24 December.
inline constexpr Single JoululahjanRaja = 20000;

// On 24 December with less than `JoululahjanRaja`: a gift of 300 to 3299 into `Raha`, told
// in the event window (no wait) and in a headline that leaves the list as it is.
void Joululahja(Peli& peli);

} // namespace torpi
