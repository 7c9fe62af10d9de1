#include "market/Kurssiromahdukset.h"

#include "gamestate/Peli.h"

namespace torpi {

void Kurssiromahdukset(Peli& /*peli*/)
{
}

} // namespace torpi
