#pragma once
// The accountant's settings as the products window's panel `taulu` steps and shows them.
#include <string_view>

#include "core/Tyypit.h"

namespace torpi {

// A style button's step: "Kaikki" → "Puolet" → "Enemmän kuin" → "Kaikki"; any other text
// stays as it is.
std::string_view SeuraavaTyyli(std::string_view tyyli);

// The units an amount box tells the accountant to keep. Only a whole number of 0 or more
// counts; any other text (empty, a fraction, a sign, letters, from a hand-edited save too)
// keeps nothing, so it can never stop or break the sale.
double PidettäväMäärä(std::string_view teksti);

// Whether a text can stand in an amount box: digits only, at most nine of them.
bool MääräKelpaa(std::string_view teksti);

// The caption of `MyyntiAika` for the sale-period bar `rulla`: 0 monthly, 1 weekly.
std::string_view MyyntiAikaTeksti(Integer rulla);

} // namespace torpi
