#include "daycycle/Metsatyot.h"

#include "gamestate/Peli.h"

namespace torpi {

void Metsätyöt(Peli& /*peli*/)
{
}

} // namespace torpi
