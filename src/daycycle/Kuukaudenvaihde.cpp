/*
 * Runs the month end as one ordered list of guarded steps that share `luvut` and `kynä`. The first
 * steps settle the herd, contracts, forest, loan, wages and taxes, and note their figures in
 * `luvut`. The middle steps write and show the report from those figures, and the last ones book
 * the money and clear the month's counters. The calendar turn and the season buttons are guarded
 * apart from the list, so they run whatever the list did.
 */
#include "daycycle/Kuukaudenvaihde.h"

#include <initializer_list>
#include <string>

#include "business/SopimusTarjoukset.h"
#include "business/SopimusToimitukset.h"
#include "business/Vakuutus.h"
#include "core/Luvut.h"
#include "core/Satunnainen.h"
#include "daycycle/Autotallennus.h"
#include "daycycle/KalenterinVaihto.h"
#include "daycycle/Kuukausilaskelma.h"
#include "daycycle/Kuukausiraportti.h"
#include "status/Paivitalukemat.h"
#include "daycycle/SeuraavaPaiva.h"
#include "gamestate/Peli.h"
#include "gamestate/Tulot.h"
#include "livestock/Hygienia.h"
#include "livestock/Lisaantyminen.h"
#include "livestock/Vanhentuminen.h"
#include "gamestate/Vikailmoitus.h"
#include "status/Kayratiedot.h"
#include "workforce/Palkkasumma.h"

namespace torpi {

namespace {

// Each step guarded in turn; false when the player chose to leave at a failing one.
bool Askeleet(Peli& peli, const std::string& paikka, std::initializer_list<Askel> askeleet)
{
    // Stops at the first step that Yritä reports as left, and none of the steps after it run.
    for (const Askel& askel : askeleet)
        if (!Yritä(peli, paikka, askel))
            return false;
    return true;
}

void KuukaudenKäyrät(Peli& peli, const Kuukausiluvut& l)
{
    tila::Käyrät& käyrät = peli.ik.Käyrät;
    KäyräänLisää(käyrät.Rakennuksia, Teksti(l.rakennukset));
    KäyräänLisää(käyrät.Netto, Teksti(l.netto));
    // The wage curve shows wages net of the employment subsidy.
    KäyräänLisää(käyrät.YHTPalkat, Teksti(l.palkat - l.tuki));
}

void NollaaKuunTulot(Peli& peli)
{
    Muuttujat& m = peli.m;
    // Runs after Tilitys has booked RatsastusTulot, so the month's riding income is counted once.
    peli.ik.Hevostalli.Ratsastus.clear();
    m.RatsastusTulot = 0;
    m.Ylityökorvaukset = 0;
    m.Verovähennykset = 0;
    m.KuunSopimusTulot = 0;
}

} // namespace

void Kuukaudenvaihde(Peli& peli)
{
    Muuttujat& m = peli.m;
    const std::string paikka(PäivänPaikka);
    // A step that never runs leaves its figure as Kuukausiluvut starts it.
    Kuukausiluvut luvut;
    Raporttikynä kynä;
    bool raportoitu = false;

    // Order matters here: the subsidy reads luvut.palkat, which the step just before it sets, and
    // Tilitys books the figures the report has already shown.
    const bool kokonaan = Askeleet(peli, paikka, {
        [&] { peli.ui.ListaTyhjennä(); peli.ui.ListaPiilota(); },
        [&] { LaskeMotivaatiot(peli); },
        [&] { Vanhentuminen(peli); },
        [&] { Lisääntyminen(peli); },
        [&] { SopimusToimitukset(peli); },
        [&] { luvut.metsänhoito = Metsänhoito(peli); },
        [&] { Liikevaihtoon(m, m.PakkaamoTuotto); },
        [&] { luvut.lyhennys = Lainanhoito(m); },
        [&] { Talletuskorko(m); },
        [&] { m.PalkkaSovittu = {}; },
        [&] { LaskePalkkasumma(peli); },
        [&] { luvut.palkat = PyöristäTasan(m.PalkatYhteensä); },
        [&] { luvut.tuki = Työllistämistuki(m, luvut.palkat); },
        [&] { luvut.rakennukset = Rakennusala(m); },
        [&] { luvut.vero = Omaisuusvero(m); },

        [&] { Tapahtumarivit(peli, luvut, kynä); },
        [&] { Loppusummat(m, luvut, kynä); },
        [&] {
            peli.ui.Raportti(RaportinOtsikko(m), kynä.Rivit());
            // Set only once Raportti has returned, so a failing report leaves Liikevaihto as it
            // is.
            raportoitu = true;
        },
        [&] { KuukaudenKäyrät(peli, luvut); },

        [&] { Tilitys(m, luvut); },
        [&] { NollaaKuunTulot(peli); },
        [&] { PäivitäVakuutus(peli); },
        [&] { TyhjennäTulot(m); },
        [&] { TyhjennäSyönnit(m); },
        [&] { EläintenKunto(peli); },
        [&] { LisääKäyrätiedot(peli); },
        [&] { NollaaKuunLaskurit(m); },
        [&] { if (Arvo(peli.rnd, 3) == 0) TyhjennäTarjoukset(peli); },
    });
    // The report has shown the month's `Liikevaihto`, so the next month counts from nothing,
    // even when the player left a later step before the graphs read it: they miss its month.
    if (raportoitu)
        m.Liikevaihto = 0;

    Yritä(peli, paikka, [&] { KalenterinVaihto(peli); });
    Yritä(peli, paikka, [&] { VuodenaikaNapit(peli); });
    // The autosave needs both a whole list and the player's Autotallennus setting.
    if (kokonaan && m.Autotallennus)
        Yritä(peli, paikka, [&] { Autotallenna(peli); });
}

} // namespace torpi
