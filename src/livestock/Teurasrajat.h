#pragma once
// The limit boxes of the standing slaughter orders.
#include <string_view>

#include "core/Tyypit.h"

namespace torpi {

// The limit box input rule, run on every change of a box's text: the whole number at or
// below the typed number; "0" for a negative number or a text that is no number.
String TeurasRajaSyöte(std::string_view teksti);

} // namespace torpi
