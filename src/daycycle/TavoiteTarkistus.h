#pragma once
// The game goal of the modes "Miljoona" and "10 vuotta".
namespace torpi {

struct Peli;

// Ends the career when the mode's goal is reached.
void TavoiteTarkistus(Peli& peli);

} // namespace torpi
