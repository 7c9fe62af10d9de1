#include "business/SopimusToimitukset.h"

#include "gamestate/Peli.h"

namespace torpi {

// Comes with the contracts' rules; until then nothing is delivered.
void SopimusToimitukset(Peli& /*peli*/) {}

} // namespace torpi
