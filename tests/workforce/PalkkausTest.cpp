// Hiring within the buildings' room, dismissal and its lawsuit, overtime, the wage slider and
// what the job panel shows.
#include <gtest/gtest.h>

#include <string>

#include "gamestate/Maararajat.h"
#include "gamestate/Peli.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"
#include "workforce/Palkat.h"
#include "workforce/Palkkaus.h"

namespace torpi {
namespace {

struct Palkkaus : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    Muuttujat& m = peli.m;

    void SetUp() override
    {
        AsetaPerusPalkat(peli);
        for (int a = 1; a < 17; ++a)
            m.Palkka[a] = PerusPalkkaAmmatille(static_cast<Ammatti>(a));
        m.Vuodenaika = "Kesä";
    }
    void Taso(Rakennuslaji r, int taso) { m.RakennusKoko[LaitosKohta(r)] = static_cast<Byte>(taso); }
    // Hires until a notice refuses; the number of hires that went through.
    int PalkkaaKunnesEste(const char* nimi)
    {
        int n = 0;
        while (Palkkaa(peli, nimi) && n < 100)
            ++n;
        return n;
    }
};

TEST_F(Palkkaus, RakennustenTilaRajaaPalkkaukset)
{
    const struct {
        const char* nimi;
        Rakennuslaji rakennus;
        int taso, mahtuu;
    } tapaukset[] = {
        {"Meijerityöntekijä", Rakennuslaji::Meijeri, 1, 2},  {"Meijerityöntekijä", Rakennuslaji::Meijeri, 2, 5},
        {"Meijerityöntekijä", Rakennuslaji::Meijeri, 5, 26}, {"Leipuri", Rakennuslaji::Leipomo, 2, 4},
        {"Kirvesmies", Rakennuslaji::Saha, 5, 10},           {"Varastotyöntekijä", Rakennuslaji::Pakkaamo, 1, 2},
        {"Tallimestari", Rakennuslaji::Hevostalli, 3, 6},    {"Puutarhuri", Rakennuslaji::Marjatarha, 1, 2},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(std::string(t.nimi) + " " + std::to_string(t.taso));
        m.Työläiset = {};
        m.RakennusKoko = {};
        ui.kutsut.clear();
        Taso(t.rakennus, t.taso);
        EXPECT_EQ(PalkkaaKunnesEste(t.nimi), t.mahtuu);
        EXPECT_EQ(ui.Kutsut("Viesti"), std::vector<std::string>{std::string("Viesti 0: ") + TäynnäTeksti});
    }
}

TEST_F(Palkkaus, PuutarhuriaRajaaSuurempiKahdestaRakennuksesta)
{
    EXPECT_EQ(PalkkaaKunnesEste("Puutarhuri"), 0);
    EXPECT_EQ(ui.Kutsut("Viesti"), std::vector<std::string>{std::string("Viesti 0: ") + EiRakennustaTeksti});
    EXPECT_EQ(m.Työläiset[Ammatti::Puutarhuri], 0);

    Taso(Rakennuslaji::Kasvihuone, 2);
    EXPECT_EQ(PalkkaaKunnesEste("Puutarhuri"), 4);
    Taso(Rakennuslaji::Kasvihuone, 1);
    Taso(Rakennuslaji::Marjatarha, 3);
    EXPECT_EQ(PalkkaaKunnesEste("Puutarhuri"), 2); // up to 6
    EXPECT_EQ(m.Työläiset[Ammatti::Puutarhuri], 6);
}

TEST_F(Palkkaus, IlmanRakennustaPalkattavatJaKoneet)
{
    for (const char* nimi : {"Nahkuri", "Metsuri", "Vahtikoira", "Siivooja", "Kirjanpitäjä", "Siementäjä"}) {
        for (int i = 0; i < 40; ++i)
            ASSERT_TRUE(Palkkaa(peli, nimi)) << nimi;
    }
    EXPECT_EQ(m.Työläiset[Ammatti::Siementäjä], 40);
    EXPECT_EQ(m.Työläiset[Ammatti::Nahkuri], 40);
    // A machine of the "Koneistus" list hires nobody and asks nothing.
    const Muuttujat ennen = m;
    EXPECT_TRUE(Palkkaa(peli, "Traktori"));
    EXPECT_EQ(m.Työläiset, ennen.Työläiset);
    EXPECT_TRUE(ui.Kutsut("Viesti").empty());
    EXPECT_EQ(ui.Kutsut("Ääni").size(), 241u); // "siirto" on every press
}

TEST_F(Palkkaus, ErottaminenJaOikeusjuttu)
{
    m.Työläiset[Ammatti::Metsuri] = 3;
    m.Raha = 10000;
    // r = 1 sues; the damages run from 3500 to 5499 with 10000 in cash.
    rnd.arvot = {0.0, 0.0};
    EXPECT_TRUE(Erota(peli, "Metsuri", 3));
    EXPECT_EQ(m.Työläiset[Ammatti::Metsuri], 2);
    EXPECT_EQ(m.Raha, 10000 - 3500);
    EXPECT_EQ(m.IkkunaPaluu, "Työvoima");
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{
                             "Ääni: siirto",
                             "Tapahtuma \\Kuvat\\sattumat\\tuomari.jpg: Metsuri ei ollut tyytyväinen erottamiseen ja "
                             "haastoi sinut oikeuteen. Jouduit korvaamaan :3500",
                             "Ääni: Koputus",
                         }));

    m.Raha = 10000;
    rnd.arvot = {0.2, 0.99999};
    Erota(peli, "Metsuri", 2);
    EXPECT_EQ(m.Raha, 10000 - 5499);

    // r = 2 or 3: no lawsuit, no further draw.
    ui.kutsut.clear();
    m.IkkunaPaluu = "";
    rnd.arvot = {0.34};
    Erota(peli, "Metsuri", 1);
    EXPECT_EQ(m.Työläiset[Ammatti::Metsuri], 0);
    EXPECT_EQ(ui.kutsut, std::vector<std::string>{"Ääni: siirto"});
    EXPECT_EQ(m.IkkunaPaluu, "");
}

