/*
 * Tests of continuing a saved game from the start screen. Each test runs on a fresh folder with a
 * recording player, scripted random values and a recording load screen, and calls JatkaTilannetta,
 * AsetaVuodenaika or JatkonVaroitukset. It then checks the game state, the screen's log and the
 * random draws taken. Saved games come from TallennaPeli, which writes through a Peli of its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gamestate/Asetukset.h"
#include "game/Jatka.h"
#include "game/LatausNayttoTesti.h"
#include "game/Lataus.h"
#include "gamestate/Peli.h"
#include "gamestate/Tallennus.h"
#include "status/Paivitalukemat.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"
#include "support/UusiKansio.h"

namespace torpi {
namespace {

namespace fs = std::filesystem;

constexpr Ammatti S = Ammatti::Siivooja;

class JatkaTesti : public ::testing::Test {
protected:
    // A folder of this test's own, so saves and the leftover temp file of one test cannot reach
    // another.
    fs::path juuri = testi::UusiKansio("torpi-jatka");
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{juuri}};
    testi::KirjaavaNäyttö näyttö;
    Alkuasetukset alku;

    void SetUp() override
    {
        fs::create_directories(juuri / "Data");
        peli.m.OhjelmaVersio = 1.6f; // as the start screen leaves it
        peli.m.KysyntäLaki = true;
    }
    void TearDown() override { fs::remove_all(juuri); }

    // A game in January on "Vaikea" with twenty cows, a cleaner and wages of its own.
    void TallennaPeli(const std::string& nimi, bool tähdet = false)
    {
        // A separate player and random source, so saving draws nothing from the test's scripted
        // values and leaves no calls on the test's player.
        testi::FakePelaaja ui2;
        testi::SkriptiSatunnainen rnd2;
        Peli tallentaja{ui2, rnd2, Kansio{juuri}};
        Muuttujat& m = tallentaja.m;
        m.OhjelmaVersio = 1.6f;
        m.PelaajanNimi = "Matti";
        m.Tavoite = "Vapaa";
        m.Vaikeustaso = 2;
        m.Päivä = 12;
        m.Kuukausi = 1;
        m.Vuosi = 1982;
        m.Raha = 4321;
        m.EläinMäärät[Eläinlaji::Nauta][Eläinluokka::Naaras] = 20;
        m.Työläiset[S] = 1;
        m.PakkaamoKapasiteetti = 2500;
        m.PakkaamoLaatu = 1.0f;
        m.TähtiJärjestelmä = tähdet;
        m.Tähdet = tähdet ? 2 : 0;
        for (int a = 0; a < 17; ++a)
            m.Palkka[a] = static_cast<Integer>(1000 + a);
        tallentaja.ik.Tilanne.Kohde = nimi;
        // ASSERT only ends this helper, not the calling test.
        ASSERT_TRUE(TallennaTilanne(tallentaja));
    }
};

TEST_F(JatkaTesti, ContinuesTheSavedGameAndSetsWhatNoSaveHolds)
{
    TallennaPeli("Peli1");
    // A leftover temp file, which the continuation is expected to delete.
    std::ofstream(juuri / "Data" / "temp.dat") << "jäänyt";
    peli.m.TaustaMusiikki = true;
    peli.m.OhjeTila = false;
    näyttö.midejä = 4;
    // Seven values; the continuation must draw every one of them, no more and no fewer.
    rnd.arvot = {0.1, 0.9, 0.5, 0.5, 0.5, 0.5, 0.5}; // the song first, then the weather

    ASSERT_TRUE(JatkaTilannetta(peli, alku, "Peli1", näyttö));
    EXPECT_TRUE(rnd.arvot.empty());

    const Muuttujat& m = peli.m;
    EXPECT_EQ(m.PelaajanNimi, "Matti");
    EXPECT_EQ(m.Raha, 4321.0f);
    for (int a = 0; a < 17; ++a)
        EXPECT_EQ(m.Palkka[a], 1000 + a) << "the saved wages, not the defaults";
    // PerusPalkka and TeurasLiha are not among the saved fields set above, so they show the
    // defaults set on continuing.
    EXPECT_EQ(m.PerusPalkka[PerusPalkkaKohta(Ammatti::Tallimestari)], 6000);
    EXPECT_EQ(m.TeurasLiha[1], 140);
    EXPECT_EQ(m.PakkaamoKapasiteetti, 2500.0f) << "a save that carries the packing plant keeps it";
    EXPECT_EQ(m.PakkaamoLaatu, 1.0f);
    EXPECT_EQ(m.Perushinta[Tuote::Maito], 3); // "Vaikea" from the saved game
    EXPECT_EQ(m.Vuodenaika, "Talvi");
    EXPECT_EQ(peli.pää.Taustakuva, "\\Kuvat\\Talvi.jpg");
    EXPECT_EQ(m.Hygienia, 95) << "recomputed at once: 19 × 1 / 20 × 100";
    // Overtime is not carried over; it restarts at zero.
    EXPECT_EQ(m.Ylityökorvaukset, 0.0f);
    EXPECT_FALSE(m.OhjeTila);
    EXPECT_EQ(peli.ik.Tilanne.Kohde, "Peli1");
    EXPECT_FALSE(fs::exists(juuri / "Data" / "temp.dat"));

    EXPECT_EQ(näyttö.Muut(), (std::vector<std::string>{"Vaihe: Jatketaan edellistä..", "LataaNappikuvat", "Ei tähtiä",
                                                       "Vaihe: Avataan pelin kursorit..", "SoitaMidi 3"}));
    EXPECT_EQ(näyttö.Määrä("Kuva: "), 28);
    ASSERT_EQ(näyttö.leveydet.size(), 31u);
    // The last width is 50 plus 175 for each of the 31 widths recorded, so 5475.
    EXPECT_EQ(näyttö.leveydet.back(), 50 + 31 * 175);
    EXPECT_EQ(m.VirheMäärä, 0);
}

// The star pictures follow the game as read (the start screen's choice plays no part), and the
// cursor its setting.
TEST_F(JatkaTesti, TheStarsOfTheGameReadAndTheOwnCursorOnlyWithItsSetting)
{
    TallennaPeli("Peli1", true);
    alku.OmaKursori = true;
    rnd.arvot = {0.5, 0.5, 0.5, 0.5, 0.5};
    ASSERT_TRUE(JatkaTilannetta(peli, alku, "Peli1", näyttö));
    EXPECT_EQ(näyttö.Muut(), (std::vector<std::string>{"Vaihe: Jatketaan edellistä..", "LataaNappikuvat", "Tähdet",
                                                       "Vaihe: Avataan pelin kursorit..", "LataaKursorit"}));
}

TEST_F(JatkaTesti, ARefusedGameLeavesEverythingAsItWas)
{
    // Set beforehand, so comparing the window state also shows that the refused file's name was
    // not taken as the target.
    peli.ik.Tilanne.Kohde = "Vanha";
    const Muuttujat ennen = peli.m;
    const Ikkunatila ikkunatEnnen = peli.ik;
    // No game named "Poistettu" was ever saved, so the reader refuses it.
    EXPECT_FALSE(JatkaTilannetta(peli, alku, "Poistettu", näyttö));
    EXPECT_EQ(peli.m, ennen);
    EXPECT_EQ(peli.ik, ikkunatEnnen);
    EXPECT_EQ(ui.Kutsut("Viesti 0").size(), 1u) << "the reader tells why";
    EXPECT_EQ(näyttö.Määrä("Kuva: "), 0);
    // A refused game draws no random value at all.
    EXPECT_EQ(rnd.nostot, 0);
}

TEST_F(JatkaTesti, WhatAReaderDidNotReachKeepsTheDefaults)
{
    // June gives the season step a valid month. Nahkuri is set to 0 here, and 0 is what the test
    // expects afterwards.
    peli.m.Kuukausi = 6;
    peli.m.Palkka[Ammatti::Nahkuri] = 0;
    rnd.arvot = {0.5, 0.5, 0.5, 0.5, 0.5};
    // No "Peli1" was saved in this test; this reader reports success without setting anything, so
    // every field it would have read keeps its default.
    const TilanteenLukija eiPalkkoja = [](Peli&) { return true; };
    ASSERT_TRUE(JatkaTilannetta(peli, alku, "Peli1", näyttö, eiPalkkoja));
    // This default, 7000, differs from the base wage of 6000 that the first test checks for the
    // same trade.
    EXPECT_EQ(peli.m.Palkka[Ammatti::Tallimestari], 7000);
    EXPECT_EQ(peli.m.Palkka[Ammatti::Mehiläishoitaja], 4000);
    EXPECT_EQ(peli.m.Palkka[Ammatti::Metsuri], 7000);
    EXPECT_EQ(peli.m.Palkka[Ammatti::Vahtikoira], 100);
    EXPECT_EQ(peli.m.Palkka[Ammatti::Nahkuri], 0);
    EXPECT_EQ(peli.m.PakkaamoKapasiteetti, 1000.0f);
    EXPECT_EQ(peli.m.PakkaamoLaatu, 0.1f);
    EXPECT_EQ(peli.m.Hygienia, 100) << "no animals";
}

TEST_F(JatkaTesti, TheSeasonFollowsTheMonth)
{
    struct Tapaus {
        int kuukausi;
        const char* vuodenaika;
        const char* kuva;
    };
    const Tapaus tapaukset[] = {
        {1, "Talvi", "\\Kuvat\\Talvi.jpg"}, {11, "Talvi", "\\Kuvat\\Talvi.jpg"}, {3, "Kevät", "\\Kuvat\\Kevät.jpg"},
        {6, "Kesä", "\\Kuvat\\Kesä.jpg"},   {10, "Syksy", "\\Kuvat\\Syksy.jpg"},
        {0, "Ennallaan", "\\Kuvat\\Kesä.jpg"}, {13, "Ennallaan", "\\Kuvat\\Kesä.jpg"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.kuukausi);
        // Reset before each case, so the previous case's season or picture cannot make an
        // out-of-range month look right.
        peli.m.Vuodenaika = "Ennallaan";
        peli.pää.Taustakuva = "\\Kuvat\\Kesä.jpg"; // as the window-picture run leaves it
        peli.m.Kuukausi = static_cast<Byte>(t.kuukausi);
        AsetaVuodenaika(peli);
        EXPECT_EQ(peli.m.Vuodenaika, t.vuodenaika);
        EXPECT_EQ(peli.pää.Taustakuva, t.kuva);
    }
}

TEST_F(JatkaTesti, WarningsByTheErrorsCounted)
{
    const std::string lievä = "Ilmoitus Torpi: Tilanteen avauksessa syntyi ongelma, joka saattaa vaikuttaa pelissä. "
                              "Uudelleen lataaminen saattaa korjata tilanteen";
    const std::string paha = "Ilmoitus Torpi: Tilanteen avauksessa syntyi pahoja ongelmia, jotka vaikuttavat "
                             "pelaamiseen. Pelin uudelleen käynnistäminen ja jopa asentaminen on suositeltavaa.";
    const std::pair<Long, std::vector<std::string>> tapaukset[] = {
        {0, {}}, {1, {lievä}}, {3, {lievä}}, {4, {lievä}}, {5, {paha}}, {7, {paha}}};
    for (const auto& [virheitä, odotus] : tapaukset) {
        SCOPED_TRACE(virheitä);
        // Cleared each round, so only this call's notices are compared.
        ui.kutsut.clear();
        peli.m.VirheMäärä = virheitä;
        JatkonVaroitukset(peli);
        EXPECT_EQ(ui.kutsut, odotus);
        // The warnings reset the error count whatever it was.
        EXPECT_EQ(peli.m.VirheMäärä, 0);
    }
}

} // namespace
} // namespace torpi
