#include "daycycle/Ruokinta.h"

#include "gamestate/Peli.h"

namespace torpi {

Long Rehuntarve(const Muuttujat& /*m*/)
{
    return 0;
}

void Ruokinta(Peli& /*peli*/)
{
}

void RehuVaroitukset(Peli& /*peli*/, Long /*rehuntarve*/)
{
}

} // namespace torpi
