#include "property/Rakennustyot.h"

#include <algorithm>
#include <string>

#include "core/Luvut.h"
#include "core/Satunnainen.h"
#include "gamestate/Peli.h"
#include "gamestate/Tallennevalit.h"

namespace torpi {

namespace {

// A finished order grows its building up to the top of the building's saved range and no
// further: a larger order is cut there. It never takes anything away.
double Kasvanut(double koko, Integer määrä, const Väli& väli)
{
    return std::max(koko, std::min(koko + määrä, väli.ylä));
}

void Valmistu(Muuttujat& m, Rakennuslaji laji, Integer määrä)
{
    switch (laji) {
    case Rakennuslaji::Navetta:
        m.NavetanKoko = SingleArvo(Kasvanut(m.NavetanKoko, määrä, välit::NavetanKoko));
        break;
    case Rakennuslaji::Siilo:
        m.SiilonKoko = SingleArvo(Kasvanut(m.SiilonKoko, määrä, välit::SiilonKoko));
        break;
    case Rakennuslaji::Varasto:
        m.VarastonKoko = SingleArvo(Kasvanut(m.VarastonKoko, määrä, välit::VarastonKoko));
        break;
    default: {
        Byte& taso = m.RakennusKoko[LaitosKohta(laji)];
        taso = ByteArvo(Kasvanut(taso, määrä, välit::RakennusKoko));
    }
    }
}

} // namespace

void Rakennustyöt(Peli& peli)
{
    Muuttujat& m = peli.m;
    const int erä = Arvo(peli.rnd, 5) + 5;
    const Long kirvesmiehiä = m.Työläiset[Ammatti::Kirvesmies];
    Single& lautoja = m.TuoteVarasto[Tuote::Lauta];

    for (int k = 0; k <= 15; ++k) {
        Integer& päiviä = m.RakennusMääräys[2 * k];
        Integer& määrä = m.RakennusMääräys[2 * k + 1];
        if (päiviä <= 0)
            continue;
        Integer jäljellä = päiviä;
        // The days are not tested again inside: with many carpenters an order can pass zero.
        if (m.KäytäLautoja && kirvesmiehiä > 0 && jäljellä > 1) {
            for (Long i = 0; i < kirvesmiehiä; ++i) {
                if (lautoja > erä) {
                    lautoja = SingleArvo(lautoja - erä);
                    jäljellä = IntegerArvo(jäljellä - 1);
                }
            }
        }
        jäljellä = IntegerArvo(jäljellä - 1);
        päiviä = jäljellä;
        if (jäljellä < 1) {
            const auto laji = static_cast<Rakennuslaji>(k);
            Valmistu(m, laji, määrä);
            peli.ui.ListaLisää(std::string(ValmisRakennus[k]));
            määrä = 0;
            päiviä = 0;
        }
    }
}

} // namespace torpi
