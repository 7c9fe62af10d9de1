// The seams every rule uses: the random helpers and the guarded-routine convention,
// driven by the scripted random source and the scripted player.
#include <gtest/gtest.h>

#include "gamestate/Peli.h"
#include "gamestate/Vikailmoitus.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

// Arvo floors the scripted value times n, taking values in order: 0.999 * 3 = 2.997 gives 2, and
// 0.5 * 3 gives 1. Arvo1 adds one, so the same values give 1 to 3.
TEST(Satunnainen, ArvoOnLattiaJaArvo1AlkaaYhdestä)
{
    testi::SkriptiSatunnainen rnd{0.0, 0.999, 0.5, 0.0, 0.999};
    EXPECT_EQ(Arvo(rnd, 3), 0);
    EXPECT_EQ(Arvo(rnd, 3), 2);
    EXPECT_EQ(Arvo(rnd, 3), 1);
    EXPECT_EQ(Arvo1(rnd, 3), 1);
    EXPECT_EQ(Arvo1(rnd, 3), 3);
}

TEST(Satunnainen, PeliSarjaOnSamaJokaKäynnistyksellä)
{
    // Two fresh sources give the same series, each value in [0, 1).
    PeliSatunnainen a, b;
    for (int i = 0; i < 1000; ++i) {
        const double x = a.Rnd();
        ASSERT_EQ(x, b.Rnd());
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
    }
}

// ajetut records which steps ran. The middle step raises Ylivuoto, so a 3 in ajetut shows the
// routine went on past it.
struct Vartio : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    std::vector<int> ajetut;

    bool Aja()
    {
        return Vartioitu(peli, "Testi paikka.",
                         {[&] { ajetut.push_back(1); }, [&] { Heitä(virhe::Ylivuoto); },
                          [&] { ajetut.push_back(3); }});
    }
};

TEST_F(Vartio, KylläJatkaaSeuraavastaAskeleesta)
{
    // A yes answer to the error question continues from the step after the failing one.
    ui.vikaVastaukset = {true};
    EXPECT_TRUE(Aja());
    EXPECT_EQ(ajetut, (std::vector<int>{1, 3}));
    ASSERT_EQ(ui.Kutsut("VikaKysymys").size(), 1u);
    EXPECT_NE(ui.kutsut.front().find("Ääni: virhe"), std::string::npos);
    EXPECT_NE(ui.Kutsut("VikaKysymys")[0].find("Vian paikka : Testi paikka."), std::string::npos);
    EXPECT_NE(ui.Kutsut("VikaKysymys")[0].find("vikanro.6"), std::string::npos);
    // Reaching the end clears the error count and the place.
    EXPECT_EQ(peli.m.VirheMäärä, 0); // the routine reached its end
    EXPECT_EQ(peli.m.VianPaikka, "");
}

TEST_F(Vartio, EiLopettaaRutiinin)
{
    // A no answer ends the routine at the failing step, leaving the error count at 1 and
    // VirheJatka false.
    ui.vikaVastaukset = {false};
    EXPECT_FALSE(Aja());
    EXPECT_EQ(ajetut, (std::vector<int>{1}));
    EXPECT_EQ(peli.m.VirheMäärä, 1);
    EXPECT_FALSE(peli.m.VirheJatka);
}

} // namespace
} // namespace torpi