TEST_F(Palkkaus, EiOikeusjuttuaIlmanRahaaTaiErotettavaa)
{
    m.Työläiset[Ammatti::Siivooja] = 2;
    for (Single raha : {0.0f, -500.0f}) {
        m.Raha = raha;
        rnd.arvot = {0.0}; // r = 1, but no cash to sue for
        Erota(peli, "Siivooja", 2);
        EXPECT_EQ(m.Raha, raha);
    }
    EXPECT_EQ(m.Työläiset[Ammatti::Siivooja], 0);
    EXPECT_TRUE(ui.Kutsut("Tapahtuma").empty());

    // Nobody left, or nobody shown: no draw at all (the script is empty).
    m.Raha = 10000;
    EXPECT_TRUE(Erota(peli, "Siivooja", 1));
    EXPECT_FALSE(Erota(peli, "Siivooja", 0));
    EXPECT_TRUE(Erota(peli, "Traktori", 5));
    EXPECT_EQ(m.Työläiset[Ammatti::Siivooja], 0);
    EXPECT_EQ(m.Raha, 10000);
}

TEST_F(Palkkaus, PaneeliNäyttääTyönJaMittarinAsento)
{
    m.Työläiset[Ammatti::Tallimestari] = 2;
    m.YlityöPäällä[Ammatti::Tallimestari] = true;
    m.Palkka[Ammatti::Tallimestari] = 6000 + 1187; // after wage talks: past the slider's reach
    m.PalkkaSovittu[Ammatti::Tallimestari] = true;
    auto p = ValitseTyö(peli, "Tallimestari");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->kuva, R"(\Kuvat\ihmiset\Tallimestari.jpg)");
    EXPECT_EQ(p->palkka, "6000");
    EXPECT_EQ(p->palk, "7187");
    EXPECT_EQ(p->työmies, "2");
    EXPECT_EQ(p->mittari, 1000);
    EXPECT_FALSE(p->mittariKäytössä);
    EXPECT_EQ(p->yliTyö, "Kyllä");
    EXPECT_TRUE(p->ylityöNapit);
    // Looking at the job keeps the raise it won.
    EXPECT_EQ(m.Palkka[Ammatti::Tallimestari], 7187);

    m.Palkka[Ammatti::Kirjanpitäjä] = 2500;
    p = ValitseTyö(peli, "Kirjanpitäjä");
    EXPECT_EQ(p->mittari, -500);
    EXPECT_TRUE(p->mittariKäytössä);
    EXPECT_EQ(p->yliTyö, "Ei voida määrittää");
    EXPECT_FALSE(p->ylityöNapit);

    // The tanner is paid its base wage from the moment it is looked at; the dog shows 100.
    EXPECT_EQ(m.Palkka[Ammatti::Nahkuri], 0);
    p = ValitseTyö(peli, "Nahkuri");
    EXPECT_EQ(m.Palkka[Ammatti::Nahkuri], 100);
    EXPECT_EQ(p->palk, "100");
    EXPECT_FALSE(p->mittariKäytössä);
    m.Palkka[Ammatti::Vahtikoira] = 900;
    p = ValitseTyö(peli, "Vahtikoira");
    EXPECT_EQ(p->palkka, "100");
    EXPECT_EQ(p->mittari, 0);
    EXPECT_FALSE(p->mittariKäytössä);
    EXPECT_FALSE(p->ylityöNapit);

    EXPECT_FALSE(ValitseTyö(peli, "Lypsykone"));
}

