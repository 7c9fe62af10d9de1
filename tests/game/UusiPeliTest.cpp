/*
 * Tests UusiPeli, the start of a new game, through a scripted random source and the recording
 * loading display. It covers starting values by difficulty, the task, name and difficulty texts,
 * the order and use of each random draw, the loading steps and pictures, a missing picture, and
 * the first song. Several tests require the draw script to be used up exactly. NimiKelpaa and
 * EnsimmäinenBiisi are also tested on their own.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Luvut.h"
#include "gamestate/Asetukset.h"
#include "game/LatausNayttoTesti.h"
#include "gamestate/Peli.h"
#include "game/UusiPeli.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

// Demands, market rates with the three land rates, and the first day's weather.
constexpr int Kysyntänostot = Tuotteita, Kurssinostot = Tuotteita + 3, Kelinostot = 5;

class UusiPeliTesti : public ::testing::Test {
protected:
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    testi::KirjaavaNäyttö näyttö;
    Alkuasetukset alku;

    void Nostot(int n, double arvo = 0.5)
    {
        for (int i = 0; i < n; ++i)
            rnd.arvot.push_back(arvo);
    }
    // The draws of a game without music.
    void Tavalliset() { Nostot(Kysyntänostot + Kurssinostot + Kelinostot); }

    bool Aloita(UusiPeliValinnat v) { return UusiPeli(peli, alku, v, näyttö); }
};

UusiPeliValinnat Valinnat(const char* vaikeus, const char* tehtävä = "Vapaa ura, ei rajoituksia",
                          const char* nimi = "Matti")
{
    UusiPeliValinnat v;
    v.nimi = nimi;
    v.tehtävä = tehtävä;
    v.vaikeustaso = vaikeus;
    return v;
}

TEST_F(UusiPeliTesti, StartingValuesByDifficulty)
{
    struct Tapaus {
        const char* vaikeus;
        Byte taso;
        Single raha, navetta, siilo, varasto, rehu;
        Integer maito, rehuhinta;
    };
    // Worked row: Normaali gives level 1, 10000 in cash, barn 6, silo and storage 100, 40 of feed,
    // milk base price 4 and feed price 4.
    const Tapaus tapaukset[] = {
        {"Helppo", 0, 15000, 7, 150, 150, 50, 5, 3},
        {"Normaali", 1, 10000, 6, 100, 100, 40, 4, 4},
        {"Vaikea", 2, 8000, 5, 50, 50, 30, 3, 5},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.vaikeus);
        // State is cleared each round and the draw script is refilled, since each start uses up a
        // whole set of draws.
        peli.m = {};
        peli.ik = {};
        Tavalliset();
        ASSERT_TRUE(Aloita(Valinnat(t.vaikeus)));
        const Muuttujat& m = peli.m;
        EXPECT_EQ(m.Vaikeustaso, t.taso);
        EXPECT_EQ(m.Raha, t.raha);
        EXPECT_EQ(m.NavetanKoko, t.navetta);
        EXPECT_EQ(m.SiilonKoko, t.siilo);
        EXPECT_EQ(m.VarastonKoko, t.varasto);
        EXPECT_EQ(m.TuoteVarasto[Tuote::Rehu], t.rehu);
        EXPECT_EQ(m.Perushinta[Tuote::Maito], t.maito);
        EXPECT_EQ(m.Perushinta[Tuote::Rehu], t.rehuhinta);
        // The money curve starts with a single point: the starting cash as text.
        EXPECT_EQ(peli.ik.Käyrät.Rahatila, std::vector<std::string>{Teksti(t.raha)});
    }
}

TEST_F(UusiPeliTesti, TheSameStartAtEveryDifficulty)
{
    Tavalliset();
    peli.ik.Hevostalli.rulla = 4; // the stable keeps its bar through a reset
    ASSERT_TRUE(Aloita(Valinnat("Normaali", "Kerää miljoonasta käteistä", "Äijä")));
    const Muuttujat& m = peli.m;
    EXPECT_EQ(m.PelaajanNimi, "Äijä");
    // The long menu text of the million task becomes the goal "Miljoona".
    EXPECT_EQ(m.Tavoite, "Miljoona");
    EXPECT_EQ((std::vector<int>{m.Päivä, m.Kuukausi, m.Vuosi}), (std::vector<int>{1, 6, 1980}));
    EXPECT_EQ(m.Vuodenaika, "Kesä");
    EXPECT_EQ(peli.pää.Taustakuva, "\\Kuvat\\Kesä.jpg");
    EXPECT_EQ(m.PuitaJäljellä, 100);
    EXPECT_EQ(m.Tähdet, 0);
    EXPECT_TRUE(m.KysyntäLaki);
    EXPECT_TRUE(m.TähtiJärjestelmä);
    EXPECT_EQ(m.RatsastusTuntihinta, 60);
    EXPECT_EQ(peli.ik.Hevostalli.rulla, 2);
    EXPECT_EQ(m.PakkaamoLaatu, 1.0f);
    EXPECT_EQ(m.Hygienia, 100);
    EXPECT_EQ(m.VirheMäärä, 0);
    EXPECT_EQ(m.TeurasLiha, (Taulu<Integer, 0, 7>{{90, 140, 70, 80, 40, 45, 10, 12}}));
    // Every wage is the base wage of the same job kind, found by name.
    const std::pair<Ammatti, Integer> palkat[] = {
        {Ammatti::Nahkuri, 100},         {Ammatti::Puutarhuri, 4000},       {Ammatti::Leipuri, 5000},
        {Ammatti::Teurastaja, 5000},     {Ammatti::Metsuri, 7000},          {Ammatti::Kirvesmies, 5000},
        {Ammatti::Ompelija, 5000},       {Ammatti::Meijerityöntekijä, 5000}, {Ammatti::Vahtikoira, 100},
        {Ammatti::Siivooja, 3000},       {Ammatti::Mylläri, 3000},          {Ammatti::Kirjanpitäjä, 3000},
        {Ammatti::Tallimestari, 6000},   {Ammatti::Siementäjä, 3000},       {Ammatti::Viinimestari, 5000},
        {Ammatti::Mehiläishoitaja, 3000}, {Ammatti::Varastotyöntekijä, 4000},
    };
    // Each job's wage is checked both in the wage table and at its slot in the base-wage table,
    // found with PerusPalkkaKohta.
    for (const auto& [ammatti, palkka] : palkat) {
        EXPECT_EQ(m.Palkka[ammatti], palkka) << AmmattiNimi[static_cast<int>(ammatti)];
        EXPECT_EQ(m.PerusPalkka[PerusPalkkaKohta(ammatti)], palkka);
    }
    EXPECT_EQ(ui.kutsut, std::vector<std::string>{"Ääni: siirto"}); // the bar moved from 4 to 2
}

TEST_F(UusiPeliTesti, ModeTextsNamesAndOptions)
{
    struct Tapaus {
        const char* tehtävä;
        const char* nimi;
        const char* vaikeus;
        bool kysyntä, tähdet, ohjeita;
        const char* tavoite;
        Single raha;
        Byte taso;
    };
    // Rows run in order and peli.m is not cleared between them. So the last row, whose texts match
    // nothing, expects the goal, cash and level left by the row before it: Vapaa, 10000 and 1.
    const Tapaus tapaukset[] = {
        {"Vapaa ura, ei rajoituksia", "Matti", "Helppo", true, true, false, "Vapaa", 15000, 0},
        {"10 vuoden omaisuuden keruu", "Matti", "Vaikea", false, false, true, "10 vuotta", 8000, 2},
        {"10 vuotta", "kuplavene", "Vaikea", true, true, false, "10 vuotta", 10000000, 2},
        {"Miljoona", "KuplaVENE", "Helppo", true, true, false, "Miljoona", 10000000, 0},
        {"Vapaa", "kuplavene ", "Normaali", true, true, false, "Vapaa", 10000, 1},
        // Unknown texts change nothing: the values of the run before stay.
        {"Jotain muuta", "Matti", "Mahdoton", true, true, false, "Vapaa", 10000, 1},
    };
    // The name kuplavene in either case mix sets the cash to 10000000 whatever the difficulty.
    // With a trailing space it is an ordinary name.
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.tehtävä);
        peli.ik = {};
        // Only the help flag is reset each row, so the row's own choice is what sets it.
        peli.m.OhjeTila = false;
        Tavalliset();
        UusiPeliValinnat v = Valinnat(t.vaikeus, t.tehtävä, t.nimi);
        v.kysyntäLaki = t.kysyntä;
        v.tähtiJärjestelmä = t.tähdet;
        v.ohjeita = t.ohjeita;
        näyttö.kutsut.clear();
        ASSERT_TRUE(Aloita(v));
        EXPECT_EQ(peli.m.Tavoite, t.tavoite);
        EXPECT_EQ(peli.m.Raha, t.raha);
        EXPECT_EQ(peli.m.Vaikeustaso, t.taso);
        EXPECT_EQ(peli.m.KysyntäLaki, t.kysyntä);
        EXPECT_EQ(peli.m.TähtiJärjestelmä, t.tähdet);
        EXPECT_EQ(peli.m.OhjeTila, t.ohjeita);
        // The star choice reaches the display exactly once per start.
        EXPECT_EQ(näyttö.Määrä(t.tähdet ? "Tähdet" : "Ei tähtiä"), 1);
    }
}

TEST_F(UusiPeliTesti, ANameIsCutAtTwentyCharacters)
{
    Tavalliset();
    ASSERT_TRUE(Aloita(Valinnat("Normaali", "Vapaa", "ÄäkkösiäÖöÅåÄäkkösiäÖöÅå")));
    // The input is 24 characters, and the stored name is its first 20: twelve from the first half
    // and eight from the second.
    EXPECT_EQ(peli.m.PelaajanNimi, "ÄäkkösiäÖöÅåÄäkkösiä");
}

TEST_F(UusiPeliTesti, RandomDrawsComeInTheGamesOrder)
{
    // Music is on and there are three files, so one song draw follows the weather draws.
    peli.m.TaustaMusiikki = true;
    näyttö.midejä = 3;
    // Demands: the first 0 and the last just under 1, the rest in between.
    rnd.arvot.push_back(0.0);
    Nostot(18, 0.25);
    rnd.arvot.push_back(0.9999);
    // Rates: Maito at a half (0.5 rounds to 0), Liha at a low, Turkki at its top; the rest 0.
    rnd.arvot.insert(rnd.arvot.end(), {0.5, 0.0, 0.0, 0.0, 0.9999});
    Nostot(15, 0.0);
    // Land: Pelto, Metsä, Joutomaa.
    rnd.arvot.insert(rnd.arvot.end(), {0.0, 0.5, 0.9999});
    Nostot(Kelinostot);
    // The song: file 0 is drawn again until another comes.
    rnd.arvot.insert(rnd.arvot.end(), {0.1, 0.2, 0.7});
    ASSERT_TRUE(Aloita(Valinnat("Normaali")));
    // An empty script shows that exactly these draws were taken, none more and none left.
    EXPECT_TRUE(rnd.arvot.empty());

    const Muuttujat& m = peli.m;
    EXPECT_EQ(m.TuoteKysyntä[Tuote::Maito], 50.0f);
    EXPECT_EQ(m.TuoteKysyntä[Tuote::Liha], 75.0f);
    EXPECT_EQ(m.TuoteKysyntä[Tuote::Hunaja], 149.0f);
    EXPECT_EQ(m.TuoteKurssi[Tuote::Maito], 0);
    EXPECT_EQ(m.TuoteKurssi[Tuote::Liha], -2);
    EXPECT_EQ(m.TuoteKurssi[Tuote::Turkki], 26);
    EXPECT_EQ(m.TuoteKurssi[Tuote::Leivos], -9);
    EXPECT_EQ(m.MaanKurssi[Maalaji::Pelto], -500);
    EXPECT_EQ(m.MaanKurssi[Maalaji::Metsä], 0);
    EXPECT_EQ(m.MaanKurssi[Maalaji::Joutomaa], 250);
    EXPECT_EQ(m.MaanKurssi[Maalaji::Laidunmaa], 0);
    EXPECT_EQ(näyttö.Määrä("SoitaMidi"), 1);
    EXPECT_EQ(näyttö.Määrä("SoitaMidi 2"), 1);
}

TEST_F(UusiPeliTesti, TheLoadingRunInItsOrder)
{
    struct Tapaus {
        bool kursori;
        std::vector<std::string> muut;
    };
    const std::vector<std::string> alku1 = {"Vaihe: Ladataan alkumääreitä", "Tähdet", "Vaihe: Ladataan pörssikurssit"};
    const std::vector<std::string> loppu = {"Vaihe: Ladataan nappi textuurit", "LataaNappikuvat",
                                            "Vaihe: Ladataan taustakuvat", "Vaihe: Avataan uusi tilanne"};
    for (bool kursori : {false, true}) {
        SCOPED_TRACE(kursori);
        näyttö = {};
        peli.m = {};
        // Light wait and animation speed 100 are fixed each round, since the last pause is checked
        // under these settings.
        peli.m.KevytOdotus = true;
        peli.m.AnimaatioNopeus = 100;
        // A custom cursor adds the cursor phase between the rates and the button pictures.
        alku.OmaKursori = kursori;
        Tavalliset();
        ASSERT_TRUE(Aloita(Valinnat("Normaali")));

        std::vector<std::string> odotus = alku1;
        if (kursori)
            odotus.insert(odotus.end(), {"Vaihe: Ladataan kursorit", "LataaKursorit"});
        odotus.insert(odotus.end(), loppu.begin(), loppu.end());
        EXPECT_EQ(näyttö.Muut(), odotus);

        // There are 33 bar steps, with widths growing by 120 from 50. The first is 50 + 120 = 170
        // and the last is 50 + 33 × 120 = 4010.
        ASSERT_EQ(näyttö.leveydet.size(), 33u);
        EXPECT_EQ(näyttö.leveydet.front(), 170);
        EXPECT_EQ(näyttö.leveydet.back(), 50 + 33 * 120);
        EXPECT_EQ(näyttö.viimeTauko, (Tauko{5, 1}));

        // The pictures in their table's order, a bar step before each but the first.
        std::vector<std::string> kuvat;
        for (std::size_t i = 0; i < näyttö.kutsut.size(); ++i) {
            if (näyttö.kutsut[i].rfind("Kuva: ", 0) != 0)
                continue;
            if (!kuvat.empty())
                EXPECT_EQ(näyttö.kutsut[i - 1], "Palkki");
            // substr(6) drops the six-character prefix "Kuva: ".
            kuvat.push_back(näyttö.kutsut[i].substr(6));
        }
        ASSERT_EQ(kuvat.size(), 28u);
        EXPECT_EQ(kuvat.front(), "\\Kuvat\\Kesä.jpg");
        EXPECT_EQ(kuvat[3], "\\Kuvat\\Metsä.jpg");
        EXPECT_EQ(kuvat[23], kuvat[24]); // the sowing window and the shop share one
        EXPECT_EQ(kuvat.back(), "\\Kuvat\\Mainostausta.jpg");
    }
}

TEST_F(UusiPeliTesti, AMissingPictureIsToldAndTheRestStillLoads)
{
    Tavalliset();
    näyttö.puuttuvatKuvat = {"\\Kuvat\\Metsä.jpg"};
    // A true answer to the error question lets the start go on past the missing picture.
    ui.vikaVastaukset = {true};
    ASSERT_TRUE(Aloita(Valinnat("Normaali")));
    // 27 of the 28 pictures are logged, since the missing one throws before it is logged.
    EXPECT_EQ(näyttö.Määrä("Kuva: "), 27);
    EXPECT_EQ(näyttö.kutsut.back(), "Vaihe: Avataan uusi tilanne");
    ASSERT_EQ(ui.Kutsut("VikaKysymys").size(), 1u);
    EXPECT_NE(ui.Kutsut("VikaKysymys")[0].find("Vian paikka : Alku formi. Timer1."), std::string::npos);
    // The error is not counted, and the starting hygiene is still in place.
    EXPECT_EQ(peli.m.VirheMäärä, 0);
    EXPECT_EQ(peli.m.Hygienia, 100);
}

TEST_F(UusiPeliTesti, DecliningAnErrorLeavesTheStartScreenAsItWas)
{
    // A known baseline of no cash and an empty money curve, to show that a declined start writes
    // neither.
    peli.m.Raha = 0;
    peli.ik.Käyrät.Rahatila.clear();
    const Muuttujat ennen = peli.m;
    const Ikkunatila ikkunatEnnen = peli.ik;
    Tavalliset();
    näyttö.puuttuvatKuvat = {"\\Kuvat\\Metsä.jpg"};
    ui.vikaVastaukset = {false};
    EXPECT_FALSE(Aloita(Valinnat("Helppo")));
    EXPECT_EQ(peli.m, ennen);
    EXPECT_EQ(peli.ik, ikkunatEnnen);

    // A second press starts afresh: one cash figure, rates from 0.
    rnd.arvot.clear();
    Tavalliset();
    näyttö.puuttuvatKuvat.clear();
    ASSERT_TRUE(Aloita(Valinnat("Helppo")));
    EXPECT_EQ(peli.ik.Käyrät.Rahatila, std::vector<std::string>{"15000"});
    EXPECT_EQ(peli.m.TuoteKurssi[Tuote::Turkki], 1); // 0 + 0.5 × 50 − 24
}

TEST_F(UusiPeliTesti, TheFirstSong)
{
    struct Tapaus {
        const char* nimi;
        int tiedostoja;
        std::vector<double> nostot;
        std::optional<int> biisi;
    };
    const Tapaus tapaukset[] = {
        {"no music files", 0, {}, std::nullopt},
        {"one file plays without a draw", 1, {}, 0},
        {"two files: the first is drawn again", 2, {0.2, 0.4, 0.6}, 1},
        {"many files", 10, {0.35}, 3},
    };
    // Worked cases: two files with 0.2, 0.4 and 0.6 pick 0, 0 and then 1. Ten files with 0.35 pick
    // 3. One file plays with no draw, and no files give no song.
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        rnd.arvot.assign(t.nostot.begin(), t.nostot.end());
        EXPECT_EQ(EnsimmäinenBiisi(rnd, t.tiedostoja), t.biisi);
        EXPECT_TRUE(rnd.arvot.empty());
    }
    // A source stuck on the first file cannot hold the loading run.
    struct Jumissa : Satunnainen {
        double Rnd() override { return 0.0; }
    } jumissa;
    // With a source that always returns 0 the answer is still file 1, so the draw cannot loop
    // forever.
    EXPECT_EQ(EnsimmäinenBiisi(jumissa, 5), 1);
}

TEST_F(UusiPeliTesti, NoSongWithoutMusic)
{
    // Files exist but background music is off by default, so no song draw is queued and none
    // plays.
    näyttö.midejä = 5;
    Tavalliset(); // no draw for a song
    ASSERT_TRUE(Aloita(Valinnat("Normaali")));
    EXPECT_EQ(näyttö.Määrä("SoitaMidi"), 0);
}

TEST_F(UusiPeliTesti, AnEmptyNameIsRefused)
{
    EXPECT_FALSE(NimiKelpaa(peli, ""));
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{
                             "Ääni: virhe", "Viesti 0: Et voi aloittaa uutta tilannetta, ennenkuin kirjoitat nimesi."}));
    ui.kutsut.clear();
    // Only the empty name is refused; a single space passes without any UI call.
    EXPECT_TRUE(NimiKelpaa(peli, " "));
    EXPECT_TRUE(ui.kutsut.empty());
}

} // namespace
} // namespace torpi
