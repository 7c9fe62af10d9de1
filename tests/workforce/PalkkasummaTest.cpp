// The wage bill and the motivation values.
#include <gtest/gtest.h>

#include <string>

#include "gamestate/Peli.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"
#include "workforce/Palkat.h"
#include "workforce/Palkkasumma.h"

namespace torpi {
namespace {

// Checks the monthly wage bill and the work motivation computed from wages, with every kind
// starting at its base wage. LaskePalkkasumma fills PalkatYhteensä from workers times wages,
// depending on the season. LaskeMotivaatiot fills Työmotivaatio from how far a wage lies from its
// base. The tests set the Muuttujat fields directly and read the results back.
struct Palkkasumma : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    Muuttujat& m = peli.m;

    void SetUp() override
    {
        AsetaPerusPalkat(peli);
        for (int a = 0; a < 17; ++a)
            m.Palkka[a] = PerusPalkkaAmmatille(static_cast<Ammatti>(a));
    }
};

TEST_F(Palkkasumma, PuutarhuritJaMehiläishoitajatEivätTalvella)
{
    m.Työläiset[Ammatti::Puutarhuri] = 2;      // 8000
    m.Työläiset[Ammatti::Mehiläishoitaja] = 1; // 3000
    m.Työläiset[Ammatti::Metsuri] = 3;         // 21000
    m.Työläiset[Ammatti::Nahkuri] = 1;         // 100
    for (const char* kausi : {"Kevät", "Kesä", "Syksy", "Talvi"}) {
        SCOPED_TRACE(kausi);
        m.Vuodenaika = kausi;
        LaskePalkkasumma(peli);
        // Winter leaves out the two gardeners and the beekeeper: 32100 - 8000 - 3000 = 21100; the
        // worker count itself is kept.
        EXPECT_EQ(m.PalkatYhteensä, m.Vuodenaika == "Talvi" ? 21100 : 32100);
    }
    EXPECT_EQ(m.Työläiset[Ammatti::Puutarhuri], 2);

    m.Työläiset = {};
    LaskePalkkasumma(peli);
    EXPECT_EQ(m.PalkatYhteensä, 0);
}

TEST_F(Palkkasumma, TermitYli32BitinLasketaanKaikki)
{
    m.Vuodenaika = "Kesä";
    // Metsuri's product does not fit 32 bits, and Nahkuri's pushes the sum further past it.
    m.Työläiset[Ammatti::Tallimestari] = 300000;         // 6000 × 300000 = 1.8e9, added first
    m.Työläiset[Ammatti::Metsuri] = 400000;              // 2.8e9
    m.Palkka[Ammatti::Nahkuri] = 1000;
    m.Työläiset[Ammatti::Nahkuri] = 400000;              // 4e8
    m.Työläiset[Ammatti::Varastotyöntekijä] = 10;        // 40000, after all three
    LaskePalkkasumma(peli);
    // 1.8e9 + 2.8e9 + 4e8 + 40000 = 5000040000, compared as a float.
    EXPECT_EQ(m.PalkatYhteensä, 5000040000.0f);

    // 70 000 lumberjacks at the highest wage and a cleaner.
    m.Työläiset = {};
    m.Palkka[Ammatti::Metsuri] = 32000;
    m.Työläiset[Ammatti::Metsuri] = 70000;
    m.Työläiset[Ammatti::Siivooja] = 1;
    LaskePalkkasumma(peli);
    // 32000 × 70000 = 2240000000, past the largest 32-bit signed value, plus the cleaner's 3000.
    EXPECT_EQ(m.PalkatYhteensä, 2240003000.0f);
}

TEST_F(Palkkasumma, MotivaatioTuhannesosinaParilliseenPyöristäen)
{
    struct {
        int ero, motivaatio;
    } const rivit[] = {{499, 0}, {500, 0}, {501, 1}, {1500, 2}, {2500, 2}, {-500, 0}, {-1000, -1}, {0, 0}};
    for (const auto& r : rivit) {
        SCOPED_TRACE(r.ero);
        m.Palkka[Ammatti::Kirjanpitäjä] = static_cast<Integer>(3000 + r.ero);
        m.Palkka[Ammatti::Tallimestari] = static_cast<Integer>(6000 + r.ero); // its base is in slot 1
        m.Palkka[Ammatti::Nahkuri] = 5000;
        LaskeMotivaatiot(peli);
        EXPECT_EQ(m.Työmotivaatio[Ammatti::Kirjanpitäjä], r.motivaatio);
        EXPECT_EQ(m.Työmotivaatio[Ammatti::Tallimestari], r.motivaatio);
        // The tanner stays at 0 whatever its wage.
        EXPECT_EQ(m.Työmotivaatio[Ammatti::Nahkuri], 0);
    }
}

} // namespace
} // namespace torpi
