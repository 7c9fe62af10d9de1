/*
 * Drives the wholesale actions Myy, MyyPuolet and OstaTaiLahjoita against a Peli built on a fake
 * player and scripted random numbers, then checks the money, stock, demand and packing-plant
 * fields in peli.m. Each test first picks a product through ValitseTuote, and the Tuotevalinta it
 * returns carries the shown prices and totals into the action. A full sale or purchase then zeroes
 * those prices, so the same selection cannot act twice until the product is picked again. The fake
 * player records each sound, message and money-sign call as a string, and the tests compare those
 * lists to pin what the player hears and sees.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Luvut.h"
#include "gamestate/Maararajat.h"
#include "gamestate/Peli.h"
#include "market/Perushinnat.h"
#include "market/Tukkukauppa.h"
#include "market/Tuotepaneeli.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

using enum Tuote;

// Shared fixture: every test starts from base prices for difficulty 0, spring and a 1000-unit
// silo. Fields the cases change are set again in each loop or wiped with peli.m = {}.
struct Tukkukauppa : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    Tuotevalinta valinta;

    Tukkukauppa()
    {
        // The level is set before MääritäPerushinnat so that the base prices come out as the
        // figures below assume, for instance 5 for wool and 3 for fodder.
        peli.m.Vaikeustaso = 0;
        MääritäPerushinnat(peli);
        peli.m.Vuodenaika = "Kevät";
        // The fodder tests measure the room left against this size: a stock of 990 leaves 10 to
        // buy.
        peli.m.SiilonKoko = 1000;
    }

    // Clearing the log after the pick leaves only the calls made by the sale or purchase itself,
    // which the tests then compare in full.
    void Valitse(Tuote t)
    {
        valinta = ValitseTuote(peli, t);
        ui.kutsut.clear();
    }
};

TEST_F(Tukkukauppa, TheFullSaleSellsTheStockOrWhatTheDemandTakes)
{
    struct Tapaus {
        const char* nimi;
        bool laki;
        Single varasto, kysyntä;
        Single myyty, kysyntäJälkeen;
    };
    // Wool at 5 + 1 a unit.
    const Tapaus tapaukset[] = {
        {"law on, demand 2.5", true, 10, 2.5f, 2, 0.5f},
        {"law on, demand 3.5", true, 10, 3.5f, 4, -0.5f},
        {"law on, demand above the stock", true, 10, 40, 10, 30},
        {"law off, a fraction", false, 7.25f, 100, 7.25f, 92.75f},
        {"law off, no demand", false, 10, -5, 10, -15},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        // Wiping the whole state also wipes the base prices, so they are set again before the
        // case's own fields.
        peli.m = {};
        MääritäPerushinnat(peli);
        peli.m.KysyntäLaki = c.laki;
        peli.m.TuoteKurssi[Villa] = 1;
        peli.m.TuoteVarasto[Villa] = c.varasto;
        peli.m.TuoteKysyntä[Villa] = c.kysyntä;
        Valitse(Villa);
        ASSERT_TRUE(Myy(peli, valinta));
        // Each unit pays 5 base plus 1 rate. Since the reset left the cash at 0, selling 2 units
        // puts 12 into cash, turnover and wool income alike.
        const Single arvo = c.myyty * 6;
        EXPECT_FLOAT_EQ(peli.m.TuoteVarasto[Villa], c.varasto - c.myyty);
        EXPECT_FLOAT_EQ(peli.m.Raha, arvo);
        EXPECT_FLOAT_EQ(peli.m.Liikevaihto, arvo);
        EXPECT_FLOAT_EQ(peli.m.TuoteTulot[Villa], arvo);
        EXPECT_FLOAT_EQ(peli.m.TuoteKysyntä[Villa], c.kysyntäJälkeen);
        // After a full sale the selection still shows the remaining stock but no prices or demand,
        // so the next press acts on nothing.
        EXPECT_FLOAT_EQ(valinta.kpl, c.varasto - c.myyty);
        EXPECT_EQ(valinta.hinta, 0);
        EXPECT_EQ(valinta.yhinta, 0);
        EXPECT_EQ(valinta.yhthinta, 0);
        EXPECT_EQ(valinta.kysyntä, 0);
        // The sale plays the move sound first and then shows the new cash on the money sign.
        EXPECT_EQ(ui.kutsut, (std::vector<std::string>{"Ääni: siirto", "Rahakyltti näytä: " + Teksti(arvo)}));
    }
}

// In winter the panel adds the season's +2 to wool, showing 5 + 1 + 2 = 8 a unit and 80 for ten.
// The hand sale still pays 10 × 6 = 60.
TEST_F(Tukkukauppa, TheSeasonsTermIsShownButNotPaidByHand)
{
    peli.m.Vuodenaika = "Talvi";
    peli.m.TuoteKurssi[Villa] = 1;
    peli.m.TuoteVarasto[Villa] = 10;
    Valitse(Villa);
    EXPECT_EQ(valinta.yhinta, 8);
    EXPECT_EQ(valinta.yhthinta, 80);
    Myy(peli, valinta);
    EXPECT_EQ(peli.m.Raha, 60);
}

// Each case must return false and leave every field of peli.m equal to the copy taken after the
// pick. An empty stock is refused silently after the pick sound. With stock present, a demand of
// 0.6 or one below zero brings the error sound and the no-demand message, for the half sale as
// well as the full one.
TEST_F(Tukkukauppa, NothingToSellOrNoDemandChangesNothing)
{
    struct Tapaus {
        const char* nimi;
        bool laki;
        Single varasto, kysyntä;
        bool puolet;
        std::vector<std::string> kutsut;
    };
    const std::string ei = "Viesti 0: " + std::string(EiKysyntää);
    const Tapaus tapaukset[] = {
        {"no stock", true, 0, 50, false, {"Ääni: siirto"}},
        {"demand 0.6", true, 10, 0.6f, false, {"Ääni: siirto", "Ääni: virhe", ei}},
        {"half, demand 0.6", true, 10, 0.6f, true, {"Ääni: siirto", "Ääni: virhe", ei}},
        {"demand below 0", true, 10, -2, false, {"Ääni: siirto", "Ääni: virhe", ei}},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        peli.m.KysyntäLaki = c.laki;
        peli.m.TuoteVarasto[Maito] = c.varasto;
        peli.m.TuoteKysyntä[Maito] = c.kysyntä;
        Valitse(Maito);
        // The snapshot is taken after the pick, so only the sale's effect is compared, using
        // Muuttujat's == operator.
        const Muuttujat ennen = peli.m;
        EXPECT_FALSE(c.puolet ? MyyPuolet(peli, valinta) : Myy(peli, valinta));
        EXPECT_EQ(peli.m, ennen);
        EXPECT_EQ(ui.kutsut, c.kutsut);
    }
}

TEST_F(Tukkukauppa, AfterAFullSaleTheButtonsWaitForANewPick)
{
    peli.m.KysyntäLaki = true;
    peli.m.TuoteVarasto[Maito] = 10;
    peli.m.TuoteKysyntä[Maito] = 4;
    Valitse(Maito);
    // With the law on, a demand of 4 sells 4 of the 10 units and leaves 6.
    Myy(peli, valinta);
    EXPECT_EQ(peli.m.TuoteVarasto[Maito], 6);
    // The demand shows 0 now: a second full sale is told there is none; a half sale does nothing.
    ui.kutsut.clear();
    EXPECT_FALSE(Myy(peli, valinta));
    EXPECT_EQ(ui.Kutsut("Viesti").size(), 1u);
    // The half sale is checked only for its false result and the unchanged stock, not for any
    // message.
    EXPECT_FALSE(MyyPuolet(peli, valinta));
    EXPECT_EQ(peli.m.TuoteVarasto[Maito], 6);
}

// Milk is fixed at 4 + 1 = 5 a unit. The half sale sells whole units of half the stock: 7 gives 3,
// 7.5 gives 4 and 12 gives 6. A single unit gives 0 with the law off but 1 with it on, and with
// the law on a demand of 2.5 limits the sale to 2. Every case returns true, including those that
// sell nothing, such as an empty stock with negative demand.
TEST_F(Tukkukauppa, TheHalfSaleSellsWholeUnitsOfHalfTheStock)
{
    struct Tapaus {
        const char* nimi;
        bool laki;
        Single varasto, kysyntä;
        Single myyty;
    };
    const Tapaus tapaukset[] = {
        {"law off, 7", false, 7, 0, 3},
        {"law off, 7.5", false, 7.5f, 0, 4},
        {"law off, 12", false, 12, 0, 6},
        {"law off, a single unit", false, 1, 50, 0},
        {"law on, a single unit", true, 1, 50, 1},
        {"law on, demand below half", true, 12, 2.5f, 2},
        {"law on, demand above half", true, 12, 40, 6},
        {"law on, no stock, demand below 0", true, 0, -5, 0},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        peli.m = {};
        MääritäPerushinnat(peli);
        peli.m.KysyntäLaki = c.laki;
        // Setting the base price after MääritäPerushinnat fixes milk at 5 a unit, whatever the
        // table gave.
        peli.m.Perushinta[Maito] = 4;
        peli.m.TuoteKurssi[Maito] = 1;
        peli.m.TuoteVarasto[Maito] = c.varasto;
        peli.m.TuoteKysyntä[Maito] = c.kysyntä;
        Valitse(Maito);
        ASSERT_TRUE(MyyPuolet(peli, valinta));
        EXPECT_FLOAT_EQ(peli.m.TuoteVarasto[Maito], c.varasto - c.myyty);
        // The panel's total becomes the value of this half sale: 3 units give 15.
        EXPECT_EQ(valinta.yhthinta, c.myyty * 5);
        EXPECT_EQ(peli.m.Raha, c.myyty * 5);
        EXPECT_EQ(peli.m.Liikevaihto, c.myyty * 5);
        EXPECT_EQ(peli.m.TuoteTulot[Maito], c.myyty * 5);
        EXPECT_EQ(peli.m.PakkaamoMäärä, c.myyty);
        EXPECT_FLOAT_EQ(valinta.kpl, c.varasto - c.myyty);
        // The panel keeps its prices, so the button sells half of what is left next.
        EXPECT_EQ(valinta.yhinta, 5);
    }
}

// Milk sells at 6 a unit, shown as 300 for 50. With the plant at level 1 and a warehouse worker,
// the bonus is the amount paid times the quality 0.1, and the count grows by the units sold. With
// the law off all 50 sell, giving 300 × 0.1 = 30 and 990 + 50 = 1040. With the law on the demand
// of 20 sells, giving 12 and 1010. Without the plant or without the worker, neither value changes.
TEST_F(Tukkukauppa, ThePackingBonusIsOnWhatWasPaidAndNeedsThePlant)
{
    struct Tapaus {
        const char* nimi;
        bool laki;
        Byte taso;
        Long työntekijät;
        Single tuotto, määrä;
    };
    // 50 units of milk at 5 + 1 (shown at 300); count 990 of 1000, quality 0.1.
    const Tapaus tapaukset[] = {
        {"law off", false, 1, 1, 30, 1040},
        {"law on, demand 20", true, 1, 1, 12, 1010},
        {"no plant", false, 0, 1, 0, 990},
        {"no warehouse worker", false, 1, 0, 0, 990},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        // The reference keeps the state between cases, so each case sets every field the bonus
        // reads.
        Muuttujat& m = peli.m;
        m.KysyntäLaki = c.laki;
        m.RakennusKoko[LaitosKohta(Rakennuslaji::Pakkaamo)] = c.taso;
        m.Työläiset[Ammatti::Varastotyöntekijä] = c.työntekijät;
        m.PakkaamoMäärä = 990;
        m.PakkaamoKapasiteetti = 1000;
        m.PakkaamoLaatu = 0.1f;
        m.PakkaamoTuotto = 0;
        m.TuoteKurssi[Maito] = 1;
        m.TuoteVarasto[Maito] = 50;
        m.TuoteKysyntä[Maito] = 20;
        Valitse(Maito);
        EXPECT_EQ(valinta.yhthinta, 300);
        Myy(peli, valinta);
        EXPECT_FLOAT_EQ(m.PakkaamoTuotto, c.tuotto);
        EXPECT_EQ(m.PakkaamoMäärä, c.määrä);
    }
    // Past the capacity the next sale earns nothing.
    peli.m.RakennusKoko[LaitosKohta(Rakennuslaji::Pakkaamo)] = 1;
    peli.m.Työläiset[Ammatti::Varastotyöntekijä] = 1;
    peli.m.KysyntäLaki = false;
    peli.m.PakkaamoMäärä = 1040;
    peli.m.PakkaamoTuotto = 30;
    peli.m.TuoteVarasto[Maito] = 50;
    Valitse(Maito);
    Myy(peli, valinta);
    EXPECT_EQ(peli.m.PakkaamoTuotto, 30);
    EXPECT_EQ(peli.m.PakkaamoMäärä, 1040);

    // The month's bonus stops at the top a saved game holds.
    peli.m.PakkaamoMäärä = 0;
    // With quality 3 and a sale of 1e8 units added to a stored bonus already near the top, the
    // result must stop exactly at PakkaamonTuottoaEnintään.
    peli.m.PakkaamoLaatu = 3;
    peli.m.PakkaamoTuotto = 9.9e10f;
    peli.m.TuoteVarasto[Maito] = 1e8f;
    Valitse(Maito);
    Myy(peli, valinta);
    EXPECT_EQ(peli.m.PakkaamoTuotto, static_cast<Single>(PakkaamonTuottoaEnintään));
}

// Fodder sells at 4 whatever the demand. A full sale of 7 pays 28 and empties the stock. A half
// sale of 7 sells 3 for 12 and keeps 4; a half sale of 7.5 sells 4 for 16 and keeps 3.5. The panel
// then shows the silo room, 1000 less the stock, rounded half to even, so 996.5 shows as 996.
TEST_F(Tukkukauppa, FodderSalesPayTheShownPriceAndKeepTheUnsoldHalf)
{
    struct Tapaus {
        const char* nimi;
        bool puolet;
        Single varasto;
        Single raha, jäljellä;
        Single tila; // the room the panel shows afresh
    };
    // Fodder at 3 + 1.
    const Tapaus tapaukset[] = {
        {"all of 7", false, 7, 28, 0, 1000},
        {"half of 7", true, 7, 12, 4, 996},
        {"half of 7.5", true, 7.5f, 16, 3.5f, 996},
        {"all of a full silo", false, 1000, 4000, 0, 1000},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        peli.m.Raha = 0;
        peli.m.KysyntäLaki = true; // plays no part
        peli.m.TuoteKysyntä[Rehu] = 0;
        peli.m.TuoteKurssi[Rehu] = 1;
        peli.m.TuoteVarasto[Rehu] = c.varasto;
        Valitse(Rehu);
        ASSERT_TRUE(c.puolet ? MyyPuolet(peli, valinta) : Myy(peli, valinta));
        EXPECT_EQ(peli.m.Raha, c.raha);
        EXPECT_EQ(peli.m.TuoteVarasto[Rehu], c.jäljellä);
        // Fodder is shown afresh; after a full sale without its prices.
        EXPECT_TRUE(valinta.OnRehu());
        EXPECT_EQ(valinta.kpl, c.tila);
        EXPECT_EQ(valinta.yhinta, c.puolet ? 4 : 0);
        // Both move sounds are made by the sale call itself, because the pick's calls were cleared
        // before it.
        EXPECT_EQ(ui.Kutsut("Ääni"), (std::vector<std::string>{"Ääni: siirto", "Ääni: siirto"}));
    }
}

// An empty fodder stock refuses both sales. Buying then fills the silo and clears the selection's
// prices, so neither sale may touch the 500 units and the state stays identical.
TEST_F(Tukkukauppa, AFodderSaleWithoutAPriceOrFodderDoesNothing)
{
    peli.m.TuoteVarasto[Rehu] = 0;
    Valitse(Rehu);
    EXPECT_FALSE(Myy(peli, valinta));
    EXPECT_FALSE(MyyPuolet(peli, valinta));
    // After a purchase the panel shows fodder without its prices: the silo is not sold off.
    peli.m.TuoteVarasto[Rehu] = 500;
    peli.m.Raha = 100000;
    Valitse(Rehu);
    ASSERT_TRUE(OstaTaiLahjoita(peli, valinta));
    const Muuttujat ennen = peli.m;
    EXPECT_FALSE(Myy(peli, valinta));
    EXPECT_FALSE(MyyPuolet(peli, valinta));
    EXPECT_EQ(peli.m, ennen);
}

// Fodder costs 3 + 4 = 7 and the silo has room for 10. Cash of 70 or more fills it. Less cash buys
// whole units: 20 buys 2 for 14 and leaves 6. Under 7 buys nothing and shows the cash in a
// message.
TEST_F(Tukkukauppa, BuyingFodderFillsTheSiloOrBuysWhatTheCashPaysFor)
{
    struct Tapaus {
        const char* nimi;
        Single raha, varasto;
        Single rahaJälkeen, varastoJälkeen;
        std::string viesti; // "" for none
    };
    // Fodder at 7 (base 3, rate 4); silo 1000.
    const Tapaus tapaukset[] = {
        {"exactly the filling", 70, 990, 0, 1000, ""},
        {"more than enough", 100, 990, 30, 1000, ""},
        {"two units of ten", 20, 990, 6, 992, ""},
        {"one unit", 7, 990, 0, 991, ""},
        {"under a unit", 6, 990, 6, 990, "Rahatilanteesi on 6. Sinulla ei ole varaa"},
        {"in debt", -5, 990, -5, 990, "Rahatilanteesi on -5. Sinulla ei ole varaa"},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        Muuttujat& m = peli.m;
        m.TuoteKurssi[Rehu] = 4;
        m.TuoteVarasto[Rehu] = c.varasto;
        m.Raha = c.raha;
        m.Liikevaihto = 0;
        m.TuoteTulot[Rehu] = 0;
        Valitse(Rehu);
        EXPECT_EQ(OstaTaiLahjoita(peli, valinta), c.viesti.empty());
        EXPECT_EQ(m.Raha, c.rahaJälkeen);
        EXPECT_EQ(m.TuoteVarasto[Rehu], c.varastoJälkeen);
        // A purchase is booked as negative turnover and income: 100 cash spending 70 leaves both
        // at -70.
        EXPECT_EQ(m.Liikevaihto, c.rahaJälkeen - c.raha);
        EXPECT_EQ(m.TuoteTulot[Rehu], c.rahaJälkeen - c.raha);
        if (c.viesti.empty()) {
            EXPECT_EQ(valinta.yhthinta, 0);
            EXPECT_EQ(valinta.yhinta, 0);
            EXPECT_EQ(valinta.kpl, 10); // keeps what it showed
            // A second press waits for a new pick.
            ui.kutsut.clear();
            EXPECT_FALSE(OstaTaiLahjoita(peli, valinta));
            EXPECT_EQ(ui.kutsut, std::vector<std::string>{"Ääni: siirto"});
        } else {
            EXPECT_EQ(ui.Kutsut("Viesti"), std::vector<std::string>{"Viesti 0: " + c.viesti});
        }
    }
}

// A silo at or above its size shows no total, and a room of 0.1 counts as none too. The purchase
// returns false after the move sound, and the cash stays at 1000.
TEST_F(Tukkukauppa, AFullSiloBuysNothing)
{
    peli.m.Raha = 1000;
    for (Single varasto : {1000.0f, 999.9f, 1200.0f}) {
        SCOPED_TRACE(varasto);
        peli.m.TuoteVarasto[Rehu] = varasto;
        Valitse(Rehu);
        EXPECT_EQ(valinta.yhthinta, 0);
        EXPECT_FALSE(OstaTaiLahjoita(peli, valinta));
        EXPECT_EQ(ui.kutsut, std::vector<std::string>{"Ääni: siirto"});
        EXPECT_EQ(peli.m.Raha, 1000);
    }
}

// Donating 250 milk empties the stock and raises awareness from 1 by 2.5, while cash and demand
// are untouched. The selection keeps the product but shows 0 units, so the next donation returns
// false with no sound.
TEST_F(Tukkukauppa, DonatingGivesTheStockAwayForAwareness)
{
    peli.m.TuoteVarasto[Maito] = 250;
    peli.m.TuoteKysyntä[Maito] = 30;
    peli.m.Tunnettuus = 1;
    peli.m.Raha = 10;
    Valitse(Maito);
    ASSERT_TRUE(valinta.Lahjoitus());
    EXPECT_TRUE(OstaTaiLahjoita(peli, valinta));
    EXPECT_EQ(peli.m.TuoteVarasto[Maito], 0);
    EXPECT_FLOAT_EQ(peli.m.Tunnettuus, 3.5f);
    EXPECT_EQ(peli.m.Raha, 10);
    EXPECT_EQ(peli.m.TuoteKysyntä[Maito], 30);
    EXPECT_EQ(valinta.kpl, 0);
    EXPECT_EQ(valinta.tuote, Maito);
    // Nothing left to give: no sound, no change.
    ui.kutsut.clear();
    EXPECT_FALSE(OstaTaiLahjoita(peli, valinta));
    EXPECT_TRUE(ui.kutsut.empty());
}

// Fodder's selection is a purchase, never a donation. A default Tuotevalinta is neither, and
// buying with it returns false after only the move sound.
TEST_F(Tukkukauppa, FodderIsBoughtNeverDonatedAndNothingIsBoughtWithoutAPick)
{
    Valitse(Rehu);
    EXPECT_FALSE(valinta.Lahjoitus());
    Tuotevalinta tyhjä;
    EXPECT_FALSE(tyhjä.Lahjoitus());
    EXPECT_FALSE(OstaTaiLahjoita(peli, tyhjä));
    EXPECT_EQ(ui.kutsut, std::vector<std::string>{"Ääni: siirto"});
}

} // namespace
} // namespace torpi
