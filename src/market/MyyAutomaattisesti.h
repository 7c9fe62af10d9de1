#pragma once
// The accountant's automatic sales and fodder purchase.
#include <string_view>

namespace torpi {

struct Peli;

// Sells the products ticked in the products window, each by its row's style, at base price,
// rate and the season's term, and buys fodder when `OstaRehu` is ticked; nothing without an
// accountant. The main window's readouts are refreshed between the sales and the purchase.
void MyyAutomaattisesti(Peli& peli);

// The units a row's style takes of a stock before the demand is looked at: all of it, half
// of it rounded, or what exceeds the amount box's number to keep (nothing when that is less
// than a unit). Never below 0.
double AutomaattiMäärä(double varasto, std::string_view tyyli, std::string_view määrä);

} // namespace torpi
