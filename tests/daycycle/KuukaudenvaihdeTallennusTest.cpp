// The month end's autosave: what the file holds, the save-name box afterwards, a failed save,
// and a game opened from it that goes on without settling the month again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "daycycle/Autotallennus.h"
#include "daycycle/PaivaTesti.h"
#include "daycycle/SeuraavaPaiva.h"
#include "game/Avaus.h"
#include "gamestate/Tallennus.h"
#include "gamestate/TallennusTestitila.h"
#include "support/UusiKansio.h"

namespace torpi {
namespace {

namespace fs = std::filesystem;

struct Autotallennus : ::testing::Test {
    fs::path juuri = testi::UusiKansio("torpi-autotallennus");
    testi::PäiväPelaaja ui;
    testi::TasainenSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{juuri}};
    Muuttujat& m = peli.m;

    void SetUp() override
    {
        fs::create_directories(juuri / "Data");
        testi::PerusTila(peli, 30, 6);
        m.OhjelmaVersio = testi::TestiVersio;
        m.PelaajanNimi = "Matti";
        m.Autotallennus = true;
        m.Liikevaihto = 2000;
        m.Työläiset[Ammatti::Vahtikoira] = 10;
        m.Palkka[Ammatti::Vahtikoira] = 100;
        peli.ik.Käyrät.Rahatila = {"10000"};
        peli.ik.Tilanne.Kohde = "Oma peli";
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(juuri, ec);
    }
    fs::path Data(const std::string& nimi) const { return juuri / "Data" / nimi; }
};

TEST_F(Autotallennus, AvattuTallenneJatkaaUudenKuunToisestaPäivästä)
{
    testi::KirjoitaKokonaan(Data("Savetus.dat"), "Oma peli\r\n");
    ASSERT_TRUE(SeuraavaPäivä(peli));

    EXPECT_EQ(peli.ik.Tilanne.Kohde, "Oma peli");
    // The month's gross went with its report.
    ASSERT_FALSE(ui.raportti.empty());
    EXPECT_EQ(ui.raportti[ui.raportti.size() - 3].teksti, "Brutto Tulot :2000");
    EXPECT_EQ(m.Liikevaihto, 0);
    EXPECT_TRUE(fs::exists(Data("Autosave.sav")));
    EXPECT_TRUE(fs::exists(Data("Autosave.fxf")));
    EXPECT_EQ(testi::LueKokonaan(Data("Savetus.dat")), "Oma peli\r\n");
    EXPECT_TRUE(ui.lista.empty());

    // The file is the game as the month end left it, before the day step reads the new
    // month's first meters.
    Muuttujat suljettu = m;
    suljettu.Sähkönkulutus = suljettu.Vedenkulutus = 0;
    EXPECT_EQ(testi::LueKokonaan(Data("Autosave.sav")), KirjoitaTallenne(suljettu, peli.ik));

    testi::PäiväPelaaja ui2;
    testi::TasainenSatunnainen rnd2;
    Peli avattu{ui2, rnd2, Kansio{juuri}};
    avattu.m.OhjelmaVersio = testi::TestiVersio;
    avattu.pää.näkyvissä = true;
    avattu.ik.Tilanne.Kohde = "Autosave";
    ASSERT_TRUE(AvaaTilanne(avattu));
    EXPECT_EQ(avattu.m.Päivä, 1);
    EXPECT_EQ(avattu.m.Kuukausi, 7);
    EXPECT_EQ(avattu.m.Raha, 9000); // one month's wages, 10 × 100
    EXPECT_EQ(avattu.ik.Käyrät, peli.ik.Käyrät);

    ASSERT_TRUE(SeuraavaPäivä(avattu));
    EXPECT_EQ(avattu.m.Päivä, 2);
    EXPECT_EQ(avattu.m.Kuukausi, 7);
    EXPECT_TRUE(ui2.Kutsut("Raportti").empty());
    EXPECT_EQ(avattu.m.Raha, 9000);
    EXPECT_EQ(avattu.ik.Käyrät.Rahatila.size(), 2u);
}

TEST_F(Autotallennus, PoisPäältäEiTallenna)
{
    m.Autotallennus = false;
    ASSERT_TRUE(SeuraavaPäivä(peli));
    EXPECT_EQ(m.Kuukausi, 7);
    EXPECT_TRUE(fs::is_empty(juuri / "Data"));
}

TEST_F(Autotallennus, EpäonnistunutTallennusOnOtsikkoEikäPysäytäKuunvaihdetta)
{
    // A file where the Data folder should be: nothing can be written into it.
    fs::remove_all(juuri / "Data");
    testi::KirjoitaKokonaan(juuri / "Data", "");
    ui.vikaVastaukset = {false}; // the writer's dialog: the answer stops nothing

    ASSERT_TRUE(SeuraavaPäivä(peli));
    EXPECT_EQ(ui.Kutsut("VikaKysymys").size(), 1u);
    EXPECT_EQ(ui.lista, std::vector<std::string>{std::string(AutotallennusEpäonnistui)});
    EXPECT_EQ(peli.ik.Tilanne.Kohde, "Oma peli");
    EXPECT_EQ(m.Liikevaihto, 0);
    EXPECT_EQ(m.Päivä, 1);
    EXPECT_EQ(m.Kuukausi, 7);
    EXPECT_EQ(m.VirheMäärä, 0);
}

} // namespace
} // namespace torpi
