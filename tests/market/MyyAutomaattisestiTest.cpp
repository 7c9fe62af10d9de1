/*
 * Tests automatic selling. AutomaattiMäärä turns a stock, a style and a typed amount into a
 * quantity to sell. MyyAutomaattisesti sells each ticked product at its base price plus its rate
 * plus a season term and books the money. When the law is on, demand limits the sale. Sales also
 * feed the packing plant, and afterwards the code tops up the fodder silo from cash. Nothing
 * happens without an accountant. The fixture starts in spring with one accountant and a full silo
 * of 1000, so fodder buying stays idle unless a test lowers the stock.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Luvut.h"
#include "gamestate/Peli.h"
#include "market/Automaattiasetukset.h"
#include "market/MyyAutomaattisesti.h"
#include "market/Perushinnat.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

using enum Tuote;

TEST(AutomaattiMäärä, EachStyleTakesItsShareOfTheStock)
{
    struct Tapaus {
        double varasto;
        std::string_view tyyli;
        std::string_view määrä;
        double odotus;
    };
    // Half the stock is rounded half-to-even: 3 → 2 (from 1.5), 5 → 2 (from 2.5), 7 → 4 (from
    // 3.5), 2.5 → 1 (from 1.25). With the over-the-box style, 25.5 − 10 sells 15.5, yet 10.5 − 10
    // sells nothing.
    const Tapaus tapaukset[] = {
        {2.5, TyyliKaikki, "0", 2.5},
        {1, TyyliPuolet, "0", 0},
        {3, TyyliPuolet, "0", 2},
        {5, TyyliPuolet, "0", 2},
        {7, TyyliPuolet, "0", 4},
        {2.5, TyyliPuolet, "0", 1},
        {10.5, TyyliEnemmänKuin, "10", 0},
        {11, TyyliEnemmänKuin, "10", 1},
        {25.5, TyyliEnemmänKuin, "10", 15.5},
        {25.5, TyyliEnemmänKuin, " 10 ", 15.5},
        // A box keeps its leading digits; one that starts with none keeps nothing.
        {12, TyyliEnemmänKuin, "", 12},
        {12, TyyliEnemmänKuin, "abc", 12},
        {12, TyyliEnemmänKuin, "-5", 12},
        {12, TyyliEnemmänKuin, "2,5", 10},
        {12, TyyliEnemmänKuin, "3kg", 9},
        {12, TyyliEnemmänKuin, "99999999999", 0},
        // Nothing from a negative stock or an unknown style.
        {-4, TyyliKaikki, "0", 0},
        {-4, TyyliPuolet, "0", 0},
        {12, "Kaikki ", "0", 0},
    };
    // The box " 10 " reads as 10, "-5" reads as nothing, "2,5" reads as 2, and "99999999999"
    // leaves no sale. A style string that matches none of the constants sells nothing.
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(std::string(c.tyyli) + " '" + std::string(c.määrä) + "' " + std::to_string(c.varasto));
        EXPECT_EQ(AutomaattiMäärä(c.varasto, c.tyyli, c.määrä), c.odotus);
    }
}

struct MyyAutomaattisesti : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};

    MyyAutomaattisesti()
    {
        Muuttujat& m = peli.m;
        m.Vaikeustaso = 0;
        MääritäPerushinnat(peli);
        // An accountant must be present for any selling or buying.
        m.Työläiset[Ammatti::Kirjanpitäjä] = 1;
        m.Vuodenaika = "Kevät";
        m.SiilonKoko = 1000;
        m.TuoteVarasto[Rehu] = 1000;
    }

    void Rasti(Tuote t, std::string_view tyyli = TyyliKaikki, std::string määrä = "0")
    {
        // A Value of 1 marks the product's row as ticked.
        tila::Automaattimyynti& rivi = peli.ik.Tuotteet.Rivi(t);
        rivi.Value = 1;
        rivi.Tyyli = std::string(tyyli);
        rivi.Määrä = std::move(määrä);
    }

    void Aja() { torpi::MyyAutomaattisesti(peli); }
};

TEST_F(MyyAutomaattisesti, WithoutAnAccountantNothingChanges)
{
    peli.m.Työläiset[Ammatti::Kirjanpitäjä] = 0;
    peli.m.TuoteVarasto[Maito] = 100;
    peli.m.TuoteVarasto[Rehu] = 0;
    peli.m.Raha = 1000;
    Rasti(Maito);
    peli.ik.Tuotteet.OstaRehu().Value = 1;
    // The whole state is snapshotted, and the visible money readout must stay empty too.
    const Muuttujat ennen = peli.m;
    peli.pää.näkyvissä = true;
    Aja();
    EXPECT_EQ(peli.m, ennen);
    EXPECT_EQ(peli.pää.Rahaz, "");
}

TEST_F(MyyAutomaattisesti, ATickedProductIsPaidAndBooked)
{
    // The price is 7: base 5 + rate 2, and spring adds nothing to milk. 40 units give 280, which
    // is booked to cash, turnover and milk income.
    peli.m.TuoteVarasto[Maito] = 40;
    peli.m.TuoteKurssi[Maito] = 2;
    peli.m.TuoteVarasto[Liha] = 30; // not ticked
    peli.m.Raha = 100;
    peli.m.Liikevaihto = 10;
    Rasti(Maito);
    Aja();
    EXPECT_EQ(peli.m.TuoteVarasto[Maito], 0);
    EXPECT_EQ(peli.m.Raha, 100 + 40 * 7);
    EXPECT_EQ(peli.m.Liikevaihto, 10 + 40 * 7);
    EXPECT_EQ(peli.m.TuoteTulot[Maito], 40 * 7);
    EXPECT_EQ(peli.m.TuoteVarasto[Liha], 30);
    EXPECT_EQ(peli.m.TuoteTulot[Liha], 0);
    EXPECT_TRUE(ui.kutsut.empty()); // no sound, no message
}

// A rate as low as a saved game may bring: the stock goes for nothing, and the seller pays nothing.
TEST_F(MyyAutomaattisesti, ARateFarBelowTheBasePriceNeverChargesTheSeller)
{
    peli.m.TuoteVarasto[Maito] = 40;
    peli.m.TuoteKurssi[Maito] = -2000;
    peli.m.Raha = 100;
    peli.m.Liikevaihto = 10;
    Rasti(Maito);
    Aja();
    EXPECT_EQ(peli.m.TuoteVarasto[Maito], 0);
    EXPECT_EQ(peli.m.Raha, 100);
    EXPECT_EQ(peli.m.Liikevaihto, 10);
    EXPECT_EQ(peli.m.TuoteTulot[Maito], 0);
}

TEST_F(MyyAutomaattisesti, TheLawSellsAtMostTheRoundedDemandAndLowersItOnlyThen)
{
    struct Tapaus {
        Single varasto, kysyntä;
        Single myyty, kysyntäJälkeen, varastoJälkeen;
    };
    // The sale is the smaller of the stock and the demand rounded half-to-even (3.5 → 4). Demand
    // drops by the amount sold only when demand was the limit, which is why selling 5 against a
    // demand of 20 leaves 20.
    const Tapaus tapaukset[] = {
        {10, 3.4f, 3, 0.4f, 7},
        {10, 3.5f, 4, -0.5f, 6},
        {5, 20, 5, 20, 0},
        // A demand below 0 takes nothing and stays.
        {10, -3, 0, -3, 10},
        {10, -0.4f, 0, -0.4f, 10},
        // 10.5 capped at 10 leaves half a unit, which goes.
        {10.5f, 10, 10, 0, 0},
    };
    peli.m.KysyntäLaki = true;
    Rasti(Maito);
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(std::to_string(c.varasto) + " / " + std::to_string(c.kysyntä));
        peli.m.TuoteVarasto[Maito] = c.varasto;
        peli.m.TuoteKysyntä[Maito] = c.kysyntä;
        peli.m.TuoteTulot[Maito] = 0;
        Aja();
        // The unit price is 5: milk's base, rate 0 and no spring term.
        EXPECT_EQ(peli.m.TuoteTulot[Maito], c.myyty * 5);
        EXPECT_FLOAT_EQ(peli.m.TuoteKysyntä[Maito], c.kysyntäJälkeen);
        EXPECT_EQ(peli.m.TuoteVarasto[Maito], c.varastoJälkeen);
    }
}

TEST_F(MyyAutomaattisesti, WithoutTheLawTheDemandIsNeitherReadNorChanged)
{
    peli.m.TuoteVarasto[Maito] = 10;
    // Under the law, this negative demand would block the sale.
    peli.m.TuoteKysyntä[Maito] = -40;
    Rasti(Maito);
    Aja();
    EXPECT_EQ(peli.m.TuoteVarasto[Maito], 0);
    EXPECT_EQ(peli.m.TuoteKysyntä[Maito], -40);
}

TEST_F(MyyAutomaattisesti, TheSeasonsTermIsPaidButManureHasNone)
{
    struct Tapaus {
        Tuote tuote;
        const char* kausi;
        Single hinta;
    };
    // Base prices on "Helppo": Villa 5, Viini 30, Lauta 135, Turkki 1500, Lannoite 3, Maito 5.
    const Tapaus tapaukset[] = {
        {Villa, "Talvi", 7},    {Villa, "Kesä", 3},      {Villa, "Kevät", 5},      {Villa, "Syksy", 5},
        {Viini, "Kevät", 32},   {Viini, "Talvi", 29},    {Lauta, "Kesä", 140},     {Turkki, "Syksy", 1504},
        {Turkki, "Kesä", 1495}, {Lannoite, "Kevät", 3},  {Lannoite, "Kesä", 3},    {Maito, "Talvi", 5},
        {Villa, "talvi", 5},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(std::string(TuoteNimi[c.tuote]) + " " + c.kausi);
        // The rows are reset so that only this case's product is ticked. Season names are matched
        // exactly, so lowercase "talvi" gets no term. Milk gains nothing in winter, and manure has
        // no term in any season shown.
        peli.ik.Tuotteet = {};
        Rasti(c.tuote);
        peli.m.Vuodenaika = c.kausi;
        peli.m.TuoteVarasto[c.tuote] = 2;
        peli.m.TuoteTulot[c.tuote] = 0;
        Aja();
        EXPECT_EQ(peli.m.TuoteTulot[c.tuote], 2 * c.hinta);
    }
}

TEST_F(MyyAutomaattisesti, ThePackingPlantEarnsOnWhatWasPaidWhileBelowItsCapacity)
{
    struct Tapaus {
        const char* nimi;
        Byte taso;
        Long työntekijät;
        Single tuotto, määrä;
    };
    // Milk 50 × 5 = 250 and then wool 20 × 5 = 100; quality 0.1, count 990 of 1000.
    const Tapaus tapaukset[] = {
        {"plant and workers", 1, 2, 25, 1040},
        {"no warehouse worker", 1, 0, 0, 990},
        {"no plant", 0, 2, 0, 990},
    };
    // The plant earns quality × amount paid: 0.1 × 250 = 25 from milk, which also takes the count
    // from 990 to 1040. Wool is sold after the count has passed the capacity of 1000, so its 100
    // adds neither earnings nor units.
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        Muuttujat& m = peli.m;
        m.RakennusKoko[LaitosKohta(Rakennuslaji::Pakkaamo)] = c.taso;
        m.Työläiset[Ammatti::Varastotyöntekijä] = c.työntekijät;
        m.PakkaamoMäärä = 990;
        m.PakkaamoKapasiteetti = 1000;
        m.PakkaamoLaatu = 0.1f;
        m.PakkaamoTuotto = 0;
        m.TuoteVarasto[Maito] = 50;
        m.TuoteVarasto[Villa] = 20;
        Rasti(Maito);
        Rasti(Villa);
        Aja();
        EXPECT_FLOAT_EQ(m.PakkaamoTuotto, c.tuotto);
        EXPECT_EQ(m.PakkaamoMäärä, c.määrä);
        // Cash is 350 in every case, because the plant's earnings go to PakkaamoTuotto, not to
        // cash.
        EXPECT_EQ(m.Raha, 350);
        // Cash is reset so that the next case starts from 0 again.
        m.Raha = 0;
    }
}

TEST_F(MyyAutomaattisesti, TheFodderTopUpFillsTheSiloOrBuysWhatTheCashPaysFor)
{
    struct Tapaus {
        const char* nimi;
        Single raha, varasto;
        Single rahaJälkeen, varastoJälkeen;
    };
    // Room 100 at 5 a unit (base 3, rate 2).
    const Tapaus tapaukset[] = {
        {"cash fills it", 1000, 900, 500, 1000},
        {"cash exactly fills it", 500, 900, 0, 1000},
        {"cash buys 60", 300, 900, 0, 960},
        {"the change is kept", 303, 900, 3, 960},
        {"under one unit's price", 4, 900, 4, 900},
        {"half a coin", 0.5f, 900, 0.5f, 900},
        {"in debt", -50, 900, -50, 900},
        {"a full silo", 1000, 1000, 1000, 1000},
        {"an over-full silo", 1000, 1200, 1000, 1200},
    };
    peli.ik.Tuotteet.OstaRehu().Value = 1;
    // Fodder costs base 3 + rate 2 = 5 a unit, and the room is 1000 minus the stock. Only whole
    // units are bought: 303 buys 60 for 300 and keeps 3, and 4 buys nothing.
    peli.m.TuoteKurssi[Rehu] = 2;
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        Muuttujat& m = peli.m;
        m.Raha = c.raha;
        m.TuoteVarasto[Rehu] = c.varasto;
        m.Liikevaihto = 0;
        m.TuoteTulot[Rehu] = 0;
        Aja();
        EXPECT_EQ(m.Raha, c.rahaJälkeen);
        EXPECT_EQ(m.TuoteVarasto[Rehu], c.varastoJälkeen);
        // A purchase is booked as negative turnover and negative fodder income.
        EXPECT_EQ(m.Liikevaihto, c.rahaJälkeen - c.raha);
        EXPECT_EQ(m.TuoteTulot[Rehu], c.rahaJälkeen - c.raha);
    }
}

TEST_F(MyyAutomaattisesti, TheFodderRowsStyleIsNeverReadAndFodderNeverSold)
{
    tila::Automaattimyynti& rehu = peli.ik.Tuotteet.OstaRehu();
    rehu.Value = 1;
    // A halving style on the fodder row has no effect: the silo is full, and fodder is never sold.
    rehu.Tyyli = std::string(TyyliPuolet);
    peli.m.Raha = 0;
    Aja();
    EXPECT_EQ(peli.m.TuoteVarasto[Rehu], 1000);
    EXPECT_EQ(peli.m.Raha, 0);
}

TEST_F(MyyAutomaattisesti, TheReadoutsShowTheCashBetweenTheSalesAndThePurchase)
{
    peli.pää.näkyvissä = true;
    peli.m.Raha = 1000;
    peli.m.TuoteVarasto[Maito] = 10;
    peli.m.TuoteVarasto[Rehu] = 900;
    Rasti(Maito);
    peli.ik.Tuotteet.OstaRehu().Value = 1;
    Aja();
    // The readout shows 1000 + 10 × 5 = 1050, taken before the top-up spends 100 × 3 (fodder rate
    // 0).
    EXPECT_EQ(peli.pää.Rahaz, "1050");
    EXPECT_EQ(peli.m.Raha, 1050 - 100 * 3);
}

} // namespace
} // namespace torpi
