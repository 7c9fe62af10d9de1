// The labour window's total and its two ratings.
#include <gtest/gtest.h>

#include <string>

#include "gamestate/Peli.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"
#include "workforce/Palkat.h"
#include "workforce/Tyovoimalukemat.h"

namespace torpi {
namespace {

// Each test gets a fresh game built on a fake player and a scripted random source; m is that
// game's variables and l the readout that Lasketyöläiset, Stressilasku and Motilasku fill in.
struct Työvoimaluvut : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    Muuttujat& m = peli.m;
    Työvoimalukemat l;

    void SetUp() override
    {
        // Every wage starts at its kind's base, so a case that moves no wage leaves the motivation
        // where it begins.
        AsetaPerusPalkat(peli);
        for (int a = 0; a < 17; ++a)
            m.Palkka[a] = PerusPalkkaAmmatille(static_cast<Ammatti>(a));
        // One siivooja keeps the staff above zero so the ratings have someone to rate; the last
        // test clears him to see them go blank.
        m.Työläiset[Ammatti::Siivooja] = 1;
    }
};

TEST_F(Työvoimaluvut, KokonaismääräLasketaanLeveästi)
{
    // With the siivooja the total is 30000 + 5000 + 1 = 35001, past the largest 16-bit signed
    // value, so the sum has to be kept in a wider type to read right.
    m.Työläiset[Ammatti::Metsuri] = 30000;
    m.Työläiset[Ammatti::Siementäjä] = 5000;
    Lasketyöläiset(peli, l);
    EXPECT_EQ(l.Työläisiä, "35001");
}

TEST_F(Työvoimaluvut, StressiYlitöidenMukaan)
{
    // n counts the kinds without overtime, the four that cannot have it included.
    const Ammatti ylityölliset[] = {
        Ammatti::Puutarhuri, Ammatti::Leipuri,     Ammatti::Teurastaja, Ammatti::Metsuri,      Ammatti::Kirvesmies,
        Ammatti::Ompelija,   Ammatti::Meijerityöntekijä, Ammatti::Siivooja, Ammatti::Mylläri, Ammatti::Tallimestari,
        Ammatti::Viinimestari, Ammatti::Mehiläishoitaja, Ammatti::Varastotyöntekijä,
    };
    const struct {
        int päällä;
        const char* teksti;
    } tapaukset[] = {
        {0, "Rento meininki"}, {4, "Rento meininki"}, {5, "Ei stressiä"}, {8, "Ei stressiä"},
        {9, "Lievä stressi"},  {11, "Lievä stressi"}, {12, "Burnout!"},  {13, "Burnout!"},
    };
    Lasketyöläiset(peli, l);
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.päällä);
        // Cleared for each case, so the number of kinds on overtime is exactly päällä and nothing
        // carries over from the case before.
        m.YlityöPäällä = {};
        for (int i = 0; i < t.päällä; ++i)
            m.YlityöPäällä[ylityölliset[i]] = true;
        Stressilasku(peli, l);
        EXPECT_EQ(l.Stres, t.teksti);
    }
}

TEST_F(Työvoimaluvut, MotivaatioKeskiarvonMukaan)
{
    // Eight kinds above or below their base by the same amount: the sum over 15, rounded.
    const Ammatti kahdeksan[] = {Ammatti::Puutarhuri, Ammatti::Leipuri,  Ammatti::Teurastaja, Ammatti::Metsuri,
                                 Ammatti::Kirvesmies, Ammatti::Ompelija, Ammatti::Siivooja,   Ammatti::Mylläri};
    const struct {
        int ero;  // each kind's motivation
        const char* teksti;
    } tapaukset[] = {
        {0, "Normaali"}, {-1, "Normaali"}, {3, "Hyvä"}, {8, "Hyvä"}, {9, "Todella hyvä"},
        {-4, "Normaali"}, {-5, "Huono"}, {-10, "Huono"}, {-11, "Surkea!"},
    };
    Lasketyöläiset(peli, l);
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.ero);
        for (Ammatti a : kahdeksan)
            m.Palkka[a] = static_cast<Integer>(PerusPalkkaAmmatille(a) + 1000 * t.ero);
        Motilasku(peli, l);
        EXPECT_EQ(l.Moti, t.teksti);
    }
}

TEST_F(Työvoimaluvut, IlmanTyöntekijöitäArviotTyhjenevät)
{
    // This removes the siivooja as well; with no one at all the total reads 0 and both ratings are
    // empty strings.
    m.Työläiset = {};
    Lasketyöläiset(peli, l);
    EXPECT_EQ(l.Työläisiä, "0");
    Motilasku(peli, l);
    Stressilasku(peli, l);
    EXPECT_EQ(l.Moti, "");
    EXPECT_EQ(l.Stres, "");
}

} // namespace
} // namespace torpi
