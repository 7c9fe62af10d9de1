// Furs in summer: the season takes 5 off their price. At a rate low enough for that to take
// the price below nothing, a sale pays nothing and never charges the seller; by hand the
// season's term is never paid at all.
#include <gtest/gtest.h>

#include <string>

#include "gamestate/Peli.h"
#include "market/Automaattiasetukset.h"
#include "market/MyyAutomaattisesti.h"
#include "market/Perushinnat.h"
#include "market/Tukkukauppa.h"
#include "market/Tuotepaneeli.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

using enum Tuote;

enum class Myynti { Kaikki, Puolet, Kirjanpitäjä };

struct Tapaus {
    Myynti myynti;
    Integer kurssi;
    Single yksikköhinta; // what a unit pays
};

void PrintTo(const Tapaus& t, std::ostream* os)
{
    const char* nimet[] = {"Myy", "Myy 1/2", "the accountant"};
    *os << nimet[static_cast<int>(t.myynti)] << " at the rate " << t.kurssi;
}

struct TurkisKesällä : ::testing::TestWithParam<Tapaus> {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
};

TEST_P(TurkisKesällä, TheSaleNeverChargesTheSeller)
{
    const Tapaus& t = GetParam();
    Muuttujat& m = peli.m;
    m.Vaikeustaso = 0;
    MääritäPerushinnat(peli);
    ASSERT_EQ(m.Perushinta[Turkki], 1500);
    m.Vuodenaika = "Kesä";
    m.TuoteKurssi[Turkki] = t.kurssi;
    m.TuoteVarasto[Turkki] = 10;
    m.Raha = 100;
    m.Liikevaihto = 10;

    Single myyty = 10;
    switch (t.myynti) {
    case Myynti::Kaikki: {
        Tuotevalinta v = ValitseTuote(peli, Turkki);
        ASSERT_TRUE(Myy(peli, v));
        break;
    }
    case Myynti::Puolet: {
        Tuotevalinta v = ValitseTuote(peli, Turkki);
        ASSERT_TRUE(MyyPuolet(peli, v));
        myyty = 5;
        break;
    }
    case Myynti::Kirjanpitäjä: {
        m.Työläiset[Ammatti::Kirjanpitäjä] = 1;
        tila::Automaattimyynti& rivi = peli.ik.Tuotteet.Rivi(Turkki);
        rivi.Value = 1;
        rivi.Tyyli = std::string(TyyliKaikki);
        MyyAutomaattisesti(peli);
        break;
    }
    }
    EXPECT_EQ(m.TuoteVarasto[Turkki], 10 - myyty);
    EXPECT_EQ(m.Raha, 100 + myyty * t.yksikköhinta);
    EXPECT_EQ(m.Liikevaihto, 10 + myyty * t.yksikköhinta);
    EXPECT_EQ(m.TuoteTulot[Turkki], myyty * t.yksikköhinta);
}

// Base 1500 on "Helppo". At −1498 the rate alone leaves 2 a unit and the season's −5 takes
// that below nothing; at −1490, 10 less 5 still pays.
INSTANTIATE_TEST_SUITE_P(Myynneittäin, TurkisKesällä,
                         ::testing::Values(Tapaus{Myynti::Kirjanpitäjä, -2000, 0}, Tapaus{Myynti::Kirjanpitäjä, -1498, 0},
                                           Tapaus{Myynti::Kirjanpitäjä, -1495, 0}, Tapaus{Myynti::Kirjanpitäjä, -1490, 5},
                                           Tapaus{Myynti::Kaikki, -2000, 0}, Tapaus{Myynti::Kaikki, -1498, 2},
                                           Tapaus{Myynti::Puolet, -2000, 0}, Tapaus{Myynti::Puolet, -1498, 2}));

} // namespace
} // namespace torpi
