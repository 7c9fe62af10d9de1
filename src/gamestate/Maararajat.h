#pragma once
// The largest herd and staff a holding may keep. The day draws once per head, so past these a
// day stops being a moment (about 10 to 60 ns a head, some 0.1 s a day at the bounds); play
// keeps below them, and a saved game above them is refused.
#include "core/Tyypit.h"

namespace torpi {

// All animals of the holding together, young included.
inline constexpr Long EläimiäEnintään = 100000;
// Workers of one job kind.
inline constexpr Long TyöläisiäEnintään = 10000;

} // namespace torpi
