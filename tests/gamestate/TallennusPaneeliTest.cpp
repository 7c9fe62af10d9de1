// The save panel's rules: the names a save may take, saving over an old game, a failed save,
// opening by a picked name, deleting, and the last game offered at start-up.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "game/Avaus.h"
#include "gamestate/Tallennenimi.h"
#include "gamestate/Tallennus.h"
#include "gamestate/TallennusTestitila.h"

namespace torpi {
namespace {

namespace fs = std::filesystem;
using testi::LueKokonaan;

TEST(Tallennenimi, ANameIsOneToElevenLettersDigitsBlanksDashesOrUnderscores)
{
    struct Tapaus {
        const char* nimi;
        bool kelpaa;
    };
    const Tapaus tapaukset[] = {
        {"a", true},
        {"Autosave", true},
        {"Äijän tila", true},
        {"ÅÄÖåäö-_ 09", true},   // eleven
        {"kaksitoista", true},  // eleven
        {"kaksitoista1", false}, // twelve
        {"", false},
        {" alku", false},
        {"loppu ", false},
        {"../x", false},
        {"a/b", false},
        {"a\\b", false},
        {"a.b", false},
        {"..", false},
        {"a:b", false},
        {"tab\tx", false},
        {"é", false},
        {"☃", false},
        {"\xC3", false}, // a broken character
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(KelvollinenNimi(t.nimi), t.kelpaa) << t.nimi;
}

TEST(Tallennenimi, APickedFileLosesOnlyItsFinalSav)
{
    EXPECT_EQ(NimiTiedostosta("peli.sav"), "peli");
    EXPECT_EQ(NimiTiedostosta("a.b.sav"), "a.b");
    EXPECT_EQ(NimiTiedostosta("PELI.SAV"), "PELI");
    EXPECT_EQ(NimiTiedostosta(".sav"), "");
}

class TallennusPaneeli : public testi::RikasPaneeli {};

TEST_F(TallennusPaneeli, NamesThatCannotBeSavedAreRefusedWithANotice)
{
    struct Tapaus {
        const char* nimi;
        const char* huomautus;
    };
    const std::string merkit = "Tilanteen nimessä voi olla vain kirjaimia, numeroita, välilyöntejä sekä merkit - ja _. "
                               "Nimi ei saa alkaa eikä päättyä välilyöntiin.";
    const Tapaus tapaukset[] = {
        {"", "Olet tallentamassa ilman nimeä\n\nKirjoita tallennettavalle tilanteelle nimi tai valitse korvattava "
             "tilanne listalta."},
        {"kaksitoista1", "Tallennettava tiedostonimi on liian pitkä. Kirjoita lyhempi nimi"},
        {"../x", merkit.c_str()},
        {"a/b", merkit.c_str()},
        {" x", merkit.c_str()},
    };
    for (const Tapaus& t : tapaukset) {
        ui.kutsut.clear();
        EXPECT_FALSE(Tallenna(t.nimi)) << t.nimi;
        EXPECT_EQ(ui.kutsut, (std::vector<std::string>{"Ääni: klik", "Ääni: virhe", std::string("Viesti 0: ") + t.huomautus}))
            << t.nimi;
    }
    EXPECT_TRUE(Tiedostot().empty());
    EXPECT_FALSE(fs::exists(juuri / "x.sav"));
}

TEST_F(TallennusPaneeli, AnElevenCharacterNameIsSavedAndSaidSo)
{
    EXPECT_TRUE(Tallenna("Öljymäki 11"));
    EXPECT_EQ(ui.kutsut.back(), "Viesti 0: Tilanne tallennettu");
    EXPECT_TRUE(fs::exists(Data("Öljymäki 11.sav")));
}

TEST_F(TallennusPaneeli, SavingOverAnOldGameAsksFirst)
{
    ASSERT_TRUE(Tallenna("peli"));
    const std::string vanha = LueKokonaan(Data("peli.sav"));
    peli.m.Päivä = 20;

    ui.vastaukset = {"Ei"};
    ui.kutsut.clear();
    EXPECT_FALSE(Tallenna("peli"));
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{"Ääni: klik", "Ääni: klik",
                                                    "Viesti 1: Olet tallentamassa vanhan tilanteen päälle. Jatketaanko?"}));
    EXPECT_EQ(LueKokonaan(Data("peli.sav")), vanha);

