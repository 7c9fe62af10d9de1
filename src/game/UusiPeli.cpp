/*
 * Builds a new game from the start screen's choices. `UusiPeli` first collects every step into one
 * vector, then runs them in order under a single `VartioituAjo`. The first step that fails
 * restores the snapshots of `peli.m` and `peli.ik` and ends the run with false. The helpers fill
 * record fields from the choices and the difficulty. All random values come from `peli.rnd` in a
 * fixed order, so the order of the steps decides which draw each value gets.
 */
#include "game/UusiPeli.h"

#include <vector>

#include "core/Luvut.h"
#include "core/Satunnainen.h"
#include "events/Keli.h"
#include "gamestate/Asetukset.h"
#include "game/Lataus.h"
#include "status/Paivitalukemat.h"
#include "gamestate/Peli.h"
#include "livestock/Hygienia.h"
#include "livestock/Ratsastushinta.h"
#include "livestock/Teuraspainot.h"
#include "market/Perushinnat.h"
#include "gamestate/Vikailmoitus.h"
#include "workforce/Palkat.h"

namespace torpi {

namespace {

constexpr int PalkinAskel = 120; // twips; 33 steps fill the frame at the 26th
constexpr Integer RatsastusAskel = 2;

// A market rate's first step: Rnd × k − c.
struct Kurssiväli {
    int k;
    int c;
};
// Twenty entries, one per product, applied in the loop in `ArvoKurssit` by product index.
constexpr TuoteTaulu<Kurssiväli> AlkuKurssit = Tuotteittain<Kurssiväli>({
    {3, 1}, {5, 2}, {5, 2}, {3, 1}, {50, 24}, {5, 2}, {5, 2}, {5, 2}, {3, 1}, {3, 1},
    {6, 2}, {3, 1}, {3, 1}, {11, 5}, {20, 9}, {10, 4}, {15, 9}, {3, 1}, {6, 2}, {5, 2},
});

// The land rates that move at a new game, in this order; Laidunmaa keeps its rate.
constexpr Kurssiväli MaaVälit[] = {{1000, 500}, {1000, 500}, {500, 250}};
// This list is paired index by index with `MaaVälit`.
constexpr Maalaji MaaJärjestys[] = {Maalaji::Pelto, Maalaji::Metsä, Maalaji::Joutomaa};

struct Vaikeus {
    std::string_view nimi;
    Single raha;
};
// The array index is what `Vaikeustaso` stores: 0, 1 or 2.
constexpr Vaikeus Vaikeudet[] = {{"Helppo", 15000}, {"Normaali", 10000}, {"Vaikea", 8000}};

constexpr std::string_view RikasNimi = "kuplavene";
constexpr Single RikkaanRaha = 10000000;

// The first `n` characters of a UTF-8 text.
std::string EnintäänMerkkiä(const std::string& s, int n)
{
    std::size_t i = 0;
    for (int merkkejä = 0; i < s.size(); ++i) {
        const auto tavu = static_cast<unsigned char>(s[i]);
        // A byte that is not of the form 10xxxxxx starts a character. The loop stops at the start
        // of character n+1, so "Äiti" with n 2 stops at index 3 and keeps "Äi"; a shorter text is
        // kept whole.
        if ((tavu & 0xC0) != 0x80 && merkkejä++ == n)
            break;
    }
    return s.substr(0, i);
}

std::string Pienin(std::string s)
{
    // Only ASCII letters are lowered; Ä and Ö stay as they are.
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

void AsetaTavoite(Muuttujat& m, const std::string& valinta)
{
    // There is no break, so the last matching entry wins; with no match `Tavoite` keeps its
    // earlier value.
    for (const Tehtävä& t : Tehtävät)
        if (valinta == t.listateksti || valinta == t.tavoite)
            m.Tavoite = std::string(t.tavoite);
}

void AsetaVaikeus(Muuttujat& m, const std::string& valinta)
{
    // An unknown caption leaves both `Raha` and `Vaikeustaso` unchanged.
    for (Byte d = 0; d < 3; ++d) {
        if (valinta == Vaikeudet[d].nimi) {
            m.Raha = Vaikeudet[d].raha;
            m.Vaikeustaso = d;
            return;
        }
    }
}

void AsetaKapasiteetit(Muuttujat& m)
{
    // This reads the level `AsetaVaikeus` set: Normaali (1) gives barn 6, silo 100 and store 100,
    // and Vaikea (2) gives 5, 50 and 50.
    const int d = m.Vaikeustaso;
    m.Lämpötila = 20;
    m.NavetanKoko = SingleArvo(7 - d);
    m.SiilonKoko = SingleArvo(150 - 50 * d);
    m.RakennusKoko[LaitosKohta(Rakennuslaji::Saha)] = 0;
    m.VarastonKoko = SingleArvo(150 - 50 * d);
    m.PuitaJäljellä = 100;
}

void KopioiPalkat(Muuttujat& m)
{
    // Wage slots 0 to 16 copy the base wage of each profession.
    for (int a = 0; a < 17; ++a)
        m.Palkka[a] = m.PerusPalkka[PerusPalkkaKohta(static_cast<Ammatti>(a))];
}

void AsetaMaatJaVarastot(Peli& peli)
{
    Muuttujat& m = peli.m;
    m.PeltoHa = 0;
    m.MetsäHa = 0;
    // Feed starts at 50, 40 or 30 by level.
    m.TuoteVarasto[Tuote::Rehu] = SingleArvo(50 - 10 * m.Vaikeustaso);
    // The bar is set only when it differs, so its change handling runs only on a real change.
    if (peli.ik.Hevostalli.rulla != RatsastusAskel) {
        peli.ik.Hevostalli.rulla = RatsastusAskel;
        RatsastusRullaMuuttui(peli); // moving the bar from code runs its change handling
    }
    m.RatsastusTuntihinta = 60;
    // The first point of the money curve, taken after difficulty and the name override have set
    // `Raha`.
    peli.ik.Käyrät.Rahatila.push_back(Teksti(m.Raha));
    m.PakkaamoLaatu = 1.0f;
}

// The game counts these in single precision: a whole-number rate plus a Single draw.
void ArvoKurssit(Peli& peli)
{
    Muuttujat& m = peli.m;
    for (int t = 0; t < Tuotteita; ++t) {
        // One draw per product in product order, then three more for the land rates.
        const auto r = static_cast<Single>(peli.rnd.Rnd());
        const Single uusi = static_cast<Single>(m.TuoteKurssi[t]) + r * static_cast<Single>(AlkuKurssit[t].k) -
                            static_cast<Single>(AlkuKurssit[t].c);
        m.TuoteKurssi[t] = IntegerArvo(uusi);
    }
    for (int i = 0; i < 3; ++i) {
        const auto r = static_cast<Single>(peli.rnd.Rnd());
        // Here r × k is formed in Single and the rest in double; for Pelto with r 0.25 the change
        // is 250 − 500 = −250.
        const double uusi = static_cast<double>(m.MaanKurssi[MaaJärjestys[i]]) +
                            static_cast<double>(r * static_cast<Single>(MaaVälit[i].k)) - MaaVälit[i].c;
        m.MaanKurssi[MaaJärjestys[i]] = LongArvo(uusi);
    }
}

} // namespace

bool NimiKelpaa(Peli& peli, const std::string& nimi)
{
    // Only a truly empty text fails, so blanks pass.
    if (!nimi.empty())
        return true;
    peli.ui.Ääni("virhe");
    peli.ui.Viesti("Et voi aloittaa uutta tilannetta, ennenkuin kirjoitat nimesi.", 0);
    return false;
}

void ArvoKysynnät(Peli& peli)
{
    // One draw per product, in the order of `TuoteKysyntä`.
    for (Single& kysyntä : peli.m.TuoteKysyntä)
        kysyntä = static_cast<Single>(Arvo(peli.rnd, 100) + 50);
}

bool UusiPeli(Peli& peli, const Alkuasetukset& alku, const UusiPeliValinnat& valinnat, Latausnäyttö& näyttö)
{
    Muuttujat& m = peli.m;
    // This is set before the snapshot, so the restore after a failure keeps it.
    if (valinnat.ohjeita) // the start button's own step, kept whatever the run does
        m.OhjeTila = true;
    const Muuttujat ennen = m;
    const Ikkunatila ikkunatEnnen = peli.ik;

    Latauspalkki palkki(näyttö, PalkinAskel, PalkinTauko(m.KevytOdotus, m.AnimaatioNopeus));
    // Nothing runs yet: the steps capture locals by reference and run in the loop at the end,
    // while they are still alive.
    std::vector<Askel> askeleet = {
        [&] { palkki.Askel(); },
        [&] { näyttö.Vaihe("Ladataan alkumääreitä"); },
        [&] { m.PelaajanNimi = EnintäänMerkkiä(valinnat.nimi, NimiEnintään); },
        [&] { AsetaTavoite(m, valinnat.tehtävä); },
        [&] { AsetaVaikeus(m, valinnat.vaikeustaso); },
        [&] {
            // This comes after `AsetaVaikeus`, so the name's money replaces the difficulty's.
            if (Pienin(valinnat.nimi) == RikasNimi)
                m.Raha = RikkaanRaha;
        },
        [&] {
            // The date must be set before `AsetaVuodenaika`, the next step.
            m.Päivä = 1;
            m.Kuukausi = 6;
            m.Vuosi = 1980;
        },
        [&] { AsetaVuodenaika(peli); },
        [&] { AsetaKapasiteetit(m); },
        [&] { m.KysyntäLaki = valinnat.kysyntäLaki; },
        [&] {
            m.Tähdet = 0;
            m.TähtiJärjestelmä = valinnat.tähtiJärjestelmä;
            m.TavoiteIlmoitettu = false;
        },
        [&] { näyttö.Tähtikuvat(valinnat.tähtiJärjestelmä); },
        [&] { AsetaPerusPalkat(peli); },
        [&] { KopioiPalkat(m); },
        [&] { AsetaTeuraspainot(peli); },
        [&] { MääritäPerushinnat(peli); },
        [&] { ArvoKysynnät(peli); },
        [&] { palkki.Askel(); },
        [&] { AsetaMaatJaVarastot(peli); },
        [&] { palkki.Askel(); },
        [&] { näyttö.Vaihe("Ladataan pörssikurssit"); },
        [&] { ArvoKurssit(peli); },
        [&] { palkki.Askel(); },
    };
    // The cursor steps are added only when the setting asks for the game's own cursor.
    if (alku.OmaKursori) {
        askeleet.push_back([&] { näyttö.Vaihe("Ladataan kursorit"); });
        askeleet.push_back([&] { näyttö.LataaKursorit(); });
    }
    askeleet.insert(askeleet.end(), {
        [&] { Keli(peli); },
        [&] { palkki.Askel(); },
        [&] { näyttö.Vaihe("Ladataan nappi textuurit"); },
        [&] { näyttö.LataaNappikuvat(); },
        [&] { palkki.Askel(); },
        [&] { näyttö.Vaihe("Ladataan taustakuvat"); },
    });
    for (int rivi = Ikkunakuvat.alku; rivi <= Ikkunakuvat.loppu; ++rivi) {
        // The bar steps go between pictures, as in the continuation.
        if (rivi != Ikkunakuvat.alku)
            askeleet.push_back([&] { palkki.Askel(); });
        // `rivi` is captured by value because the loop variable is gone by the time the step runs.
        askeleet.push_back([&, rivi] { näyttö.LataaIkkunakuva(Ikkunakuvat[rivi]); });
    }
    askeleet.insert(askeleet.end(), {
        [&] { näyttö.Vaihe("Avataan uusi tilanne"); },
        [&] {
            if (!m.TaustaMusiikki)
                return;
            if (const auto biisi = EnsimmäinenBiisi(peli.rnd, näyttö.Musiikkitiedostoja()))
                näyttö.SoitaMidi(*biisi);
        },
        [&] { EläintenKunto(peli); },
    });

    VartioituAjo ajo(peli, std::string(UusiPeliPaikka));
    for (const Askel& askel : askeleet) {
        // Unlike the continuation, the first failure stops the run, and the steps after it never
        // run.
        if (!ajo.Yritä(askel)) {
            peli.m = ennen;
            peli.ik = ikkunatEnnen;
            return false;
        }
    }
    // `Valmis` is reached only after every step has succeeded.
    ajo.Valmis();
    return true;
}

} // namespace torpi
