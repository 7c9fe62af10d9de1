#pragma once
// The season's term of a product's price: shown beside the price in the products window and
// paid by the accountant's sale, never by a sale by hand.
#include <string_view>

#include "gamestate/Lajit.h"

namespace torpi {

// As the products window shows it; 0 for a product without one and for an unknown season.
int Kausilisä(Tuote tuote, std::string_view vuodenaika);

// As the accountant's sale pays it: the same, except manure, which it sells without one.
int AutomaattiKausilisä(Tuote tuote, std::string_view vuodenaika);

} // namespace torpi
