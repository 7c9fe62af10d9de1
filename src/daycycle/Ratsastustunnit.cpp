#include "daycycle/Ratsastustunnit.h"

#include "gamestate/Peli.h"

namespace torpi {

void Ratsastustunnit(Peli& /*peli*/)
{
}

} // namespace torpi