TEST_F(Palkkaus, MittariAsettaaPalkanJaPalkkasumman)
{
    m.Työläiset[Ammatti::Mylläri] = 2;
    EXPECT_EQ(MittariMuuttui(peli, "Mylläri", "3000", -1000), "2000");
    EXPECT_EQ(m.Palkka[Ammatti::Mylläri], 2000);
    EXPECT_EQ(m.PalkatYhteensä, 4000);
    EXPECT_EQ(MittariMuuttui(peli, "Mylläri", "3000", 1000), "4000");
    EXPECT_EQ(m.PalkatYhteensä, 8000);

    // Kinds without a slider and machines only get the text; the label empty reads as 0.
    EXPECT_EQ(MittariMuuttui(peli, "Vahtikoira", "100", 300), "400");
    EXPECT_EQ(m.Palkka[Ammatti::Vahtikoira], 100);
    EXPECT_EQ(MittariMuuttui(peli, "Traktori", "", 50), "50");
}

TEST_F(Palkkaus, YlityöVainTyölajeille)
{
    EXPECT_EQ(AsetaYlityö(peli, "Leipuri", true), "Kyllä");
    EXPECT_TRUE(m.YlityöPäällä[Ammatti::Leipuri]);
    EXPECT_EQ(AsetaYlityö(peli, "Leipuri", false), "Ei");
    EXPECT_FALSE(m.YlityöPäällä[Ammatti::Leipuri]);
    const auto ennen = m.YlityöPäällä;
    EXPECT_EQ(AsetaYlityö(peli, "Puimuri", true), "Kyllä");
    EXPECT_EQ(m.YlityöPäällä, ennen);
}

} // namespace
} // namespace torpi

namespace torpi {
namespace {

// A kind without a building still stops at the staff a day can run through in a moment.
TEST_F(Palkkaus, NoHirePastTheLargestStaff)
{
    m.Työläiset[Ammatti::Metsuri] = TyöläisiäEnintään - 1;
    EXPECT_TRUE(Palkkaa(peli, "Metsuri"));
    EXPECT_EQ(m.Työläiset[Ammatti::Metsuri], TyöläisiäEnintään);
    EXPECT_FALSE(Palkkaa(peli, "Metsuri"));
    EXPECT_EQ(m.Työläiset[Ammatti::Metsuri], TyöläisiäEnintään);
    EXPECT_EQ(ui.Kutsut("Viesti"), std::vector<std::string>{"Viesti 0: Metsuri: sinulla voi olla enintään " +
                                                             std::to_string(TyöläisiäEnintään) + " työntekijää."});
}

} // namespace
} // namespace torpi
