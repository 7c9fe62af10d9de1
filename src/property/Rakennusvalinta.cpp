/*
 * Fills the buildings panel for a chosen kind and keeps its quantity, price and duration labels
 * consistent. ValitseRakennus sets kind, price and texts, then calls PäivitäHintaJaKesto. The step
 * buttons call PäivitäHintaJaKesto with a direction, which moves a capacity's quantity and price
 * together. The production bar and ValitseRakennus call each other: AsetaTuotantopalkki stores a
 * changed bar and reselects the plant.
 */
#include "property/Rakennusvalinta.h"

#include <cmath>

#include "core/Luvut.h"
#include "gamestate/Peli.h"
#include "property/Rakennusarvio.h"
#include "property/Rakennuslajit.h"
#include "property/Rakennustilaus.h"
#include "shell/Rahakyltti.h"

namespace torpi {

namespace {

// A quantity step of the capacities: from, to, and the price as a multiple of the starting one.
struct Askel {
    double mistä;
    const char* mihin;
    double kerroin;
};
// Each direction runs its two tests one after the other: the cowshed's, then the silo's.
constexpr Askel Ylös[2][2] = {{{1, "10", 10}, {10, "100", 100}}, {{50, "500", 10}, {500, "1000", 20}}};
// Porras runs both rows of a direction and stops within a row at its first match. No quantity
// appears in both rows, so at most one step happens. Stepping up, a cowshed at 1 goes to 10 at 10
// times 2000, which is 20000. The storehouse shares the silo's row. A quantity at either end
// matches nothing and stays.
constexpr Askel Alas[2][2] = {{{100, "10", 10}, {10, "1", 1}}, {{1000, "500", 10}, {500, "50", 1}}};

void Porras(tila::Rakennukset& r, const Askel (&testi)[2])
{
    const double määrä = LueLuku(r.Määrä);
    for (const Askel& a : testi)
        if (määrä == a.mistä) {
            r.Määrä = a.mihin;
            r.hintanäky = Teksti(SingleArvo(r.Yksikköhinta * a.kerroin));
            return;
        }
}

// Days per unit of a capacity order; none for a quantity outside its steps.
std::optional<double> Kerroin(Rakennuslaji laji, double määrä)
{
    // Cowshed: 1 place takes 7 days, 10 take 50, 100 take 300, and other quantities give 0 rather
    // than none. Silo and storehouse: 50 take 30 days, 500 take 150, 1000 take 200.
    if (laji == Rakennuslaji::Navetta)
        return määrä == 1 ? 7 : määrä == 10 ? 5 : määrä == 100 ? 3 : 0;
    if (määrä == 50)
        return 0.6;
    if (määrä == 500)
        return 0.3;
    if (määrä == 1000)
        return 0.2;
    return std::nullopt;
}

} // namespace

void PäivitäHintaJaKesto(Peli& peli, int askel)
{
    tila::Rakennukset& r = peli.ik.Rakennukset;
    if (askel != 0)
        for (const auto& testi : askel > 0 ? Ylös : Alas)
            Porras(r, testi);

    const auto laji = RakennusNimellä(r.kohde);
    if (!laji)
        return;
    const double määrä = LueLuku(r.Määrä);
    if (OnLaitos(*laji)) {
        r.Kesto = Teksti(määrä * Rakennuskuvaukset[*laji].kesto);
        return;
    }
    const auto kerroin = Kerroin(*laji, määrä);
    if (!kerroin) {
        const std::string lisä = *laji == Rakennuslaji::Varasto ? " " + r.Määrä : "";
        peli.ui.Ilmoitus("Tuntematon määrä kertoimelle!" + lisä, "Torpi");
    }
    // An unknown quantity shows 0 days after its notice. Plants return earlier, so only capacity
    // durations are halved: 10 cowshed places during a running order show 25.
    r.Kesto = Teksti(määrä * kerroin.value_or(0));
    // A further order while one runs takes half the time.
    if (peli.m.RakennusMääräys[2 * static_cast<int>(*laji)] > 0)
        r.Kesto = Teksti(Jako(LueLuku(r.Kesto), 2));
}

void ValitseRakennus(Peli& peli, Rakennuslaji laji)
{
    tila::Rakennukset& r = peli.ik.Rakennukset;
    Muuttujat& m = peli.m;
    const Rakennuskuvaus& k = Rakennuskuvaukset[laji];
    const auto tyhjennäTuotanto = [&r] {
        r.Tuotanto = false;
        r.Tuote1.clear();
        r.Tuote2.clear();
    };

    peli.ui.Ääni("siirto");
    r.kohde = RakennusNimi[laji];
    r.kuva = k.kuva;
    r.Yksikköhinta = k.perushinta;
    r.Command2Käytössä = true;

    if (!OnLaitos(laji)) {
        // The order button keeps the caption the last plant gave it.
        r.Määrä = Teksti(k.aloitusmäärä);
        r.Askeleet = true;
        r.Laajennus = false;
        PäivitäHintaJaKesto(peli, 0);
        r.hintanäky = Teksti(r.Yksikköhinta);
        r.info = k.kuvaus;
        r.akkuna = true;
        PäivitäRahakyltti(peli);
        tyhjennäTuotanto();
        return;
    }

    if (!k.palkki)
        tyhjennäTuotanto();
    if (laji != Rakennuslaji::Pakkaamo)
        r.info = k.kuvaus;
    const int päivät = 2 * static_cast<int>(laji);
    // This early note matters only for an unbuilt apiary. Once the apiary is built, its month
    // figures replace the note, and the later note skips the apiary.
    if (laji == Rakennuslaji::Mehiläistarha && m.RakennusMääräys[päivät] > 0)
        r.info = TilausAnnettu;
    if (laji == Rakennuslaji::Pakkaamo)
        r.Pakkaamosähkö = Pakkaamosähkö(peli);

    const int L = m.RakennusKoko[LaitosKohta(laji)];
    if (L >= 1) {
        if (k.palkki) {
            // Moving the bar chooses this plant once more, inside this choice.
            AsetaTuotantopalkki(peli, IntegerArvo(m.TuotantoProsentti[TuotantoKohta(laji)] * 0.1));
            // The percent beside the bar always tells this plant's limit, even when the bar
            // did not have to move for it.
            r.Prosentti = Teksti(r.Rakennus_Tuotanto * 10);
            r.Tuotanto = true;
            r.Tuote1 = k.tuote1;
            r.Tuote2 = k.tuote2;
        }
        r.info = Kuukausiluvut(peli, laji);
        r.Laajennus = true;
        r.Command2 = "Laajenna";
        r.LaajennusTaso = Teksti(L) + " / 5";
        // A built plant's next level costs the base price times (L+1)·0.75, so a dairy at level 2
        // shows 24750.
        r.Yksikköhinta = SingleArvo(k.perushinta * std::abs((L + 1) * 0.75));
        if (L >= 5)
            r.Command2Käytössä = false;
    } else {
        r.Laajennus = false;
        r.Command2 = "Rakenna";
        if (k.palkki) {
            tyhjennäTuotanto();
            m.TuotantoProsentti[TuotantoKohta(laji)] = 100;
        }
        if (laji == Rakennuslaji::Pakkaamo)
            r.info = k.kuvaus;
    }
    if (laji != Rakennuslaji::Mehiläistarha && m.RakennusMääräys[päivät] > 0)
        r.info = TilausAnnettu;

    r.Määrä = "1";
    r.Askeleet = false;
    PäivitäHintaJaKesto(peli, 0);
    r.hintanäky = Teksti(r.Yksikköhinta);
    r.akkuna = true;
    PäivitäRahakyltti(peli);
}

void AsetaTuotantopalkki(Peli& peli, Integer arvo)
{
    tila::Rakennukset& r = peli.ik.Rakennukset;
    // This equality test ends the mutual calls. A position of 7 is stored as 70, the reselection
    // reads 70 back as 7, and the second call returns here.
    if (arvo == r.Rakennus_Tuotanto)
        return;
    r.Rakennus_Tuotanto = arvo;
    r.Prosentti = Teksti(arvo * 10);
    const auto laji = RakennusNimellä(r.kohde);
    if (!laji || !Rakennuskuvaukset[*laji].palkki)
        return;
    peli.m.TuotantoProsentti[TuotantoKohta(*laji)] = ByteArvo(LueLuku(r.Prosentti));
    ValitseRakennus(peli, *laji);
}

void RakennuksetAktivoitu(Peli& peli)
{
    tila::Rakennukset& r = peli.ik.Rakennukset;
    // Kuukausiluvut reads these factors from the panel, so they follow the temperature at the time
    // the panel is activated.
    r.Sähkökerroin = Sähkökerroin(peli.m.Lämpötila);
    r.Vesikerroin = Vesikerroin(peli.m.Lämpötila);
    PäivitäRakennustila(peli);
}

std::string RakennusAihe(Rakennuslaji laji)
{
    return std::string("Rakennus : ") +
           std::string(laji == Rakennuslaji::Viinitehdas ? "Viinin valmistamo" : RakennusNimi[laji]);
}

} // namespace torpi
