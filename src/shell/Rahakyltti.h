#pragma once
// The cash as the money sign and the main window's readout write it: plain below a million,
// then in millions or billions.
#include <string>

#include "core/Tyypit.h"

namespace torpi {

struct Peli;

// The money sign's text: below 1 000 000 the amount unrounded; from there on the amount in
// millions to two decimals with " Miljoonaa", from 1 000 000 000 in billions to one decimal
// with " Miljardia".
std::string RahakylttiTeksti(Single raha);

// The main window's readout: the same, except that below a million the amount is rounded to
// a whole number.
std::string RahaLukemaTeksti(Single raha);

// After a window's action has changed `Raha`: the sign shows the new amount at once.
void PäivitäRahakyltti(Peli& peli);

} // namespace torpi
