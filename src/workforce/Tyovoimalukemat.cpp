#include "workforce/Tyovoimalukemat.h"

namespace torpi {

// The workforce rules fill these in.
void Lasketyöläiset(Peli&, Työvoimalukemat&) {}
void Motilasku(Peli&, Työvoimalukemat&) {}
void Stressilasku(Peli&, Työvoimalukemat&) {}

} // namespace torpi
