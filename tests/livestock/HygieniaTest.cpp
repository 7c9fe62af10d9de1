/*
 * Checks the herd hygiene figure and the cleaners' overtime charge on a game whose player and
 * random source are test doubles. Each table row rewrites every field the hygiene computation
 * reads on the one shared Peli, calls EläintenKunto and compares Hygienia. A separate case drives
 * the factor past an Integer and expects a notice and a clamped value. The last case calls
 * SiivoojienYlityö on its own and checks only the charge it adds.
 */
#include <gtest/gtest.h>

#include "gamestate/Peli.h"
#include "livestock/Hygienia.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

// Shorthand index for the cleaners' entries in the per-profession arrays.
constexpr Ammatti S = Ammatti::Siivooja;

// ui and rnd are declared before peli, so they are built before peli is constructed from them.
struct Hygieniatila : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};

    // n animals spread over species and classes, so every count is summed.
    void Eläimiä(long long n)
    {
        // Zeroing first keeps a previous row's herd from adding to this one.
        for (auto& laji : peli.m.EläinMäärät)
            for (Long& k : laji)
                k = 0;
        // Species cycles fastest and class every six. For n = 10, each of the six species gets one
        // in class 0, and species 0 to 3 get one more in class 1, ten in all.
        for (long long i = 0; i < n; ++i)
            ++peli.m.EläinMäärät[i % 6][(i / 6) % 4];
    }
};

struct Tapaus {
    const char* nimi;
    long long eläimiä;
    Byte vaikeus;
    Long siivoojia;
    Integer motivaatio;
    bool ylityö;
    bool syöttölinja;
    Integer hygienia;
};

// Several rows change one input from a base of 40 animals and one cleaner, so their difference
// from 50 shows that input's effect. The last row needs a total above 2147483647.
const Tapaus Tapaukset[] = {
    {"no animals", 0, 1, 0, 0, false, false, 100},
    {"five animals, room to spare", 5, 1, 0, 0, false, false, 50},
    {"five animals and the feeding line", 5, 1, 0, 0, false, true, 51},
    {"ten animals, no cleaners", 10, 1, 0, 0, false, false, 0},
    {"ten animals and the feeding line", 10, 1, 0, 0, false, true, 1},
    {"one cleaner for twenty", 20, 1, 1, 0, false, false, 100},
    {"one cleaner for forty", 40, 1, 1, 0, false, false, 50},
    {"overtime adds ten to the factor", 40, 1, 1, 0, true, false, 75},
    {"difficulty lowers the factor", 40, 2, 1, 0, false, false, 48},
    {"motivation raises it tenfold", 80, 1, 1, 1, false, false, 38},
    {"two cleaners for forty is held at 100", 40, 1, 2, 0, false, false, 100},
    {"one animal and four cleaners is held at 100", 1, 1, 4, 0, false, false, 100},
    {"a negative factor is held at 0", 11, 1, 1, -3, false, false, 0},
    {"a herd past a Long is still counted", 3'000'000'000LL, 0, 3000, 0, false, false, 6},
};

TEST_F(Hygieniatila, HygieneFollowsAnimalsCleanersAndDifficulty)
{
    for (const Tapaus& t : Tapaukset) {
        SCOPED_TRACE(t.nimi);
        // A herd too large for one Long cell is split. For 3000000000, 2147483647 goes to the
        // first species and 852516353 to the second.
        if (t.eläimiä > 0x7fffffffLL) {
            Eläimiä(0);
            peli.m.EläinMäärät[0][0] = 0x7fffffff;
            peli.m.EläinMäärät[1][0] = static_cast<Long>(t.eläimiä - 0x7fffffffLL);
        } else {
            Eläimiä(t.eläimiä);
        }
        peli.m.Vaikeustaso = t.vaikeus;
        peli.m.Työläiset[S] = t.siivoojia;
        peli.m.Työmotivaatio[S] = t.motivaatio;
        peli.m.YlityöPäällä[S] = t.ylityö;
        peli.m.TarvikeOstettu[Tarvikelaji::AutomaattinenSyöttölinjasto] = t.syöttölinja;
        // The wage is set and the charges are zeroed, so the later check proves hygiene charges
        // nothing even on overtime rows.
        peli.m.Palkka[S] = 6000;
        peli.m.Ylityökorvaukset = 0;
        EläintenKunto(peli);
        EXPECT_EQ(peli.m.Hygienia, t.hygienia);
        EXPECT_EQ(peli.m.Ylityökorvaukset, 0.0f) << "the hygiene computation charges nothing";
    }
    // No row, clamped ones included, may raise a notice.
    EXPECT_TRUE(ui.kutsut.empty());
}

TEST_F(Hygieniatila, AFactorPastAnIntegerIsToldAndHygieneKeepsItsValue)
{
    Eläimiä(20);
    peli.m.Työläiset[S] = 1;
    peli.m.Työmotivaatio[S] = 4000;
    peli.m.Hygienia = 130; // out of range from before: held within 0 to 100
    EläintenKunto(peli);
    EXPECT_EQ(peli.m.Hygienia, 100);
    EXPECT_EQ(ui.kutsut, std::vector<std::string>{"Ilmoitus Torpi: Vika hygienia tarkastuksessa"});
}

TEST_F(Hygieniatila, CleanersOvertimeIsOneDaysShareOfAWage)
{
    struct Päivä {
        const char* nimi;
        long long eläimiä;
        bool ylityö;
        bool viikonloppu;
        Single lisä;
    };
    // With a wage of 6000, a weekend day adds 200 and any other day 30. Without overtime or
    // without animals, nothing is added.
    const Päivä päivät[] = {
        {"weekend day", 20, true, true, 200},    {"other day", 20, true, false, 30},
        {"no overtime", 20, false, true, 0},     {"no animals", 0, true, true, 0},
    };
    for (const Päivä& p : päivät) {
        SCOPED_TRACE(p.nimi);
        Eläimiä(p.eläimiä);
        peli.m.Palkka[S] = 6000;
        peli.m.Työläiset[S] = 3; // the charge does not depend on how many
        peli.m.YlityöPäällä[S] = p.ylityö;
        peli.m.Viikonloppu = p.viikonloppu;
        // A nonzero start shows the charge is added to what is already owed, not assigned.
        peli.m.Ylityökorvaukset = 5;
        SiivoojienYlityö(peli);
        EXPECT_EQ(peli.m.Ylityökorvaukset, 5 + p.lisä);
    }
}

} // namespace
} // namespace torpi
