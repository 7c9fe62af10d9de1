#include "daycycle/KalenterinVaihto.h"

#include "core/Luvut.h"
#include "daycycle/Paivitalukemat.h"
#include "gamestate/Kalenteri.h"
#include "gamestate/Peli.h"

namespace torpi {

void KalenterinVaihto(Peli& peli)
{
    Muuttujat& m = peli.m;
    m.Päivä = 1;
    m.Kuukausi = ByteArvo(m.Kuukausi + 1);
    if (m.Kuukausi >= 1 && m.Kuukausi <= 12) {
        m.Vuodenaika = std::string(KuukaudenVuodenaika(m.Kuukausi));
        peli.pää.Taustakuva = VuodenaikaKuva(m.Vuodenaika);
    }
    if (m.Kuukausi == 13) {
        m.Kuukausi = 1;
        m.Vuosi = IntegerArvo(m.Vuosi + 1);
    }
}

} // namespace torpi
