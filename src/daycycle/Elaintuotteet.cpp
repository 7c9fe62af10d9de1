#include "daycycle/Elaintuotteet.h"

#include "gamestate/Peli.h"

namespace torpi {

void Eläintuotteet(Peli& /*peli*/)
{
}

} // namespace torpi