    ui.vastaukset = {"Kyllä"};
    EXPECT_TRUE(Tallenna("peli"));
    EXPECT_EQ(ui.kutsut.back(), "Viesti 0: Tilanne tallennettu");
    EXPECT_NE(LueKokonaan(Data("peli.sav")), vanha);
}

// While it lives, the process can open no further file: what a folder without write
// permission is to everyone else, for the superuser too.
class EiUusiaTiedostoja {
public:
    EiUusiaTiedostoja()
    {
        getrlimit(RLIMIT_NOFILE, &ennen_);
        // The lowest free descriptor is the one the next open would get.
        const int vapaa = ::open("/dev/null", O_RDONLY);
        ::close(vapaa);
        rlimit raja = ennen_;
        raja.rlim_cur = static_cast<rlim_t>(vapaa);
        setrlimit(RLIMIT_NOFILE, &raja);
    }
    ~EiUusiaTiedostoja() { setrlimit(RLIMIT_NOFILE, &ennen_); }
    EiUusiaTiedostoja(const EiUusiaTiedostoja&) = delete;
    EiUusiaTiedostoja& operator=(const EiUusiaTiedostoja&) = delete;

private:
    rlimit ennen_{};
};

// A save that cannot be completed, however it fails, leaves the old pair byte for byte, no
// stray file, and says the save failed.
class EpäonnistuvaTallennus : public TallennusPaneeli {
protected:
    std::string vanhaSav, vanhaFxf;

    void SetUp() override
    {
        TallennusPaneeli::SetUp();
        ASSERT_TRUE(Tallenna("peli"));
        vanhaSav = LueKokonaan(Data("peli.sav"));
        vanhaFxf = LueKokonaan(Data("peli.fxf"));
        peli.m.Päivä = 20;
        peli.m.PelaajanNimi = "Toinen";
        ui.kutsut.clear();
    }

    // `eiTiedostoja`: the save runs where no file opens (for the superuser too).
    void TallennaJaTarkista(bool eiTiedostoja = false)
    {
        ui.vastaukset = {"Kyllä"};
        ui.vikaVastaukset = {true};
        bool tallennettu;
        {
            std::optional<EiUusiaTiedostoja> este;
            if (eiTiedostoja)
                este.emplace();
            tallennettu = Tallenna("peli");
        }
        EXPECT_FALSE(tallennettu);
        EXPECT_EQ(ui.Kutsut("VikaKysymys").size(), 1u);
        EXPECT_EQ(ui.kutsut.back(),
                  "Viesti 0: Tilanteen tallentaminen epäonnistui. Aiemmin tallennettu tilanne on ennallaan.");
        EXPECT_TRUE(ui.Kutsut("Viesti 0: Tilanne tallennettu").empty());
        EXPECT_EQ(LueKokonaan(Data("peli.sav")), vanhaSav);
        EXPECT_EQ(LueKokonaan(Data("peli.fxf")), vanhaFxf);
        EXPECT_EQ(LueKokonaan(Data("Savetus.dat")), "peli\r\n");
        EXPECT_EQ(Tiedostot(), (std::vector<std::string>{"Savetus.dat", "peli.fxf", "peli.sav"}));
    }
};

// The undefined-behaviour sanitizer checks the type of an object it has not met by writing
// the object's memory into a new pipe. With no descriptor left that pipe fails, and the
// sanitizer calls the error object being caught "invalid vptr" although it is whole.
bool TyyppitarkistusTarvitseeKuvaajia()
{
    return dlsym(RTLD_DEFAULT, "__ubsan_handle_dynamic_type_cache_miss") != nullptr;
}

TEST_F(EpäonnistuvaTallennus, AnUnwritableFolderKeepsTheOldPair)
{
    fs::permissions(juuri / "Data", fs::perms::owner_read | fs::perms::owner_exec);
    const bool kirjoittaaSilti = std::ofstream(Data("koe")).good(); // the superuser writes anyway
    if (kirjoittaaSilti)
        fs::remove(Data("koe"));
    if (kirjoittaaSilti && TyyppitarkistusTarvitseeKuvaajia())
        GTEST_SKIP() << "the superuser's save without descriptors cannot run under the vptr check";
    TallennaJaTarkista(kirjoittaaSilti);
}

TEST_F(EpäonnistuvaTallennus, AWriteThatStopsHalfwayKeepsTheOldPair)
{
    // Files may grow to a few hundred bytes only: the new saved game fails mid-write, for the
    // superuser as well.
    rlimit ennen{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &ennen), 0);
    const auto vanhaSignaali = std::signal(SIGXFSZ, SIG_IGN);
    rlimit pieni = ennen;
    pieni.rlim_cur = 500;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &pieni), 0);
    TallennaJaTarkista();
    setrlimit(RLIMIT_FSIZE, &ennen);
    std::signal(SIGXFSZ, vanhaSignaali);
}

