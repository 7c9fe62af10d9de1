#include "daycycle/KalenterinVaihto.h"

#include "core/Luvut.h"
#include "gamestate/Maararajat.h"
#include "status/Paivitalukemat.h"
#include "gamestate/Peli.h"

namespace torpi {

void KalenterinVaihto(Peli& peli)
{
    Muuttujat& m = peli.m;
    m.Päivä = 1;
    m.Kuukausi = ByteArvo(m.Kuukausi + 1);
    AsetaVuodenaika(peli);
    if (m.Kuukausi == 13) {
        m.Kuukausi = 1;
        // The calendar stays in its last year rather than pass what a saved game holds.
        if (m.Vuosi < VuosiEnintään)
            m.Vuosi = IntegerArvo(m.Vuosi + 1);
    }
}

} // namespace torpi
