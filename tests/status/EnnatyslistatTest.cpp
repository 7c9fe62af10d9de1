// The record-list files: the default rows byte for byte, short, long and damaged files, names
// a list can keep, a write that fails leaving the old list whole, and one killed on the way
// leaving nothing beside the list once the start's repair has run.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/Virhe.h"
#include "gamestate/TallennusKorjaus.h"
#include "gamestate/TallennusTiedostot.h"
#include "platform/Kansio.h"
#include "status/Ennatyslistat.h"
#include "support/Aikaraja.h"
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
    std::vector<std::string> Tiedostot() const
    {
        std::vector<std::string> nimet;
        for (const auto& e : fs::directory_iterator(juuri / "Data"))
            nimet.push_back(e.path().filename().string());
        std::sort(nimet.begin(), nimet.end());
        return nimet;
    }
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

// What a write killed on the way leaves beside a list; the start's repair clears it and the
// list reads whole: the one in place, or the old one when none stands.
TEST_F(Kansiollinen, KäynnistyksenKorjausSiivoaaKeskeytyneenListanKirjoituksen)
{
    Ennätyslista uusi = OletusLista(Listamoodit[0]);
    uusi.nimet[0] = "Uusi";
    const std::string uudetTavut = KoodaaLista(uusi);
    struct Tapaus {
        const char* nimi;
        std::vector<std::pair<const char*, std::string>> tiedostot;
        const char* lista;
        std::string tavut; // the list after the repair
    };
    const Tapaus tapaukset[] = {
        {"half the new list beside it", {{"Topten.dat", OletusTavut}, {"Topten.dat.uusi", "Whv"}}, "Topten.dat",
         OletusTavut},
        {"the new list in place, the old beside",
         {{"Topten.dat", uudetTavut}, {"Topten.dat.vanha", OletusTavut}}, "Topten.dat", uudetTavut},
        {"the whole new list beside", {{"Topmilj.dat", OletusTavut}, {"Topmilj.dat.uusi", uudetTavut}},
         "Topmilj.dat", OletusTavut},
        {"no list in place", {{"Top10v.dat.vanha", OletusTavut}, {"Top10v.dat.uusi", "Wh"}}, "Top10v.dat",
         OletusTavut},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        fs::remove_all(juuri / "Data");
        fs::create_directories(juuri / "Data");
        for (const auto& [nimi, tavut] : t.tiedostot)
            Kirjoita(nimi, tavut);
        KorjaaTallenteet(kansio);
        EXPECT_EQ(Tiedostot(), std::vector<std::string>{t.lista});
        EXPECT_EQ(Lue(t.lista), t.tavut);
    }
}

// A child process writes two lists in turn, without end, and is killed at a random instant:
// after the start's repair the list stands alone and whole, one of the two.
TEST_F(Kansiollinen, TapettuKirjoitusJättääKorjauksenJälkeenEhjänListan)
{
    Ennätyslista toinen = OletusLista(Listamoodit[0]);
    toinen.nimet[0] = "Toinen";
    const Ennätyslista listat[] = {OletusLista(Listamoodit[0]), toinen};
    KirjoitaLista(kansio, Listamoodit[0], listat[0]);

    std::mt19937 satunnainen(57);
    std::uniform_int_distribution<int> viive(0, 3000); // microseconds
    constexpr int Kertoja = 60;
    const pid_t vanhempi = getpid();
    for (int kerta = 0; kerta < Kertoja; ++kerta) {
        int putki[2];
        ASSERT_EQ(pipe(putki), 0);
        const pid_t lapsi = fork();
        ASSERT_NE(lapsi, -1);
        if (lapsi == 0) {
            if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != vanhempi)
                _exit(1);
            close(putki[0]);
            for (int i = 0;; i = 1 - i) {
                KirjoitaLista(kansio, Listamoodit[0], listat[i]);
                if (putki[1] >= 0) { // writing now: the kill may come
                    (void)!write(putki[1], "k", 1);
                    close(putki[1]);
                    putki[1] = -1;
                }
            }
        }
        close(putki[1]);
        // A child that dies before it writes ends the pipe, and one that hangs meets the ceiling.
        pollfd odotus{putki[0], POLLIN, 0};
        char merkki = 0;
        const bool kirjoitti = poll(&odotus, 1, testi::AikarajaMs()) == 1 && read(putki[0], &merkki, 1) == 1;
        close(putki[0]);
        if (!kirjoitti) {
            kill(lapsi, SIGKILL);
            waitpid(lapsi, nullptr, 0);
            FAIL() << "kill " << kerta << ": the writer never finished its first list";
        }
        usleep(static_cast<useconds_t>(viive(satunnainen)));
        kill(lapsi, SIGKILL);
        int tila = 0;
        ASSERT_EQ(waitpid(lapsi, &tila, 0), lapsi);

        KorjaaTallenteet(kansio);
        ASSERT_EQ(Tiedostot(), std::vector<std::string>{"Topten.dat"}) << "kill " << kerta;
        const LuettuLista luettu = LueLista(kansio, Listamoodit[0]);
        ASSERT_TRUE(luettu.ehjä) << "kill " << kerta;
        ASSERT_TRUE(luettu.lista == listat[0] || luettu.lista == listat[1]) << "kill " << kerta;
    }
}

} // namespace
} // namespace torpi
