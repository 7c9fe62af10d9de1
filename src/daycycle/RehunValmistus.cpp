#include "daycycle/RehunValmistus.h"

#include "gamestate/Peli.h"

namespace torpi {

void RehunValmistus(Peli& /*peli*/, Long /*rehuntarve*/)
{
}

} // namespace torpi
