#include "events/Sattumat.h"

#include "gamestate/Peli.h"

namespace torpi {

void Sattumat(Peli& /*peli*/)
{
}

} // namespace torpi
