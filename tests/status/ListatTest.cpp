// Ranking a finished career and the record-list window's rules: places against the default
// lists, ties and unordered lists, damaged files, the days of the million, closing after a
// retirement and clearing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gamestate/Peli.h"
#include "gamestate/TallennusTiedostot.h"
#include "status/Listat.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"
#include "support/UusiKansio.h"

namespace torpi {
namespace {

namespace fs = std::filesystem;

// Each test gets a new folder whose Data directory holds every mode's default list, and a career
// for Matti with the free goal on level 1, dated 1.6.1980.
struct Listat : ::testing::Test {
    fs::path juuri = testi::UusiKansio("torpi-sijoitus");
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{juuri}};

    Listat()
    {
        fs::create_directories(juuri / "Data");
        for (const Listamoodi& moodi : Listamoodit)
            KirjoitaLista(peli.kansio, moodi, OletusLista(moodi));
        peli.m.PelaajanNimi = "Matti";
        peli.m.Tavoite = "Vapaa";
        peli.m.Vaikeustaso = 1;
        peli.m.Päivä = 1;
        peli.m.Kuukausi = 6;
        peli.m.Vuosi = 1980;
    }
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    ~Listat() override
    {
        std::error_code ec;
        fs::remove_all(juuri, ec);
    }
    // Cash that scores exactly `p` points on "Normaali".
    void Pisteet(double p) { peli.m.Raha = static_cast<Single>(10000 + 100 * p); }
    // A file that cannot be read yields "<puuttuu>", so a missing file compares unequal to any
    // encoded list.
    std::string Tiedosto(const char* nimi) const { return LueTiedosto(juuri / "Data" / nimi).value_or("<puuttuu>"); }
};

// The first mode's default list holds 100 down to 10 in steps of 10. 150 tops it and 95 lands
// after 100. 100 ties the top row and goes below it. 11 beats the last row for place 10, while 10
// ties the last row and falls off.
TEST_F(Listat, SijaOletuslistaaVastaan)
{
    const struct {
        double pisteet;
        std::optional<int> sija;
    } tapaukset[] = {
        {150, 1}, {95, 2}, {100, 2} /* a tie goes below */, {11, 10}, {10, std::nullopt}, {5, std::nullopt},
        {-3, std::nullopt},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(ListaSija(OletusLista(Listamoodit[0]), t.pisteet, false), t.sija) << t.pisteet;

    Ennätyslista sekaisin = OletusLista(Listamoodit[0]);
    sekaisin.pisteet = {"100", "50", "80", "abc", "60", "", "40", "30", "20", "10"};
    EXPECT_EQ(ListaSija(sekaisin, 70, false), 2);   // before the first worse row, whatever follows
    EXPECT_EQ(ListaSija(sekaisin, 20, false), 4);   // the unreadable row is worse than any score
    sekaisin.pisteet[1] = "99,7";                   // read as a number and rounded down: a tie
    EXPECT_EQ(ListaSija(sekaisin, 99, false), 3);
    // With the last argument true a lower score ranks higher: 400 days goes after 365, while 3650
    // ties the last row and gets no place.
    EXPECT_EQ(ListaSija(OletusLista(Listamoodit[1]), 400, true), 2);
    EXPECT_EQ(ListaSija(OletusLista(Listamoodit[1]), 3650, true), std::nullopt);
}

// Pisteet(95) sets cash to 19500, which takes place 2. The name prompt offers the player's name as
// its default, the entered name goes into row 2, and the old bottom row of 10 drops out.
TEST_F(Listat, UraPääseeListalleNimellään)
{
    Pisteet(95);
    peli.m.Pisteet = 5; // stale: the ranking counts afresh
    ui.syötteet = {"Voittaja"};
    const ListanLataus l = LaskeListat(peli);
    EXPECT_EQ(l.sija, 2);
    EXPECT_EQ(l.otsikko, &Listamoodit[0]);
    const std::array<String, 10> nimet{"Testi", "Voittaja", "Testi", "Testi", "Testi",
                                       "Testi", "Testi", "Testi", "Testi", "Testi"};
    const std::array<String, 10> pisteet{"100", "95", "90", "80", "70", "60", "50", "40", "30", "20"};
    EXPECT_EQ(l.lista.nimet, nimet);
    EXPECT_EQ(l.lista.pisteet, pisteet);
    EXPECT_EQ(ui.kutsut, std::vector<std::string>{
                             "Syöte Top 10 Torpari: Onneksi olkoon, pääsit Top 10 joukkoon. Kirjoita nimesi [Matti]"});
    // Ranking writes nothing.
    EXPECT_EQ(Tiedosto("Topten.dat"), KoodaaLista(OletusLista(Listamoodit[0])));
}

// Five points miss the list, which stays as it was, and only a message is shown. On the ten-year
// goal 150 points take first place even when the name prompt returns empty, and the caption
// follows the goal's mode.
TEST_F(Listat, HuonoTulosJaPeruttuNimi)
{
    Pisteet(5);
    ListanLataus l = LaskeListat(peli);
    EXPECT_FALSE(l.sija);
    EXPECT_EQ(l.lista, OletusLista(Listamoodit[0]));
    EXPECT_EQ(ui.kutsut, std::vector<std::string>{"Viesti 0: Harmi, et päässyt Topten listalle"});

    ui.kutsut.clear();
    peli.m.Tavoite = "10 vuotta";
    Pisteet(150);
    ui.syötteet = {""}; // cancelled: the row has no name
    l = LaskeListat(peli);
    EXPECT_EQ(l.sija, 1);
    EXPECT_EQ(l.lista.nimet[0], "");
    EXPECT_EQ(l.lista.pisteet[0], "150");
    EXPECT_EQ(l.otsikko->otsikko, "Eniten 10 vuodessa tienanneiden top 10");
}

// Days count from 1.6.1980: 31.12.1980 gives 213 and 1.6.1981 gives 365, so 15.7.1981 gives 365 +
// 30 + 14 = 409.
TEST_F(Listat, MiljoonaPäivinäJaVainMiljoonanSaavuttaneille)
{
    const struct {
        int päivä, kuukausi, vuosi;
        int päiviä;
    } päivät[] = {{1, 6, 1980, 0}, {31, 12, 1980, 213}, {1, 1, 1981, 214}, {1, 6, 1981, 365}};
    for (const auto& p : päivät) {
        peli.m.Päivä = static_cast<Byte>(p.päivä);
        peli.m.Kuukausi = static_cast<Byte>(p.kuukausi);
        peli.m.Vuosi = static_cast<Integer>(p.vuosi);
        EXPECT_EQ(PäiviäAlusta(peli.m), p.päiviä) << p.päivä << "." << p.kuukausi << "." << p.vuosi;
    }

    peli.m.Tavoite = "Miljoona";
    peli.m.Päivä = 15;
    peli.m.Kuukausi = 7;
    peli.m.Vuosi = 1981; // 409 days
    peli.m.Raha = 1100000;
    peli.m.Laina = 200000; // short of the million
    EXPECT_FALSE(LaskeListat(peli).sija);
    EXPECT_EQ(ui.kutsut.back(), "Viesti 0: Harmi, et päässyt Topten listalle");

    // The 100000 deposit brings cash plus deposit less loan to exactly 1000000, which qualifies.
    // Since fewer days rank higher, 409 goes between 365 and 730, and the last row becomes 3285.
    peli.m.Tili = 100000;
    ui.syötteet = {"Nopea"};
    const ListanLataus l = LaskeListat(peli);
    EXPECT_EQ(l.sija, 2);
    EXPECT_EQ(l.lista.pisteet[0], "365");
    EXPECT_EQ(l.lista.pisteet[1], "409");
    EXPECT_EQ(l.lista.pisteet[2], "730");
    EXPECT_EQ(l.lista.pisteet[9], "3285");
}

// 10 * 7 + 5 + 4 = 79 characters of the encoded default list are kept. A score of -50 still beats
// the blank scores, so it takes place 3, the damage is reported once and VianPaikka is set.
TEST_F(Listat, VaurioitunutTiedostoOttaaSilti)
{
    // Twelve lines: the names and the first two scores.
    std::ofstream(juuri / "Data" / "Topten.dat", std::ios::binary | std::ios::trunc)
        << KoodaaLista(OletusLista(Listamoodit[0])).substr(0, 10 * 7 + 5 + 4);
    Pisteet(-50);
    ui.syötteet = {"Sinnikäs"};
    const ListanLataus l = LaskeListat(peli);
    EXPECT_EQ(l.sija, 3); // after 100 and 90, before the first blank score
    EXPECT_EQ(ui.Kutsut("Ilmoitus").size(), 1u);
    EXPECT_EQ(ui.kutsut.front(), "Ilmoitus Torpi: " + std::string(ListaVika));
    EXPECT_EQ(peli.m.VianPaikka, "Top ten listaan pääsy");

    // A missing file: one notice, a blank list, and the career still enters it.
    ui.kutsut.clear();
    fs::remove(juuri / "Data" / "Topten.dat");
    ui.syötteet = {"Eka"};
    const ListanLataus tyhjä = LaskeListat(peli);
    EXPECT_EQ(tyhjä.sija, 1);
    EXPECT_EQ(ui.Kutsut("Ilmoitus").size(), 1u);
    // The picture failing too still tells it once.
    ui.kutsut.clear();
    (void)NäytäListat(peli, true);
    EXPECT_EQ(ui.Kutsut("Ilmoitus").size(), 1u);
    // Neither the ranking nor the picture creates the missing file.
    EXPECT_FALSE(fs::exists(juuri / "Data" / "Topten.dat"));
}

// An empty goal is replaced by "Vapaa" and VirheMäärä is reset to zero. The first mode is shown
// and one notice explains the change.
TEST_F(Listat, TyhjäTavoiteMuuttuuVapaaksi)
{
    peli.m.Tavoite = "";
    peli.m.VirheMäärä = 4;
    const ListanLataus l = NäytäListat(peli);
    EXPECT_EQ(l.otsikko, nullptr); // the caption stays as it was
    EXPECT_EQ(l.moodi, &Listamoodit[0]);
    EXPECT_EQ(peli.m.Tavoite, "Vapaa");
    EXPECT_EQ(peli.m.VirheMäärä, 0);
    EXPECT_EQ(ui.kutsut, std::vector<std::string>{"Ilmoitus Torpi: " + std::string(TyhjäMoodi)});
}

// Without a finished story SuljeListat returns false after the click and writes nothing. With
// Tarina set it saves the shown list, clears Tarina and ends the game.
TEST_F(Listat, SulkeminenKirjoittaaVainEläkkeenJälkeen)
{
    Ennätyslista näkyvä = OletusLista(Listamoodit[2]);
    näkyvä.nimet[0] = "Mäkelä";
    peli.m.Tavoite = "10 vuotta";
    EXPECT_FALSE(SuljeListat(peli, näkyvä));
    EXPECT_EQ(Tiedosto("Top10v.dat"), KoodaaLista(OletusLista(Listamoodit[2])));
    EXPECT_EQ(ui.kutsut, std::vector<std::string>{"Ääni: klik"});

    peli.ik.Tilanne.Tarina = true;
    EXPECT_TRUE(SuljeListat(peli, näkyvä));
    EXPECT_FALSE(peli.ik.Tilanne.Tarina);
    EXPECT_EQ(Tiedosto("Top10v.dat"), KoodaaLista(näkyvä));
    EXPECT_EQ(ui.kutsut.back(), "LopetaPeli");

    // A write that fails still ends the game, and the old list stays.
    peli.ik.Tilanne.Tarina = true;
    // A directory taking the name Top10v.dat.uusi makes the save fail, so the list written above
    // stays in Top10v.dat.
    fs::create_directory(juuri / "Data" / "Top10v.dat.uusi");
    EXPECT_TRUE(SuljeListat(peli, OletusLista(Listamoodit[2])));
    EXPECT_EQ(Tiedosto("Top10v.dat"), KoodaaLista(näkyvä));
    // Two closes returned true, so LopetaPeli was called twice.
    EXPECT_EQ(ui.Kutsut("LopetaPeli").size(), 2u);
}

// Every mode's file first gets a list with a changed first name. After a question sent as Viesti
// 1, answering "Ei" keeps the files and "Kyllä" returns each to its default.
TEST_F(Listat, TyhjennysKysyyEnsin)
{
    Ennätyslista oma = OletusLista(Listamoodit[0]);
    oma.nimet[0] = "Oma";
    for (const Listamoodi& moodi : Listamoodit)
        KirjoitaLista(peli.kansio, moodi, oma);
    ui.vastaukset = {"Ei"};
    EXPECT_FALSE(TyhjennäListat(peli));
    EXPECT_EQ(Tiedosto("Topmilj.dat"), KoodaaLista(oma));

    ui.vastaukset = {"Kyllä"};
    EXPECT_TRUE(TyhjennäListat(peli));
    for (const Listamoodi& moodi : Listamoodit)
        EXPECT_EQ(LueLista(peli.kansio, moodi).lista, OletusLista(moodi)) << moodi.tiedosto;
    EXPECT_EQ(ui.Kutsut("Viesti 1").front(), "Viesti 1: " + std::string(TyhjennysKysymys));
}

// Top10v.dat.uusi is a directory holding a subdirectory, so the save fails. A notice comes between
// the click and LopetaPeli, the default list stays in the file, and the game still ends.
TEST_F(Listat, EpäonnistunutTallennusKerrotaanEnnenLoppua)
{
    peli.m.Tavoite = "10 vuotta";
    peli.ik.Tilanne.Tarina = true;
    fs::create_directory(juuri / "Data" / "Top10v.dat.uusi");
    fs::create_directory(juuri / "Data" / "Top10v.dat.uusi" / "täysi"); // the spare name stays taken
    Ennätyslista näkyvä = OletusLista(Listamoodit[2]);
    näkyvä.nimet[0] = "Mäkelä";
    EXPECT_TRUE(SuljeListat(peli, näkyvä));
    EXPECT_EQ(Tiedosto("Top10v.dat"), KoodaaLista(OletusLista(Listamoodit[2])));
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{"Ääni: klik", "Ilmoitus Torpi: " + std::string(ListaEiTallentunut),
                                                   "LopetaPeli"}));

    // A write that goes through says nothing.
    ui.kutsut.clear();
    // With the directory gone the save succeeds and no notice is shown.
    fs::remove_all(juuri / "Data" / "Top10v.dat.uusi");
    peli.ik.Tilanne.Tarina = true;
    EXPECT_TRUE(SuljeListat(peli, näkyvä));
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{"Ääni: klik", "LopetaPeli"}));
}

} // namespace
} // namespace torpi
