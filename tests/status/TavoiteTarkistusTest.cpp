// The goals of "Miljoona" and "10 vuotta", told once a game.
#include <gtest/gtest.h>

#include <string>

#include "game/Nollaus.h"
#include "gamestate/Peli.h"
#include "status/TavoiteTarkistus.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

const std::string Miljoona = "Ilmoitus Torpi: Tavoitteesi oli kerätä miljoona ja olet päässyt tavoitteeseesi";

struct Tavoite_ : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    Muuttujat& m = peli.m;
};

struct Tavoiterivi {
    const char* tavoite;
    float raha, tili, laina;
    int vuosi;
    bool saavutettu;
};

TEST_F(Tavoite_, TavoitteenRajat)
{
    const Tavoiterivi rivit[] = {
        {"Miljoona", 900000, 150000, 50000, 1980, true}, // deposit counts, loan is taken off
        {"Miljoona", 999999, 0, 0, 1990, false},
        {"Miljoona", 1000000, 0, 1, 1980, false},
        {"10 vuotta", 0, 0, 0, 1989, false},
        {"10 vuotta", 0, 0, 0, 1990, true},
        {"Vapaa", 2000000, 0, 0, 1990, false},
    };
    for (const Tavoiterivi& r : rivit) {
        SCOPED_TRACE(std::string(r.tavoite) + " " + std::to_string(r.vuosi));
        m.Tavoite = r.tavoite;
        m.Raha = r.raha;
        m.Tili = r.tili;
        m.Laina = r.laina;
        m.Vuosi = static_cast<Integer>(r.vuosi);
        EXPECT_EQ(TavoiteSaavutettu(m), r.saavutettu);
    }
}

TEST_F(Tavoite_, ViestiKerranPeliäKohden)
{
    m.Tavoite = "Miljoona";
    m.Raha = 1000000;
    for (int päivä = 0; päivä < 3; ++päivä)
        TavoiteTarkistus(peli);
    EXPECT_EQ(ui.Kutsut("Ilmoitus"), std::vector<std::string>{Miljoona});

    // A fortune lost and made again brings neither the message nor the story back.
    m.Raha = 10;
    TavoiteTarkistus(peli);
    m.Raha = 1000000;
    TavoiteTarkistus(peli);
    EXPECT_EQ(ui.Kutsut("Ilmoitus").size(), 1u);

    // The game after it (the reset to a new game clears the record) announces its own goal.
    NollaaTilanne(peli);
    m.Tavoite = "Miljoona";
    m.Raha = 2000000;
    TavoiteTarkistus(peli);
    EXPECT_EQ(ui.Kutsut("Ilmoitus").size(), 2u);
}

} // namespace
} // namespace torpi
