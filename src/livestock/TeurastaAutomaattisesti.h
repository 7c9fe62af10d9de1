#pragma once
// The standing slaughter and skinning orders of the animals window.
namespace torpi {

struct Peli;

// Slaughters and skins the animals above the limits of the ticked orders, with butchers
// and tanners.
void TeurastaAutomaattisesti(Peli& peli);

} // namespace torpi
