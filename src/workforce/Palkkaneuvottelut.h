#pragma once
// The wage negotiation that discontented workers start.
namespace torpi {

struct Peli;

// Workers demand raises; the player accepts or refuses through the message box.
void Palkkaneuvottelut(Peli& peli);

} // namespace torpi
