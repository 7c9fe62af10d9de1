/*
 * Tests case 44, a work accident, through a helper that builds the draw sequence: phrase, bill,
 * kind of worker, then one roll per kind examined. The checks cover several rules. An accident
 * needs an employee of the drawn kind, and motivation from a wage above the base lowers the
 * chance. Two kinds are skipped in winter. The bill, or the work insurance, shows in the list and
 * window texts.
 */
#include <gtest/gtest.h>

#include "events/SattumaTesti.h"

namespace torpi {
namespace {

using testi::D;
using testi::Kuva;

// The draws of an accident: phrase, bill, the kind k, then one roll per kind examined.
class Tapaturma : public testi::SattumaTesti {
protected:
    void SetUp() override
    {
        // Summer keeps every kind examined, so the default of 16 rolls is used.
        m.Vuodenaika = "Kesä";
        m.Raha = 10000;
        // Every kind paid its base wage: motivation 0.
    }

    // The draws give Int(Rnd × 9) + 1 = fraasi, Int(Rnd × 2000) + 100 = lasku and Int(Rnd × 15) +
    // 1 = k; kaikkiRullat fills each per-kind roll with one value.
    void Onnettomuus(int fraasi, int lasku, int k, double kaikkiRullat, int rullia = 16)
    {
        std::vector<double> arvot{D(fraasi - 1, 9), D(lasku - 100, 2000), D(k - 1, 15)};
        for (int i = 0; i < rullia; ++i)
            arvot.push_back(kaikkiRullat);
        rnd.arvot.assign(arvot.begin(), arvot.end());
        // The case runs with no free places.
        Sattuma s{peli, 44, 0};
        SuoritaSattuma(s);
        EXPECT_TRUE(rnd.arvot.empty());
    }
};

TEST_F(Tapaturma, AnUnmotivatedDogIsHurt)
{
    m.Työläiset[Ammatti::Vahtikoira] = 1;
    // At motivation 0, a 0.5 roll still hurts the dog; the 600 bill leaves 9400.
    Onnettomuus(1, 600, 9, 0.5);
    EXPECT_EQ(m.Raha, 9400);
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{
                             "Lista: Työtapaturma, jouduit korvaamaan 600",
                             Kuva("tapaturma.jpg") +
                                 "Koira oli loukannut työpaikalla itsensä, jouduit korvaamaan sairaalamaksuja 600",
                             "Ääni: Sairas",
                         }));

    ui.kutsut.clear();
    // With work insurance the cash stays at 9400 and phrase 9 gives the breakdown wording.
    peli.ik.Pankki.VakuutusTyö = 1;
    Onnettomuus(9, 600, 9, 0.5);
    EXPECT_EQ(m.Raha, 9400);
    EXPECT_EQ(ui.lista.back(), "Työtapaturma, vakuutus korvasi sairaalakulut.");
    EXPECT_EQ(Ikkuna(), Kuva("tapaturma.jpg") + "Koira romahti henkisesti työtehtävissä, vakuutus korvasi tapaturman.");
}

TEST_F(Tapaturma, MotivationLowersTheChance)
{
    // A wage 4000 above the base gives motivation 4: hurt only when Int(Rnd × 4) is 0.
    m.Työläiset[Ammatti::Metsuri] = 1;
    m.PerusPalkka[PerusPalkkaKohta(Ammatti::Metsuri)] = 7000;
    m.Palkka[Ammatti::Metsuri] = 11000;
    // 0.25 × 4 = 1 is not 0, so nobody is hurt; 0.24 × 4 = 0.96 truncates to 0.
    Onnettomuus(2, 100, 5, 0.25);
    EXPECT_TRUE(Hiljaista());
    Onnettomuus(2, 100, 5, 0.24);
    // The run has refreshed the lumberjack's motivation to 4.
    EXPECT_EQ(m.Työmotivaatio[Ammatti::Metsuri], 4);
    EXPECT_EQ(Ikkuna(), Kuva("tapaturma.jpg") +
                            "Metsuri loukkasi itsensä pahasti työpaikalla, jouduit korvaamaan sairaalamaksuja 100");
}

TEST_F(Tapaturma, NobodyOfTheDrawnKindNothingShows)
{
    m.Työläiset[Ammatti::Leipuri] = 3;
    // Even a 0.0 roll hurts nobody, since no one of kind 1 works here.
    Onnettomuus(3, 100, 1, 0.0);
    EXPECT_TRUE(Hiljaista());
    EXPECT_EQ(m.Raha, 10000);
}

TEST_F(Tapaturma, GardenersAndBeeKeepersRestInWinter)
{
    m.Vuodenaika = "Talvi";
    m.Työläiset[Ammatti::Puutarhuri] = 1;
    m.Työläiset[Ammatti::Mehiläishoitaja] = 1;
    // Only 14 rolls are made, since in winter two kinds are not examined.
    Onnettomuus(1, 100, 2, 0.0, 14);
    Onnettomuus(1, 100, 15, 0.0, 14);
    EXPECT_TRUE(Hiljaista());

    m.Työläiset[Ammatti::Viinimestari] = 1;
    // The wine master shares number 15 with the bee keeper and still works in winter.
    Onnettomuus(1, 100, 15, 0.0, 14);
    EXPECT_EQ(Ikkuna(), Kuva("tapaturma.jpg") +
                            "Viinimestari oli loukannut työpaikalla itsensä, jouduit korvaamaan sairaalamaksuja 100");
}

TEST_F(Tapaturma, TwoKindsOnOneNumberBringOneBill)
{
    m.Työläiset[Ammatti::Viinimestari] = 1;
    m.Työläiset[Ammatti::Mehiläishoitaja] = 1;
    // Both are hurt on the same number, yet one bill of 1500 is paid, 10000 → 8500, and the window
    // names the bee keeper.
    Onnettomuus(4, 1500, 15, 0.0);
    EXPECT_EQ(m.Raha, 8500);
    EXPECT_EQ(ui.lista, std::vector<std::string>{"Työtapaturma, jouduit korvaamaan 1500"});
    EXPECT_EQ(Ikkuna(), Kuva("tapaturma.jpg") +
                            "Mehiläishoitaja satutti itsensä vakavasti töissä, jouduit korvaamaan sairaalamaksuja 1500");
}

} // namespace
} // namespace torpi