TEST_F(EpäonnistuvaTallennus, AMissingDataFolderFailsTheSave)
{
    fs::remove_all(juuri / "Data");
    ui.vikaVastaukset = {true};
    EXPECT_FALSE(Tallenna("peli"));
    EXPECT_NE(ui.Kutsut("VikaKysymys")[0].find("vikanro.76"), std::string::npos);
    EXPECT_FALSE(fs::exists(juuri / "Data"));
}

TEST_F(TallennusPaneeli, OpeningTakesAPickedNameAndSetsTheSeason)
{
    ASSERT_TRUE(Tallenna("peli"));
    peli.m.Kuukausi = 6;
    peli.m.Päivä = 2;
    ui.kutsut.clear();
    peli.ik.Tilanne.Kohde = NimiTiedostosta("peli.sav");
    rnd.arvot = {0.5, 0.5, 0.5, 0.5, 0.5}; // one day's weather
    EXPECT_TRUE(PaneeliAvaa(peli));
    EXPECT_EQ(peli.m.Kuukausi, 11);
    EXPECT_EQ(peli.m.Päivä, 14);
    EXPECT_EQ(peli.m.Vuodenaika, "Talvi");
    EXPECT_EQ(peli.pää.Taustakuva, "\\Kuvat\\Talvi.jpg");
    EXPECT_EQ(rnd.nostot, 5);
    EXPECT_NE(peli.pää.SääKuva, -1);
    EXPECT_EQ(peli.m.VirheMäärä, 0);
    EXPECT_EQ(ui.kutsut.front(), "Ääni: klik");
    EXPECT_EQ(ui.kutsut.back(), "Viesti 0: Tilanne avattu onnistuneesti");
}

// The stable's button belongs to the opened game at once, whatever the game before it showed:
// there for a stable with mares, gone for a holding without either.
TEST_F(TallennusPaneeli, OpeningShowsTheStablesButtonOfTheOpenedGame)
{
    struct Tapaus {
        const char* nimi;
        Byte talli;
        Long tammoja;
        bool ennen;
        bool nappi;
    };
    const Tapaus tapaukset[] = {
        {"talli", 1, 2, false, true},
        {"ei tammoja", 1, 0, true, false},
        {"ei tallia", 0, 2, true, false},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        peli.m.RakennusKoko[LaitosKohta(Rakennuslaji::Hevostalli)] = t.talli;
        peli.m.EläinMäärät[Eläinlaji::Hevonen][Eläinluokka::Naaras] = t.tammoja;
        ASSERT_TRUE(Tallenna(t.nimi));
        peli.pää.Hepotalli = t.ennen;
        peli.ik.Tilanne.Kohde = t.nimi;
        rnd.arvot = {0.5, 0.5, 0.5, 0.5, 0.5}; // one day's weather
        ASSERT_TRUE(PaneeliAvaa(peli));
        EXPECT_EQ(peli.pää.Hepotalli, t.nappi);
    }
}

