#include "market/KysynnanKasvu.h"

#include "gamestate/Peli.h"

namespace torpi {

void KysynnänKasvu(Peli& /*peli*/)
{
}

} // namespace torpi
