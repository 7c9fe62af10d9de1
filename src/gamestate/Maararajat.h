#pragma once
// The largest herd, staff and field a holding may keep. The day draws once per head (some 10
// to 400 ns a head) and once per hectare of field, so far past these a day stops being a
// moment. Buying, births and hiring stop at them; a saved game with more animals in all, a job
// kind or a field above them is refused, which keeps a day under about 0.2 s.
#include "core/Tyypit.h"

namespace torpi {

// All animals of the holding together, young included.
inline constexpr Long EläimiäEnintään = 100000;
// Workers of one job kind.
inline constexpr Long TyöläisiäEnintään = 10000;
// Hectares of field: the grain harvest draws once a hectare every day.
inline constexpr Long PeltoaEnintään = 100000;
// Hectares of each other kind of land, also what the holding may own of all kinds together:
// the property tax squares each kind, and four such squares still fit in a Long.
inline constexpr Long MaataEnintään = 100000;

} // namespace torpi