TEST_F(TallennusPaneeli, OpeningRefusesNamesItCannotOpen)
{
    testi::KirjoitaKokonaan(Data("a.b.sav"), "x");
    const Muuttujat ennen = peli.m;
    const std::string pisteet = "Ilmoitus Torpi: Olet käytänyt tilanteen nimessä pisteitä ja torpi ei saa nyt avattua "
                                "tilannetta. Poista virheellinen tiedosto ja tallenna tilanne uudestaan.";
    for (const char* nimi : {"a.b", "../peli", "eiole"}) {
        ui.kutsut.clear();
        peli.ik.Tilanne.Kohde = nimi;
        EXPECT_FALSE(PaneeliAvaa(peli)) << nimi;
        EXPECT_EQ(ui.kutsut, (std::vector<std::string>{"Ääni: klik", pisteet})) << nimi;
    }
    ui.kutsut.clear();
    peli.ik.Tilanne.Kohde = "";
    EXPECT_FALSE(PaneeliAvaa(peli));
    EXPECT_EQ(ui.kutsut.back(), "Viesti 0: Valitse ensin tilanne jonka avaat");
    EXPECT_TRUE(peli.m == ennen);
}

TEST_F(TallennusPaneeli, DeletingAsksNamingTheGameAndRemovesBothFiles)
{
    ASSERT_TRUE(Tallenna("peli"));
    ASSERT_TRUE(Tallenna("toinen"));

    peli.ik.Tilanne.Kohde = "peli";
    ui.kutsut.clear();
    ui.vastaukset = {"Ei"};
    EXPECT_FALSE(PaneeliPoista(peli));
    EXPECT_EQ(ui.kutsut.back(), "Viesti 1: Olet poistamassa tilanteen peli\n\nJatketaanko?");
    EXPECT_TRUE(fs::exists(Data("peli.sav")));

    ui.vastaukset = {"Kyllä"};
    EXPECT_TRUE(PaneeliPoista(peli));
    EXPECT_EQ(Tiedostot(), (std::vector<std::string>{"Savetus.dat", "toinen.fxf", "toinen.sav"}));
}

