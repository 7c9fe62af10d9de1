#include "daycycle/TavoiteTarkistus.h"

#include "gamestate/Peli.h"

namespace torpi {

void TavoiteTarkistus(Peli& /*peli*/)
{
}

} // namespace torpi
