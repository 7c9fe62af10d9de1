#pragma once
// The accountant's settings as the products window's panel `taulu` steps and shows them.
#include <string_view>

#include "core/Tyypit.h"

namespace torpi {

// A style button's step: "Kaikki" → "Puolet" → "Enemmän kuin" → "Kaikki"; any other text
// stays as it is.
std::string_view SeuraavaTyyli(std::string_view tyyli);

// The units an amount box tells the accountant to keep: its leading digits ("2,9" keeps 2);
// a text that starts with no digit (empty, a sign, letters, from a hand-edited save too)
// keeps nothing, so it can never stop or break the sale.
double PidettäväMäärä(std::string_view teksti);
// What the box shows of such a text: the digits the sale reads, or "0".
String MääräruudunTeksti(std::string_view teksti);

// Whether a text can stand in an amount box: digits only, at most nine of them.
bool MääräKelpaa(std::string_view teksti);

// The caption of `MyyntiAika` for the sale-period bar `rulla`: 0 monthly, 1 weekly.
std::string_view MyyntiAikaTeksti(Integer rulla);

} // namespace torpi
