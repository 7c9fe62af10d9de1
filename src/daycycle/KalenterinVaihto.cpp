#include "daycycle/KalenterinVaihto.h"

#include "core/Luvut.h"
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
        m.Vuosi = IntegerArvo(m.Vuosi + 1);
    }
}

} // namespace torpi
