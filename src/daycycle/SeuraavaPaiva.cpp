/*
 * Runs one day as an ordered list of sub-steps handed to Vartioitu, which reports a failing step
 * against PäivänPaikka. Two busy flags in peli.pää, each held by a Varaus, keep days from nesting.
 * SeuraavaPäivä refuses while either flag is up; PäiväAskel refuses only while a single day is
 * running. The locals täyttö, rehuntarve and nälkää carry values from one sub-step to the later
 * ones that read them, so the order of the steps is part of their logic.
 */
#include "daycycle/SeuraavaPaiva.h"

#include <string>

#include "business/Mainosvaikutus.h"
#include "business/SopimusTarjoukset.h"
#include "core/Luvut.h"
#include "daycycle/Joululahja.h"
#include "daycycle/Kuukaudenvaihde.h"
#include "daycycle/SahkoJaVesi.h"
#include "daycycle/Varaus.h"
#include "events/Keli.h"
#include "events/Sattumat.h"
#include "gamestate/Kalenteri.h"
#include "gamestate/Peli.h"
#include "gamestate/Vikailmoitus.h"
#include "land/Metsatyot.h"
#include "livestock/Elaintuotteet.h"
#include "livestock/Hygienia.h"
#include "livestock/Nalkakuolemat.h"
#include "livestock/Ratsastustunnit.h"
#include "livestock/Ruokinta.h"
#include "livestock/Talli.h"
#include "livestock/TeurastaAutomaattisesti.h"
#include "market/Kurssiromahdukset.h"
#include "market/KysynnanKasvu.h"
#include "market/MyyAutomaattisesti.h"
#include "market/PakkaamonLaskenta.h"
#include "market/RehunValmistus.h"
#include "property/Jalostus.h"
#include "property/Rakennustyot.h"
#include "property/VarastonTaytto.h"
#include "status/Paivitalukemat.h"
#include "status/TahtiTarkistus.h"
#include "status/TavoiteTarkistus.h"

