#include "livestock/Vanhentuminen.h"

#include "gamestate/Peli.h"

namespace torpi {

// Comes with the animals' rules; until then the animals keep their ages.
void Vanhentuminen(Peli& /*peli*/) {}

} // namespace torpi
