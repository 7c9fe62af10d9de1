#include "business/Vakuutus.h"

#include "gamestate/Peli.h"

namespace torpi {

// The premiums come with the bank window's rules; until then a change of policy leaves
// `Vakuutusmaksut` as it is.
void PäivitäVakuutus(Peli& /*peli*/) {}

void LaskeVaku(Peli& /*peli*/) {}

} // namespace torpi
