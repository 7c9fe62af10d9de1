#include "livestock/Nalkakuolemat.h"

#include "gamestate/Peli.h"

namespace torpi {

void Nälkäkuolemat(Peli& /*peli*/)
{
}

} // namespace torpi
