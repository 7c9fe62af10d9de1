#include "daycycle/PakkaamonLaskenta.h"

#include "gamestate/Peli.h"

namespace torpi {

void PakkaamonLaskenta(Peli& /*peli*/)
{
}

} // namespace torpi