// Deleting the game the start screen would continue leaves it nothing to offer, as in a fresh
// program folder; deleting any other game, or answering "Ei", leaves the offer alone.
TEST_F(TallennusPaneeli, DeletingTheGameOfferedAtStartUpWithdrawsTheOffer)
{
    struct Tapaus {
        std::vector<std::string> tallennetut; // in this order, so the last is offered
        const char* poistettava;
        const char* vastaus;
        const char* tarjottu; // afterwards; "" for nothing
    };
    const Tapaus tapaukset[] = {
        {{"peli"}, "peli", "Kyllä", ""},
        {{"Äijän tila"}, "Äijän tila", "Kyllä", ""}, // the file holds single bytes
        {{"toinen", "peli"}, "peli", "Kyllä", ""},    // no older game takes its place
        {{"peli", "toinen"}, "peli", "Kyllä", "toinen"},
        {{"peli", "Peli"}, "peli", "Kyllä", "Peli"}, // another game
        {{"peli"}, "peli", "Ei", "peli"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(std::string(t.poistettava) + " after " + t.tallennetut.back() + ", " + t.vastaus);
        fs::remove_all(juuri / "Data");
        fs::create_directories(juuri / "Data");
        for (const std::string& nimi : t.tallennetut)
            ASSERT_TRUE(Tallenna(nimi));
        peli.ik.Tilanne.Kohde = t.poistettava;
        ui.vastaukset = {t.vastaus};
        EXPECT_EQ(PaneeliPoista(peli), std::string(t.vastaus) == "Kyllä");
        EXPECT_EQ(ViimeisinTallenne(peli.kansio), t.tarjottu);
        if (*t.tarjottu == '\0') // the file stays: without it the start screen would warn
            EXPECT_EQ(LueKokonaan(Data("Savetus.dat")), "\r\n");
    }
}

TEST_F(TallennusPaneeli, DeletingAPickedOddNameAsksToo)
{
    testi::KirjoitaKokonaan(Data("a.b.sav"), "x");
    testi::KirjoitaKokonaan(Data("a.b.fxf"), "y");
    testi::KirjoitaKokonaan(Data("a.sav"), "z");
    peli.ik.Tilanne.Kohde = NimiTiedostosta("a.b.sav");
    ui.vastaukset = {"Kyllä"};
    EXPECT_TRUE(PaneeliPoista(peli));
    EXPECT_EQ(ui.kutsut.back(), "Viesti 1: Olet poistamassa tilanteen a.b\n\nJatketaanko?");
    EXPECT_EQ(Tiedostot(), (std::vector<std::string>{"a.sav"}));
}

TEST_F(TallennusPaneeli, DeletingANameNoListedGameHasRemovesNothing)
{
    testi::KirjoitaKokonaan(juuri / "x.sav", "ulkona");
    testi::KirjoitaKokonaan(Data("peli.sav"), "p");
    const std::string eiLöydy = "Ilmoitus Torpi: Tilannetta ei löydetty Data/ kansiosta jostain kumman syystä. Peli "
                                "ohittaa vian itsestään. Vian jatkuessa ota yhteyytä tekijään.";
    for (const char* nimi : {"../x", "Peli", "eiole"}) {
        ui.kutsut.clear();
        peli.ik.Tilanne.Kohde = nimi;
        EXPECT_FALSE(PaneeliPoista(peli)) << nimi;
        EXPECT_EQ(ui.kutsut, (std::vector<std::string>{eiLöydy})) << nimi;
    }
    ui.kutsut.clear();
    peli.ik.Tilanne.Kohde = "";
    EXPECT_FALSE(PaneeliPoista(peli));
    EXPECT_TRUE(ui.kutsut.empty());
    EXPECT_TRUE(fs::exists(juuri / "x.sav"));
    EXPECT_TRUE(fs::exists(Data("peli.sav")));
}

TEST_F(TallennusPaneeli, TheListShowsTheSavedGamesSorted)
{
    for (const char* t : {"b.sav", "a.sav", "C.SAV", "muu.fxf", "Savetus.dat"})
        testi::KirjoitaKokonaan(Data(t), "x");
    fs::create_directory(Data("kansio.sav"));
    EXPECT_EQ(Tallenteet(peli.kansio), (std::vector<String>{"C.SAV", "a.sav", "b.sav"}));
}

TEST_F(TallennusPaneeli, TheLastGameIsOfferedOnlyUnderAValidName)
{
    EXPECT_EQ(ViimeisinTallenne(peli.kansio), std::nullopt);
    struct Tapaus {
        std::string sisältö;
        String nimi;
    };
    const Tapaus tapaukset[] = {
        {"Oma peli\r\n", "Oma peli"},
        {"\xC4ij\xE4\r\n", "Äijä"}, // the file holds single bytes
        {"", ""},
        {"..\\..\\x\r\n", ""},
        {"kaksitoista1\r\n", ""},
    };
    for (const Tapaus& t : tapaukset) {
        testi::KirjoitaKokonaan(Data("Savetus.dat"), t.sisältö);
        EXPECT_EQ(ViimeisinTallenne(peli.kansio), t.nimi) << t.sisältö;
    }
}

} // namespace
} // namespace torpi
