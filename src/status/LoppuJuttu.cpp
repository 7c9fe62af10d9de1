#include "status/LoppuJuttu.h"

#include "gamestate/Peli.h"

namespace torpi {

void LoppuJuttu(Peli& /*peli*/)
{
}

} // namespace torpi