namespace torpi {

namespace {

// Runs first in the day, so TähtiTarkistus later in the same day reads today's totals.
void Yhteissummat(Peli& peli)
{
    long long työläisiä = 0;
    for (Long n : peli.m.Työläiset)
        työläisiä += n;
    long long tasoja = 0;
    for (Byte taso : peli.m.RakennusKoko)
        tasoja += taso;
    peli.pää.TyöläisiäYhteensä = LongArvo(static_cast<double>(työläisiä));
    peli.pää.RakennustasotYhteensä = LongArvo(static_cast<double>(tasoja));
}

// Weekly sales on the 5th, 12th, 19th and 27th, monthly ones on the 29th.
bool Myyntipäivä(const Peli& peli)
{
    const int päivä = peli.m.Päivä;
    const Integer rulla = peli.ik.Tuotteet.rulla;
    if (rulla == 1 && (päivä == 5 || päivä == 12 || päivä == 19 || päivä == 27))
        return true;
    // Any other rulla value never triggers automatic sales.
    return rulla == 0 && päivä == 29;
}

void Liikevaihtolukema(Peli& peli)
{
    // Without an accountant the flag turns off, and liikevaihtoz keeps its last text.
    peli.pää.liikevaihtoNäkyvissä = peli.m.Työläiset[Ammatti::Kirjanpitäjä] != 0;
    if (peli.pää.liikevaihtoNäkyvissä)
        peli.pää.liikevaihtoz = Teksti(PyöristäTasan(peli.m.Liikevaihto));
}

} // namespace

bool PäiväKäynnissä(const Peli& peli)
{
    return peli.pää.päiväKäynnissä || peli.pää.päiviäKäynnissä;
}

bool SeuraavaPäivä(Peli& peli)
{
    if (PäiväKäynnissä(peli))
        return false;
    return PäiväAskel(peli);
}

bool PäiväAskel(Peli& peli)
{
    // Checks only the single-day flag, so a multi-day run that holds päiviäKäynnissä can still
    // step.
    if (peli.pää.päiväKäynnissä)
        return false;
    // The flag drops when the step returns or throws.
    Varaus käynnissä(peli.pää.päiväKäynnissä);
    Muuttujat& m = peli.m;
    Single täyttö = 0;
    Long rehuntarve = 0;
    bool nälkää = false;
    // The test is strictly greater: a store at exactly its size still allows forest work and
    // breeding. It reads the fill measured before products were made, not a fresh one.
    const auto täynnä = [&] { return täyttö > m.VarastonKoko; };

    static const std::string paikka(PäivänPaikka); // made once, not every day
    // The day number rises before any step reads it. So Kurssiromahdukset runs on the step that
    // makes the day 2, and Sattumat runs only on days 3 to 29. The month end runs on the step that
    // takes the day past the month's length, for example from 30 to 31 in a 30-day month. The
    // fodder need is taken before Ruokinta, starvation is tested on the silo after it, and a silo
    // left below 1 is then set to 0.
    return Vartioitu(peli, paikka, {
        [&] { Yhteissummat(peli); },
        [&] { peli.ui.ListaPiilota(); peli.ui.TapahtumaPiilota(); },
        [&] { peli.pää.Hepotalli = HevostalliKäytössä(m); },
        [&] { m.Päivä = ByteArvo(m.Päivä + 1); },

        [&] { Mainosvaikutus(peli); },
        [&] { if (m.KysyntäLaki) LaitteidenKysyntä(peli); },
        [&] { MaineenHiipuminen(peli); },
        [&] { KysynnänKasvu(peli); },
        [&] { m.Viikonloppu = OnViikonloppu(m.Päivä); },
        [&] { if (m.Päivä == 2) Kurssiromahdukset(peli); },
        [&] { if (Myyntipäivä(peli)) MyyAutomaattisesti(peli); },
        [&] { Joululahja(peli); },
        [&] { TähtiTarkistus(peli); },
        [&] { Rakennustyöt(peli); },
        [&] { Keli(peli); },
        [&] { TavoiteTarkistus(peli); },
        [&] {
            // Automatic slaughter happens only with at least one butcher or tanner.
            if (m.Työläiset[Ammatti::Teurastaja] > 0 || m.Työläiset[Ammatti::Nahkuri] > 0)
                TeurastaAutomaattisesti(peli);
        },
        [&] { if (m.Päivä >= 3 && m.Päivä <= 29) Sattumat(peli); },
        [&] { EläintenKunto(peli); },
        [&] { SiivoojienYlityö(peli); },
        [&] { PakkaamonLaskenta(peli); },

        // A store filled to its size makes no animal products; only a fill above it stops work.
        [&] { täyttö = VarastonTäyttö(m); },
        [&] {
            if (täyttö >= m.VarastonKoko)
                peli.ui.ListaLisää("Varastosi on täynnä! Myy tuotteitasi.");
            else
                Eläintuotteet(peli);
        },
        [&] { rehuntarve = Rehuntarve(m); },
        [&] { Ruokinta(peli); },
        [&] { nälkää = m.TuoteVarasto[Tuote::Rehu] < 1; if (nälkää) Nälkäkuolemat(peli); },
        [&] { if (nälkää) m.TuoteVarasto[Tuote::Rehu] = 0; },
        [&] { RehuVaroitukset(peli, rehuntarve); },
        [&] { RehunValmistus(peli, rehuntarve); },
        [&] { if (!täynnä()) Metsätyöt(peli); },
        [&] { if (!täynnä()) Jalostus(peli); },
        [&] { Ratsastustunnit(peli); },
        [&] { SopimusTarjoukset(peli); },
        [&] { Liikevaihtolukema(peli); },

        [&] { if (m.Päivä > KuukaudenPituus(m.Kuukausi)) Kuukaudenvaihde(peli); },
        [&] { Päivitälukemat(peli); },
        [&] { SähköJaVesi(peli); },
        [&] { peli.ui.ListaValitseViimeinen(); },
    });
}

} // namespace torpi
