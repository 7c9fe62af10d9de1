/*
 * Tests the new-situation reset UusiTilanne against a game in play. After a "Kyllä" answer, the
 * game state and window state must equal their defaults except for the fields kept for the run.
 * After "Ei" nothing may change. A third test starts a new game after the reset and compares it
 * with a new game in a freshly built Peli fed the same draws.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamestate/Asetukset.h"
#include "game/LatausNayttoTesti.h"
#include "game/Nollaus.h"
#include "gamestate/Peli.h"
#include "gamestate/TallennusTestitila.h"
#include "game/UusiPeli.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

// A game in play: every saved field away from its start, the running figures no save holds,
// the run's settings and window state of every kind.
void PelissäOleva(Peli& peli)
{
    Muuttujat& m = peli.m;
    Ikkunatila& ik = peli.ik;
    testi::TäytäRikasTila(m, ik);
    m.Hygienia = 60;
    m.Perushinta[Tuote::Maito] = 4;
    m.PerusPalkka[0] = 100;
    m.TeurasLiha[0] = 90;
    m.Vuodenaika = "Talvi";
    m.ViestiTeksti = "kysymys";
    m.VirheMäärä = 3;
    m.Vakuutusmaksut = 250;
    // These three switches and the animation speed on the next line are expected back at their
    // defaults after the reset, unlike the sound, music, light-wait and display-mode settings
    // below.
    m.ResoluutionVaihto = m.Animaatiot = m.Autotallennus = true;
    m.AnimaatioNopeus = 40;
    m.TaustaMusiikki = m.SatunnainenBiisi = m.Ääniefektit = m.KevytOdotus = true;
    m.VanhaNäyttötila = {1920, 1080, 32, 60};
    m.NäyttötilaVaihdettu = true;
    ik.Hevostalli.Ratsastus = {"3 h"};
    ik.Sopimukset.Sopimuksia = {"Maito"};
    ik.Kylvö.suunnitelma[Kasvilaji::Peruna] = "8";
    ik.Kylvö.Lannoitetaan = 1;
    ik.Kylvö.SuunniteltuAla = 8;
    ik.Kylvö.KustannusArvio = 24000;
    ik.Tilanne.Kohde = "Tila";
    peli.pää.Hepotalli = true;
}

struct Nollaus : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
};

TEST_F(Nollaus, ClearsTheGameAndKeepsWhatBelongsToTheRun)
{
    PelissäOleva(peli);
    const Muuttujat ennen = peli.m;
    const Ikkunatila ikkunatEnnen = peli.ik;
    ui.vastaukset = {"Kyllä"};
    ASSERT_TRUE(UusiTilanne(peli));

    // The expected state is a default one plus the fields the reset carries over: demands, the
    // demand-law and star-system switches, the four sound and wait settings, and the earlier
    // display mode.
    Muuttujat odotus;
    odotus.TuoteKysyntä = ennen.TuoteKysyntä;
    odotus.KysyntäLaki = ennen.KysyntäLaki;
    odotus.TähtiJärjestelmä = ennen.TähtiJärjestelmä;
    odotus.TaustaMusiikki = odotus.SatunnainenBiisi = odotus.Ääniefektit = odotus.KevytOdotus = true;
    odotus.VanhaNäyttötila = ennen.VanhaNäyttötila;
    odotus.NäyttötilaVaihdettu = true;
    EXPECT_EQ(peli.m, odotus);

    // Only the forest worker's priority, the stable window and the situation window survive.
    // Contracts, the sowing plan and the rest go back to defaults.
    Ikkunatila ikOdotus;
    ikOdotus.Pellot.Metsuri_Prioriteetti = ikkunatEnnen.Pellot.Metsuri_Prioriteetti;
    ikOdotus.Hevostalli = ikkunatEnnen.Hevostalli;
    ikOdotus.Tilanne = ikkunatEnnen.Tilanne;
    EXPECT_EQ(peli.ik, ikOdotus) << "the forest planting box and the sowing plan start afresh too";
    EXPECT_FALSE(peli.pää.Hepotalli);

    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{"Ääni: klik",
                                                   "Viesti 1: Menetät nykyisen tilanteesi. Oletko aivan varma?",
                                                   "Lista tyhjennä", "Lista piilota"}));
}

TEST_F(Nollaus, NoLeavesTheGameUntouched)
{
    PelissäOleva(peli);
    const Muuttujat ennen = peli.m;
    const Ikkunatila ikkunatEnnen = peli.ik;
    ui.vastaukset = {"Ei"};
    EXPECT_FALSE(UusiTilanne(peli));
    EXPECT_EQ(peli.m, ennen);
    EXPECT_EQ(peli.ik, ikkunatEnnen);
    // A "Ei" answer leaves only the click sound and the question in the log.
    EXPECT_EQ(ui.kutsut.size(), 2u);
}

// A new game after the reset is the new game of a fresh program start.
TEST_F(Nollaus, ANewGameAfterTheResetIsAFreshOne)
{
    const auto aloita = [](Peli& p, testi::SkriptiSatunnainen& r) {
        for (int i = 0; i < Tuotteita + (Tuotteita + 3) + 5; ++i) // demands, product and land rates, weather
            r.arvot.push_back(0.3 + 0.01 * i);
        UusiPeliValinnat v;
        v.nimi = "Matti";
        v.tehtävä = "Vapaa";
        v.vaikeustaso = "Normaali";
        testi::KirjaavaNäyttö näyttö;
        return UusiPeli(p, Alkuasetukset{}, v, näyttö);
    };

    testi::FakePelaaja ui2;
    testi::SkriptiSatunnainen rnd2;
    Peli tuore{ui2, rnd2, Kansio{}};
    // The fresh run has the settings that the reset keeps switched on, but no background music, so
    // neither start draws a song.
    tuore.m.Ääniefektit = tuore.m.KevytOdotus = true;
    ASSERT_TRUE(aloita(tuore, rnd2));

    PelissäOleva(peli);
    peli.m.TaustaMusiikki = peli.m.SatunnainenBiisi = false; // no song, as in the fresh run
    // The display-mode fields are set back to match the fresh game, which never changed mode.
    peli.m.VanhaNäyttötila = {};
    peli.m.NäyttötilaVaihdettu = false;
    peli.ik.Hevostalli.rulla = 2;
    ui.vastaukset = {"Kyllä"};
    ASSERT_TRUE(UusiTilanne(peli));
    ASSERT_TRUE(aloita(peli, rnd));

    EXPECT_EQ(peli.m, tuore.m);
    // Only what the reset keeps by design differs.
    peli.ik.Pellot.Metsuri_Prioriteetti = tuore.ik.Pellot.Metsuri_Prioriteetti;
    peli.ik.Hevostalli.Ratsastus = tuore.ik.Hevostalli.Ratsastus;
    peli.ik.Tilanne = tuore.ik.Tilanne;
    EXPECT_EQ(peli.ik, tuore.ik);
}

} // namespace
} // namespace torpi
