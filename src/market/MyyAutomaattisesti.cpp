#include "market/MyyAutomaattisesti.h"

#include "gamestate/Peli.h"

namespace torpi {

void MyyAutomaattisesti(Peli& /*peli*/)
{
}

} // namespace torpi
