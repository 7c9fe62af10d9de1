// A save cut short at any instant leaves a game that opens: the pair standing, the new pair
// or the old one, put back on opening or at start, with nothing left beside it.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "game/Avaus.h"
#include "gamestate/Tallennenimi.h"
#include "gamestate/Tallennus.h"
#include "gamestate/TallennusKorjaus.h"
#include "gamestate/TallennusMuoto.h"
#include "gamestate/TallennusTestitila.h"

namespace torpi {
namespace {

namespace fs = std::filesystem;
using testi::KirjoitaKokonaan;

class Katkos : public testi::TallennusKansio {
protected:
    std::string vanhaSav, uusiSav;

    void SetUp() override
    {
        TallennusKansio::SetUp();
        testi::TäytäRikasTila(peli.m, peli.ik);
        peli.m.Päivä = 3;
        vanhaSav = KirjoitaTallenne(peli.m, peli.ik);
        peli.m.Päivä = 4;
        uusiSav = KirjoitaTallenne(peli.m, peli.ik);
    }

    // The day of the game that opens under "Peli" in a fresh game, 0 when none does.
    int AvattuPäivä() const
    {
        testi::FakePelaaja pelaaja;
        testi::SkriptiSatunnainen satunnainen;
        Peli p{pelaaja, satunnainen, Kansio{juuri}};
        p.ik.Tilanne.Kohde = "Peli";
        return AvaaTilanne(p) ? p.m.Päivä : 0;
    }
};

std::string Fxf(const std::string& sav)
{
    return Tarkiste(sav) + "\r\n";
}

// Each instant of a replacement of day 3 by day 4, as the files stand after it.
TEST_F(Katkos, EveryInstantOfAReplacementOpens)
{
    struct Tila {
        const char* nimi;
        int sav, fxf;               // main files: 3 or 4 for the game of that day, 0 missing
        int savUusi, fxfUusi;       // ".uusi": the new content, -1 for half of it
        int savVanha, fxfVanha;     // ".vanha"
        int päivä;                  // the game that opens
    };
    const Tila tilat[] = {
        {"writing the first new file", 3, 3, -1, 0, 0, 0, 3},
        {"both new files written", 3, 3, 4, 4, 0, 0, 3},
        {"the old ones kept aside", 3, 3, 4, 4, 3, 3, 3},
        {"the new game in, its check not yet", 4, 3, 0, 4, 3, 3, 4},
        {"both in, the old ones not yet gone", 4, 4, 0, 0, 3, 3, 4},
        // What an earlier writer left: the old pair moved aside, the new one half in place.
        {"moved aside, new game in", 4, 0, 0, 0, 3, 3, 3},
        {"moved aside, nothing in", 0, 3, 4, 4, 3, 0, 4},
    };
    const auto sisältö = [&](int päivä, bool fxf) -> std::optional<std::string> {
        if (päivä == 0)
            return std::nullopt;
        if (päivä == -1)
            return uusiSav.substr(0, uusiSav.size() / 2);
        const std::string& sav = päivä == 3 ? vanhaSav : uusiSav;
        return fxf ? Fxf(sav) : sav;
    };
    for (const Tila& t : tilat) {
        SCOPED_TRACE(t.nimi);
        fs::remove_all(juuri / "Data");
        fs::create_directories(juuri / "Data");
        const std::pair<const char*, int> tiedostot[] = {
            {"Peli.sav", t.sav},          {"Peli.fxf", t.fxf},          {"Peli.sav.uusi", t.savUusi},
            {"Peli.fxf.uusi", t.fxfUusi}, {"Peli.sav.vanha", t.savVanha}, {"Peli.fxf.vanha", t.fxfVanha},
        };
        for (const auto& [nimi, päivä] : tiedostot)
            if (const auto s = sisältö(päivä, std::string_view(nimi).find(".fxf") != std::string_view::npos))
                KirjoitaKokonaan(Data(nimi), *s);

        EXPECT_EQ(AvattuPäivä(), t.päivä);
        EXPECT_EQ(Tiedostot(), (std::vector<std::string>{"Peli.fxf", "Peli.sav"}));
    }
}

TEST_F(Katkos, AtStartEveryGameAndTheLastSaveNameAreMadeWhole)
{
    KirjoitaKokonaan(Data("Peli.sav"), uusiSav);
    KirjoitaKokonaan(Data("Peli.sav.vanha"), vanhaSav);
    KirjoitaKokonaan(Data("Peli.fxf.vanha"), Fxf(vanhaSav));
    KirjoitaKokonaan(Data("Toinen.sav"), vanhaSav);
    KirjoitaKokonaan(Data("Toinen.fxf"), Fxf(vanhaSav));
    KirjoitaKokonaan(Data("Toinen.sav.uusi"), "puoli");
    KirjoitaKokonaan(Data("Savetus.dat.vanha"), "Peli\r\n");
    KirjoitaKokonaan(Data("Savetus.dat.uusi"), "Toi");
    KorjaaTallenteet(peli.kansio);
    EXPECT_EQ(Tiedostot(),
              (std::vector<std::string>{"Peli.fxf", "Peli.sav", "Savetus.dat", "Toinen.fxf", "Toinen.sav"}));
    EXPECT_EQ(testi::LueKokonaan(Data("Peli.sav")), vanhaSav);
    EXPECT_EQ(testi::LueKokonaan(Data("Toinen.sav")), vanhaSav);
    EXPECT_EQ(ViimeisinTallenne(peli.kansio), String("Peli"));

    // A pair that cannot be made whole is left as it is for the reader to refuse.
    KirjoitaKokonaan(Data("Kolmas.sav"), uusiSav);
    KirjoitaKokonaan(Data("Kolmas.fxf.vanha"), Fxf(vanhaSav));
    KorjaaTallenteet(peli.kansio);
    EXPECT_TRUE(fs::exists(Data("Kolmas.fxf.vanha")));
    EXPECT_TRUE(fs::exists(Data("Kolmas.sav")));
}

// A child process saves two games in turn, without end, and is killed at a random instant;
// whatever it left must open as one of the two, with the last-save name in place.
TEST_F(Katkos, ASavingProcessKilledAtRandomInstantsAlwaysLeavesAGameThatOpens)
{
    peli.ik.Tilanne.Kohde = "Peli";
    peli.m.Päivä = 3;
    ASSERT_TRUE(TallennaTilanne(peli));

    std::mt19937 satunnainen(1405);
    std::uniform_int_distribution<int> viive(0, 3000); // microseconds
    constexpr int Kertoja = 200;
    const pid_t vanhempi = getpid();
    for (int kerta = 0; kerta < Kertoja; ++kerta) {
        const pid_t lapsi = fork();
        ASSERT_NE(lapsi, -1);
        if (lapsi == 0) {
            // A run killed between the fork and our kill must not leave a writer behind; the
            // parent may already be gone before the signal is asked for.
            if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != vanhempi)
                _exit(1);
            for (Byte päivä = 3;; päivä = päivä == 3 ? 4 : 3) {
                peli.m.Päivä = päivä;
                TallennaTilanne(peli);
            }
        }
        usleep(static_cast<useconds_t>(viive(satunnainen)));
        kill(lapsi, SIGKILL);
        int tila = 0;
        ASSERT_EQ(waitpid(lapsi, &tila, 0), lapsi);

        if (kerta % 2 == 0) // at start, or on opening itself
            KorjaaTallenteet(peli.kansio);
        const int päivä = AvattuPäivä();
        ASSERT_TRUE(päivä == 3 || päivä == 4) << "kill " << kerta << " left a game that does not open";
        ASSERT_EQ(ViimeisinTallenne(peli.kansio), String("Peli")) << "kill " << kerta;
        KorjaaTallenteet(peli.kansio); // the last-save name's own files
        ASSERT_EQ(Tiedostot(), (std::vector<std::string>{"Peli.fxf", "Peli.sav", "Savetus.dat"})) << "kill " << kerta;
    }
}

} // namespace
} // namespace torpi
