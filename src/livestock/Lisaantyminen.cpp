#include "livestock/Lisaantyminen.h"

#include "gamestate/Peli.h"

namespace torpi {

// Comes with the animals' rules; until then no animal is born.
void Lisääntyminen(Peli& /*peli*/) {}

} // namespace torpi
