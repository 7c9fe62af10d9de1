// The record-list files: the default rows byte for byte, short, long and damaged files, names
// a list can keep, and a write that fails leaving the old list whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/Virhe.h"
#include "gamestate/TallennusTiedostot.h"
#include "platform/Kansio.h"
#include "status/Ennatyslistat.h"
#include "support/UusiKansio.h"

namespace torpi {
namespace {

namespace fs = std::filesystem;

// "Testi" and 100 down to 10, every byte three up.
const std::string OletusTavut = std::string("Whvwl\r\n") + "Whvwl\r\n" + "Whvwl\r\n" + "Whvwl\r\n" + "Whvwl\r\n" +
                                "Whvwl\r\n" + "Whvwl\r\n" + "Whvwl\r\n" + "Whvwl\r\n" + "Whvwl\r\n" + "433\r\n" +
                                "<3\r\n" + ";3\r\n" + ":3\r\n" + "93\r\n" + "83\r\n" + "73\r\n" + "63\r\n" + "53\r\n" +
                                "43\r\n";

// Each line shifted up, as a stored list holds it.
std::string Tallennettu(std::initializer_list<std::string> rivit)
{
    std::string tavut;
    for (const std::string& rivi : rivit) {
        for (char c : rivi)
            tavut += static_cast<char>(static_cast<unsigned char>(c) + ListaSiirto);
        tavut += "\r\n";
    }
    return tavut;
}

struct Kansiollinen : ::testing::Test {
    fs::path juuri = testi::UusiKansio("torpi-listat");
    Kansio kansio{juuri};
    Kansiollinen() { fs::create_directories(juuri / "Data"); }
    ~Kansiollinen() override
    {
        std::error_code ec;
        fs::remove_all(juuri, ec);
    }
    void Kirjoita(const char* nimi, const std::string& tavut)
    {
        std::ofstream(juuri / "Data" / nimi, std::ios::binary) << tavut;
    }
    std::string Lue(const char* nimi) const { return LueTiedosto(juuri / "Data" / nimi).value_or("<puuttuu>"); }
};

TEST(Ennätyslistat, OletusrivitTavuTavulta)
{
    EXPECT_EQ(KoodaaLista(OletusLista(Listamoodit[0])), OletusTavut);
    EXPECT_EQ(KoodaaLista(OletusLista(Listamoodit[2])), OletusTavut);
    // The quickest million first: one year to ten years in days.
    const Ennätyslista miljoona = OletusLista(Listamoodit[1]);
    EXPECT_EQ(miljoona.pisteet.front(), "365");
    EXPECT_EQ(miljoona.pisteet.back(), "3650");
    const LuettuLista takaisin = PuraLista(OletusTavut);
    EXPECT_TRUE(takaisin.ehjä);
    EXPECT_EQ(takaisin.lista, OletusLista(Listamoodit[0]));
}

// The program folder ships the three lists, so a first start shows them without an error.
TEST(Ennätyslistat, OhjelmakansionMukanaOletuslistat)
{
    const fs::path alkutila = fs::path(TORPI_FIXTURES) / ".." / ".." / "assets" / "Alkutila";
    for (const Listamoodi& moodi : Listamoodit) {
        SCOPED_TRACE(std::string(moodi.tiedosto));
        const std::string nimi = std::string(moodi.tiedosto).substr(6);
        EXPECT_EQ(LueTiedosto(alkutila / nimi).value_or(""), KoodaaLista(OletusLista(moodi)));
    }
}

TEST(Ennätyslistat, LyhytPitkäJaVaurioitunutTiedosto)
{
    // Twelve lines: every name, the first two scores, the rest blank, and the file counts as damaged.
    const LuettuLista lyhyt = PuraLista(Tallennettu({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "9", "8"}));
    EXPECT_FALSE(lyhyt.ehjä);
    EXPECT_EQ(lyhyt.lista.nimet[9], "J");
    EXPECT_EQ(lyhyt.lista.pisteet[1], "8");
    EXPECT_EQ(lyhyt.lista.pisteet[2], "");
    EXPECT_EQ(lyhyt.lista.pisteet[9], "");

    // Twenty-five lines: the first twenty.
    std::string pitkä = OletusTavut + Tallennettu({"x", "y", "z", "u", "v"});
    const LuettuLista pitkältä = PuraLista(pitkä);
    EXPECT_TRUE(pitkältä.ehjä);
    EXPECT_EQ(pitkältä.lista, OletusLista(Listamoodit[0]));

    // A byte below the shift stays as stored; line ends of every kind end a line.
    std::string outo = OletusTavut;
    outo[0] = '\x01';
    const LuettuLista vaurio = PuraLista(outo);
    EXPECT_FALSE(vaurio.ehjä);
    EXPECT_EQ(vaurio.lista.nimet[0], "\x01" "esti");
    const LuettuLista unix = PuraLista("Whvwl\nWhvwl\rWhvwl");
    EXPECT_EQ(unix.lista.nimet[2], "Testi");

    // Nothing at all.
    const LuettuLista tyhjä = PuraLista("");
    EXPECT_FALSE(tyhjä.ehjä);
    EXPECT_EQ(tyhjä.lista, Ennätyslista{});
}

TEST(Ennätyslistat, NimiJonkaListaVoiPitää)
{
    const struct {
        const char* kirjoitettu;
        const char* nimi;
    } tapaukset[] = {
        {"Äijä Öhman-Åström", "Äijä Öhman-Åström"},
        {"Kalle\tKoo\r\npää", "KalleKoopää"},
        {"Yksi Kaksi Kolme Neljä Viisi", "Yksi Kaksi Kolme Nel"}, // twenty characters
        {"ÿþý€", "???€"},                                          // past the top of a byte once shifted
        {"日本", "??"},
        {"\x85\xff", "??"}, // not UTF-8 at all
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.kirjoitettu);
        const String nimi = ListaNimi(t.kirjoitettu);
        EXPECT_EQ(nimi, t.nimi);
        // What a list keeps comes back as it was.
        Ennätyslista lista = OletusLista(Listamoodit[0]);
        lista.nimet[3] = nimi;
        EXPECT_EQ(PuraLista(KoodaaLista(lista)).lista, lista);
    }
}

// Whatever the window holds, the file keeps its twenty lines.
TEST(Ennätyslistat, KirjoitettuRiviEiKoskaanKatkea)
{
    Ennätyslista lista = OletusLista(Listamoodit[0]);
    lista.nimet[0] = "rivi\nkatko";
    lista.nimet[1] = std::string("kello\x07") + "\x0a";
    lista.pisteet[2] = "ÿ";
    const std::string tavut = KoodaaLista(lista);
    EXPECT_EQ(std::count(tavut.begin(), tavut.end(), '\n'), 20);
    EXPECT_EQ(std::count(tavut.begin(), tavut.end(), '\r'), 20);
    const LuettuLista luettu = PuraLista(tavut);
    EXPECT_TRUE(luettu.ehjä);
    EXPECT_EQ(luettu.lista.nimet[0], "rivi?katko");
    EXPECT_EQ(luettu.lista.pisteet[2], "?");
}

TEST_F(Kansiollinen, PuuttuvaTiedostoOnTyhjäEikäSitäLuoda)
{
    const LuettuLista luettu = LueLista(kansio, Listamoodit[1]);
    EXPECT_FALSE(luettu.ehjä);
    EXPECT_EQ(luettu.lista, Ennätyslista{});
    EXPECT_FALSE(fs::exists(juuri / "Data" / "Topmilj.dat"));
}

TEST_F(Kansiollinen, KeskeytynytKirjoitusJättääVanhanListan)
{
    Kirjoita("Topten.dat", OletusTavut);
    Ennätyslista uusi = OletusLista(Listamoodit[0]);
    uusi.nimet[0] = "Uusi";
    // The new content cannot be put beside the list.
    fs::create_directory(juuri / "Data" / "Topten.dat.uusi");
    EXPECT_THROW(KirjoitaLista(kansio, Listamoodit[0], uusi), Virhe);
    EXPECT_EQ(Lue("Topten.dat"), OletusTavut);

    fs::remove(juuri / "Data" / "Topten.dat.uusi");
    KirjoitaLista(kansio, Listamoodit[0], uusi);
    EXPECT_EQ(LueLista(kansio, Listamoodit[0]).lista, uusi);
    EXPECT_EQ(std::distance(fs::directory_iterator(juuri / "Data"), fs::directory_iterator()), 1);
}

} // namespace
} // namespace torpi
