/*
 * Makes at most one fodder batch a call: the batch is sized from the need, the mill and the
 * production percentage, capped by the plant's level, and moves grain into fodder at 1.2 kg each.
 */
#include "market/RehunValmistus.h"

#include <algorithm>

#include "core/Luvut.h"
#include "core/Satunnainen.h"
#include "gamestate/Peli.h"
#include "gamestate/Tulot.h"

namespace torpi {

void RehunValmistus(Peli& peli, Long rehuntarve)
{
    Muuttujat& m = peli.m;
    const int taso = m.RakennusKoko[LaitosKohta(Rakennuslaji::Rehuntuotanto)];
    if (!(m.PeltoHa > 0) || taso <= 0)
        return;
    // A mill grinds the grain finer: smaller batches go further.
    const double jakaja = m.RakennusKoko[LaitosKohta(Rakennuslaji::Mylly)] > 0 ? 5 : 2;
    // A draw of 0.5 with a need of 100 and no mill gives Int(25) + 1 = 26. The production
    // percentage then scales that.
    double erä = Int(peli.rnd.Rnd() * rehuntarve / jakaja) + 1;
    erä = static_cast<double>(Jako(erä * m.TuotantoProsentti[TuotantoKohta(Rakennuslaji::Rehuntuotanto)], 100));

    Single& vilja = m.TuoteVarasto[Tuote::Vilja];
    // The grain stock must exceed the uncapped batch, or nothing is made.
    if (!(vilja > erä))
        return;
    // The level caps the batch at taso³ + 9: level 2 allows 17.
    erä = std::min(erä, static_cast<double>(taso) * taso * taso + 9);
    Single& rehu = m.TuoteVarasto[Tuote::Rehu];
    const Single uusiRehu = SingleArvo(rehu + erä * 1.2);
    if (!(uusiRehu < m.SiilonKoko))
        return;
    MuutaRajoissa(rehu, erä * 1.2, välit::TuoteVarasto);
    MuutaRajoissa(m.KuunRehuTuotto, erä * 1.2, välit::KuunRehuTuotto);
    MuutaRajoissa(vilja, -erä, välit::TuoteVarasto);
    MuutaRajoissa(m.KuunViljaRehuksi, erä, välit::KuunViljaRehuksi);
}

} // namespace torpi
