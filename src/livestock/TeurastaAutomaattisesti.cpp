#include "livestock/TeurastaAutomaattisesti.h"

#include "gamestate/Peli.h"

namespace torpi {

void TeurastaAutomaattisesti(Peli& /*peli*/)
{
}

} // namespace torpi
