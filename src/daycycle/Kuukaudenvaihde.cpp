#include "daycycle/Kuukaudenvaihde.h"

#include "daycycle/KalenterinVaihto.h"
#include "daycycle/Paivitalukemat.h"
#include "gamestate/Peli.h"

namespace torpi {

void Kuukaudenvaihde(Peli& peli)
{
    // The month's settlement, report, history and autosave come before the calendar turns.
    KalenterinVaihto(peli);
    VuodenaikaNapit(peli);
}

} // namespace torpi
