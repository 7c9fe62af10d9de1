#include "workforce/Palkkaneuvottelut.h"

#include "gamestate/Peli.h"

namespace torpi {

// The negotiation comes with the labour window's rules; until then nobody asks for a raise.
void Palkkaneuvottelut(Peli& /*peli*/) {}

} // namespace torpi
