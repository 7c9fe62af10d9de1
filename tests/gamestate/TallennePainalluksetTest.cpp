// A player's presses from the edges of every range: each numeric line of a played holding's
// save set to the values the walk over the saved-item table opens (so a new item is pressed
// without a new test), opened with "Avaa", and then each window's presses made as its controls
// make them: sales, half sales, fodder, gifts, a contract cancelled, animals bought, sold and
// slaughtered, a sowing, land bought and sold, workers hired and their wage slider at its lowest.
// Each window starts from the opened edge afresh and ends with a day's play. After every press
// every item must lie within its range and the save must open again: read back from the
// writer's text, and at each window's end saved with "Tallenna" and opened with "Avaa".
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "daycycle/SeuraavaPaiva.h"
#include "game/Avaus.h"
#include "gamestate/Kalenteri.h"
#include "gamestate/TallenneRajat.h"
#include "gamestate/Tallennekohteet.h"
#include "gamestate/Tallennenimi.h"
#include "gamestate/Tallennus.h"
#include "gamestate/TallennusMuoto.h"
#include "livestock/Elainlajit.h"
#include "whole/Kokonaispeli.h"
#include "whole/Torppari.h"

namespace torpi {
namespace {

using testi::Tapaus;

// The wage slider's lowest position: the wage it sets lies that far below the base wage.
constexpr int MittarinAlin = -1000;

struct Lähtö {
    Muuttujat m;
    Ikkunatila ik;
    Päänäkymä pää;
};

// The played holding with something for every press to act on: a contract whose penalty runs
// to a large holding's million, more foxes than the hundred one slaughter takes, and a stock of
// every product. It stands in its second spring, when the greenhouse, the bee yard, the berries
// and the fields work, a few days from the month's end.
const Lähtö& Varustettu()
{
    static const Lähtö lähtö = [] {
        const Peli& peli = testi::Tila().peli;
        Lähtö l{peli.m, peli.ik, peli.pää};
        l.m.Kuukausi = 4;
        l.m.Vuosi = 1981;
        l.m.Vuodenaika = std::string(KuukaudenVuodenaika(l.m.Kuukausi));
        l.m.Sademäärä = 0;
        l.m.Auringonpaiste = 0;
        l.m.SopimusPaikka[1].SopimusSakko = 1'000'000;
        l.m.EläinMäärät[Eläinlaji::Kettu][Eläinluokka::Naaras] = 120;
        for (Single& varasto : l.m.TuoteVarasto)
            varasto = std::max(varasto, 100.0f);
        return l;
    }();
    return lähtö;
}

// "Kyllä" to what the presses and the saves ask: a contract's cancel and a save over the last.
std::string Vastaus(const std::string& kysymys)
{
    for (std::string_view alku : {"Olet perumassa", "Olet tallentamassa vanhan"})
        if (kysymys.starts_with(alku))
            return "Kyllä";
    return "Ei";
}

enum class Tallenne {
    Muistiin,   // written and read back into a copy of the game
    Tiedostoon, // "Tallenna", then "Avaa" from the file
};

// The walk's one check: every item lies within its range, and the game saves as it stands and
// opens again, with no error dialog on the way. Saving to the file waits for the disk, so the
// walk does it once a window and reads the writer's text back in memory after the other presses.
::testing::AssertionResult SäilyyTallenteena(Peli& peli, testi::Kokonaispelaaja& ui, Tallenne miten)
{
    const Kohde* ohi = RajanYlittäväKohde(peli.m, peli.ik);
    std::string vika;
    if (miten == Tallenne::Muistiin) {
        vika = testi::TallenneTakaisin(peli);
    } else {
        peli.ik.Tilanne.Kohde = "Talteen";
        ui.kutsut.clear();
        const bool tallennettu = PaneeliTallenna(peli);
        const bool avattu = tallennettu && PaneeliAvaa(peli);
        const std::vector<std::string> viestit = ui.Kutsut("Viesti 0");
        if (!avattu || viestit != std::vector<std::string>{"Viesti 0: Tilanne tallennettu",
                                                           "Viesti 0: Tilanne avattu onnistuneesti"})
            vika = (!tallennettu ? "\"Tallenna\" failed: " : !avattu ? "\"Avaa\" refused what \"Tallenna\" wrote: " : "")
                   + ::testing::PrintToString(viestit);
    }
    if (!ohi && vika.empty() && ui.viat.empty())
        return ::testing::AssertionSuccess();
    auto tulos = ::testing::AssertionFailure();
    if (ohi)
        tulos << ohi->nimi << " outside its range; ";
    tulos << (vika.empty() ? "saved and opened" : vika);
    if (!ui.viat.empty())
        tulos << "; error dialog: " << ui.viat.front();
    return tulos;
}

// Presses between two saves: a window's controls, or "Seuraava päivä".
struct Painallus {
    const char* nimi;
    std::function<void(Peli&, testi::Kokonaispelaaja&)> paina;
};

struct Ikkuna {
    const char* nimi;
    std::vector<Painallus> painallukset;
};

template <typename F>
void Tuotteittain(F&& f)
{
    for (int t = 0; t < Tuotteita; ++t)
        f(static_cast<Tuote>(t));
}

template <typename F>
Painallus Paina(const char* nimi, F f)
{
    return {nimi, [f](Peli& peli, testi::Kokonaispelaaja&) {
                testi::Torppari k(peli);
                f(k, peli.m);
            }};
}

const Painallus SeuraavaPäiväNappi{"Seuraava päivä", [](Peli& peli, testi::Kokonaispelaaja& ui) {
                                       SeuraavaPäivä(peli);
                                       ui.SuljeRaportti();
                                       const std::vector<std::string> viat = testi::PäivänViat(peli);
                                       EXPECT_TRUE(viat.empty()) << ::testing::PrintToString(viat);
                                   }};

const std::vector<Ikkuna>& Ikkunat()
{
    using T = testi::Torppari;
    using M = Muuttujat;
    constexpr Maalaji maat[] = {Maalaji::Pelto, Maalaji::Metsä, Maalaji::Joutomaa, Maalaji::Laidunmaa};
    // What the sales left, given away, so that a day's work starts from empty stocks.
    const Painallus lahjoita = Paina("Lahjoita", [](T& k, const M&) {
        Tuotteittain([&](Tuote t) {
            if (t != Tuote::Rehu)
                k.Lahjoita(t);
        });
    });
    std::vector<Painallus> tuotteet{
        Paina("Myy 1/2", [](T& k, const M&) { Tuotteittain([&](Tuote t) { k.MyyTuote(t, true); }); }),
        Paina("Myy", [](T& k, const M&) { Tuotteittain([&](Tuote t) { k.MyyTuote(t, false); }); }),
        Paina("Osta rehua", [](T& k, const M&) { k.OstaRehua(); }),
    };
    // A week of the day's produce given away each morning: a plant whose work would take its
    // product's stock below nothing is seen on a day it draws little.
    for (int päivä = 0; päivä < 7; ++päivä) {
        tuotteet.push_back(lahjoita);
        tuotteet.push_back(SeuraavaPäiväNappi);
    }
    static const std::vector<Ikkuna> ikkunat{
        {"Tuotteet", tuotteet},
        {"Sopimukset",
         {Paina("Peru",
                [](T& k, const M& m) {
                    for (int paikka = 1; paikka <= 3; ++paikka)
                        if (!m.SopimusPaikka[paikka].SopimusTuote.empty())
                            k.PeruSopimus(paikka);
                }),
          SeuraavaPäiväNappi}},
        {"Eläimet",
         {Paina("Osta",
                [](T& k, const M&) {
                    for (int laji = 0; laji < Kauppaeläimiä; ++laji)
                        (void)k.OstaEläimiä(laji, 1);
                }),
          Paina("Myy",
                [](T& k, const M&) {
                    for (int laji = 0; laji < Kauppaeläimiä; ++laji)
                        k.MyyEläimiä(laji, 1);
                }),
          // A hundred foxes at a time, the tanner's fee with them.
          Paina("Teurasta",
                [](T& k, const M&) {
                    for (int laji = 0; laji < Kauppaeläimiä; ++laji)
                        k.Teurasta(laji, Kauppaeläimet[static_cast<std::size_t>(laji)].nimi == "Kettu" ? 100 : 1);
                }),
          SeuraavaPäiväNappi}},
        {"Pellot",
         {Paina("Kylvä", [](T& k, const M&) { (void)k.Kylvä(Kasvilaji::Peruna, 10, true); }),
          Paina("Osta maata",
                [=](T& k, const M&) {
                    for (Maalaji laji : maat)
                        (void)k.OstaMaata(laji, 10);
                }),
          Paina("Myy maata",
                [=](T& k, const M&) {
                    for (Maalaji laji : maat)
                        (void)k.MyyMaata(laji, 5);
                }),
          SeuraavaPäiväNappi}},
        {"Työvoima",
         {Paina("Ota töihin",
                [](T& k, const M&) {
                    for (int a = 0; a < 17; ++a)
                        (void)k.Palkkaa(static_cast<Ammatti>(a));
                }),
          Paina("Palkka alimmilleen",
                [](T& k, const M&) {
                    for (int a = 0; a < 17; ++a)
                        k.Palkka(static_cast<Ammatti>(a), MittarinAlin);
                }),
          SeuraavaPäiväNappi}},
    };
    return ikkunat;
}

class PainallusRajoilta : public ::testing::TestWithParam<Tapaus> {};

TEST_P(PainallusRajoilta, EachWindowsPressesAndTheDayAfterSaveAndOpenAgain)
{
    const Lähtö& lähtö = Varustettu();
    {
        const Kohde* ohi = RajanYlittäväKohde(lähtö.m, lähtö.ik);
        ASSERT_EQ(ohi, nullptr) << "the holding itself: " << ohi->nimi;
    }
    const Kohde& k = testi::TapauksenKohde(GetParam());
    const std::string sav = KirjoitaTallenne(lähtö.m, lähtö.ik);
    const std::vector<std::string_view> alkuperäiset = torpi::Rivit(sav);
    const std::vector<std::size_t> rivit = testi::KohteenRivit(GetParam(), lähtö.m, lähtö.ik);
    ASSERT_EQ(rivit.size(), static_cast<std::size_t>(k.määrä));

    // The type's end and the range's edge are often one value: it is pressed once.
    std::vector<std::string> arvot;
    for (const auto& a : testi::Arvot(k))
        if (std::ranges::find(arvot, a.rivi) == arvot.end())
            arvot.push_back(a.rivi);

    const testi::Kansiosiivous kansio("torpi-painallukset");
    for (std::size_t i = 0; i < rivit.size(); ++i)
        for (const std::string& arvo : arvot) {
            SCOPED_TRACE(testi::KohteenNimi(k, i) + " =" + arvo);
            testi::KirjoitaMuutettu(kansio.juuri / "Data", "Raja", alkuperäiset, rivit[i], arvo);
            testi::Kokonaispelaaja ui;
            ui.vastaa = Vastaus;
            PeliSatunnainen rnd;
            Peli peli{ui, rnd, Kansio{kansio.juuri}};
            peli.m = lähtö.m;
            peli.ik = lähtö.ik;
            peli.pää = lähtö.pää;
            const auto avaaRaja = [&] {
                peli.ik.Tilanne.Kohde = "Raja";
                return PaneeliAvaa(peli);
            };
            // A value the reader refuses is the other walk's to tell.
            if (!avaaRaja())
                continue;
            // Each window from the edge as the file holds it, and "Avaa" sets up the day's weather:
            // the game as opened saves too.
            for (const Ikkuna& ikkuna : Ikkunat()) {
                SCOPED_TRACE(ikkuna.nimi);
                ASSERT_TRUE(avaaRaja());
                const auto avattu = SäilyyTallenteena(peli, ui, Tallenne::Muistiin);
                EXPECT_TRUE(avattu) << "as \"Avaa\" opened it";
                if (!avattu)
                    continue;
                for (const Painallus& p : ikkuna.painallukset) {
                    p.paina(peli, ui);
                    const auto tulos = SäilyyTallenteena(
                        peli, ui, &p == &ikkuna.painallukset.back() ? Tallenne::Tiedostoon : Tallenne::Muistiin);
                    EXPECT_TRUE(tulos) << "after \"" << p.nimi << "\"";
                    if (!tulos)
                        break;
                }
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Kohteittain, PainallusRajoilta, ::testing::ValuesIn(testi::Tapaukset()),
                         [](const ::testing::TestParamInfo<Tapaus>& i) {
                             return testi::Nimi(testi::TapauksenKohde(i.param), i.param.kohta, i.param.lisäosa);
                         });

} // namespace
} // namespace torpi
