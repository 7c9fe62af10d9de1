#include "daycycle/Jalostus.h"

#include "gamestate/Peli.h"

namespace torpi {

void Jalostus(Peli& /*peli*/)
{
}

} // namespace torpi
