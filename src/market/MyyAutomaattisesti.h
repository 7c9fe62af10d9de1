#pragma once
// The accountant's automatic sales and fodder purchase.
namespace torpi {

struct Peli;

// Sells the products ticked in the products window and buys fodder when `OstaRehu` is
// ticked; nothing without an accountant.
void MyyAutomaattisesti(Peli& peli);

} // namespace torpi
