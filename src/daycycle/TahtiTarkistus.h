#pragma once
// Star promotion.
namespace torpi {

struct Peli;

// Tests the requirements of the next star, with the day's totals in `peli.pää`.
void TähtiTarkistus(Peli& peli);

} // namespace torpi
