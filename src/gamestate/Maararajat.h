#pragma once
// The largest herd and staff a holding may keep. The day draws once per head (some 10 to
// 400 ns a head), so far past these a day stops being a moment. Buying, births and hiring stop
// at them; a saved game with an animal class or a job kind above them is refused, which keeps
// a day under about 0.2 s.
#include "core/Tyypit.h"

namespace torpi {

// All animals of the holding together, young included.
inline constexpr Long EläimiäEnintään = 100000;
// Workers of one job kind.
inline constexpr Long TyöläisiäEnintään = 10000;

} // namespace torpi
