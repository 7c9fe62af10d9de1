#include "daycycle/TahtiTarkistus.h"

#include "gamestate/Peli.h"

namespace torpi {

void TähtiTarkistus(Peli& /*peli*/)
{
}

} // namespace torpi
