#include "business/SopimusTarjoukset.h"

#include "gamestate/Peli.h"

namespace torpi {

void SopimusTarjoukset(Peli& /*peli*/)
{
}

} // namespace torpi
