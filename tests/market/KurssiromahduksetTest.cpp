/*
 * Checks the rate walk for products and land. Each product takes one draw in Kävely order, then
 * each of the four land types takes one draw, and each draw moves its rate by a rounded step. A
 * rate that reaches its threshold drops to 0, and before 1983 a fodder rate above 3 is pulled back
 * to 3. Floors reset rates that have fallen too low. When a held item crashes, the code adds a
 * list line and a newspaper event, and the event's text costs one more draw. Every draw is
 * scripted, and Aja fails if any scripted draw is left over, so each test's draw list must match
 * exactly the number of draws the code makes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Virhe.h"
#include "gamestate/Peli.h"
#include "market/Kurssiromahdukset.h"
#include "market/Perushinnat.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

using enum Tuote;

// The walk's draw order, and each product's (a, b): a draw of b / a leaves a rate where it is.
constexpr TuoteTaulu<Tuote> Kävely = Tuotteittain<Tuote>({
    Maito, Liha, Villa, Kananmuna, Turkki, Rehu, Puu, Lauta, Vihannes, Juusto,
    Vilja, Jauho, Lannoite, Vaate, Leipä, Makkara, Leivos, Marja, Viini, Hunaja,
});
// One product's step. A draw r moves the rate by r·a − b, so a draw of 0 takes b off, a draw near
// 1 adds a − b, and a draw of b / a leaves the rate unchanged.
struct Askel {
    int a, b;
};
constexpr TuoteTaulu<Askel> Askeleet = Tuotteittain<Askel>({
    {3, 1}, {5, 2}, {5, 2}, {3, 1}, {40, 19}, {5, 2}, {5, 2}, {5, 2}, {3, 1}, {3, 1},
    {6, 2}, {3, 1}, {3, 1}, {11, 5}, {13, 6}, {10, 4}, {13, 6}, {3, 1}, {6, 2}, {5, 2},
});

// The fixture sets difficulty 0 for the base prices and year 1985, so the fodder hold, which
// applies only before 1983, is off.
struct Kurssiromahdukset : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};

    Kurssiromahdukset()
    {
        peli.m.Vaikeustaso = 0;
        peli.m.Vuosi = 1985;
        MääritäPerushinnat(peli);
    }

    // Draws that leave every rate and adjustment where it stands, then `lisää` for the news.
    void Paikallaan(std::vector<double> lisää = {})
    {
        // The list is cleared first so that draws left from an earlier loop pass can't shift this
        // pass's order.
        rnd.arvot.clear();
        for (Tuote t : Kävely)
            rnd.arvot.push_back(static_cast<double>(static_cast<float>(Askeleet[t].b) / Askeleet[t].a));
        // These four land draws come after all the product draws. The first test shows that a draw
        // of 0.5 leaves every land rate where it is.
        for (int i = 0; i < 4; ++i)
            rnd.arvot.push_back(0.5);
        // Extra draws, such as the pick of the newspaper text, come after the land draws.
        rnd.arvot.insert(rnd.arvot.end(), lisää.begin(), lisää.end());
    }

    void Aja()
    {
        torpi::Kurssiromahdukset(peli);
        // Leftover draws mean the code made fewer draws than the test scripted.
        EXPECT_TRUE(rnd.arvot.empty()) << rnd.arvot.size() << " draws left";
    }
};

TEST_F(Kurssiromahdukset, EveryDrawAHalfMovesEachRateByItsMeanStep)
{
    // From 0: a half step rounds to the even 0; from 1 it rounds to 2; a whole step adds 1.
    const TuoteTaulu<int> nollasta = Tuotteittain<int>({0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0});
    // A half draw gives fur (40, 19) a step of 20 − 19 = 1, but gives milk (3, 1) a step of 0.5.
    // From 0, 0 + 0.5 rounds to the even 0; from 1, 1 + 0.5 rounds to 2. This shows that the new
    // rate is rounded, not the step on its own.
    for (int alku : {0, 1}) {
        SCOPED_TRACE(alku);
        for (Integer& k : peli.m.TuoteKurssi)
            k = static_cast<Integer>(alku);
        // The land rates have mixed signs, so the test checks that 0.5 is neutral on both sides of
        // zero.
        peli.m.MaanKurssi = {{300, -200, 100, -50}};
        // There is one draw per product plus one per land type.
        rnd.arvot.assign(Tuotteita + 4, 0.5);
        Aja();
        for (int t = 0; t < Tuotteita; ++t)
            EXPECT_EQ(peli.m.TuoteKurssi[t], alku == 0 ? nollasta[t] : 2) << TuoteNimi[t];
        EXPECT_EQ(peli.m.MaanKurssi, (Taulu<Long, 0, 3>{{300, -200, 100, -50}}));
    }
    // Nothing crashed and nothing was held, so no UI call was made.
    EXPECT_TRUE(ui.kutsut.empty());
}

TEST_F(Kurssiromahdukset, WalksInItsOwnOrderOverTheWholeRange)
{
    // The lowest draw takes b off, the highest (as near 1 as a Single gets) adds a − b.
    rnd.arvot.clear();
    // Even positions get the top draw and odd positions get 0. The land draws continue the same
    // alternation, so field and wasteland get the top draw and forest and pasture get the bottom
    // one.
    for (int i = 0; i < Tuotteita + 4; ++i)
        rnd.arvot.push_back(i % 2 ? 0.0 : 0.99999994);
    peli.m.TuoteKurssi[Turkki] = 50;
    Aja();
    for (int i = 0; i < Tuotteita; ++i) {
        const Tuote t = Kävely[i];
        // Odd positions in the walk got 0 and lose b; even positions gain a − b.
        const int odotus = (t == Turkki ? 50 : 0) + (i % 2 ? -Askeleet[t].b : Askeleet[t].a - Askeleet[t].b);
        EXPECT_EQ(peli.m.TuoteKurssi[t], odotus) << TuoteNimi[t];
    }
    // Pelto, Metsä, Joutomaa, Laidunmaa.
    EXPECT_EQ(peli.m.MaanKurssi[Maalaji::Pelto], 500);
    // From 0, the top draw lifts field by 500 and the bottom draw drops forest by 500. Wasteland
    // and pasture move half as far.
    EXPECT_EQ(peli.m.MaanKurssi[Maalaji::Metsä], -500);
    EXPECT_EQ(peli.m.MaanKurssi[Maalaji::Joutomaa], 250);
    EXPECT_EQ(peli.m.MaanKurssi[Maalaji::Laidunmaa], -250);
}

TEST_F(Kurssiromahdukset, ARateCrashesAtItsThresholdAndNotBelow)
{
    // Each product's crash threshold, in product-table order.
    const TuoteTaulu<int> kynnys =
        Tuotteittain<int>({6, 9, 10, 6, 151, 6, 16, 26, 13, 14, 13, 9, 6, 14, 21, 16, 19, 9, 14, 11});
    // The land thresholds, in Maalaji index order.
    const Taulu<Long, 0, 3> maaKynnys{{5001, 5001, 2501, 4001}};
    // With alle = 1, every rate sits one below its threshold and must stay there. With alle = 0,
    // every rate sits at its threshold and must fall to 0. Paikallaan keeps the walk from moving
    // anything first.
    for (int alle : {1, 0}) {
        SCOPED_TRACE(alle ? "one below" : "at the threshold");
        for (int t = 0; t < Tuotteita; ++t)
            peli.m.TuoteKurssi[t] = static_cast<Integer>(kynnys[t] - alle);
        for (int k = 0; k < 4; ++k)
            peli.m.MaanKurssi[k] = maaKynnys[k] - alle;
        Paikallaan();
        Aja();
        for (int t = 0; t < Tuotteita; ++t)
            EXPECT_EQ(peli.m.TuoteKurssi[t], alle ? kynnys[t] - 1 : 0) << TuoteNimi[t];
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(peli.m.MaanKurssi[k], alle ? maaKynnys[k] - 1 : 0) << MaaNimi[k];
    }
    // Nothing was held, so nothing made news.
    EXPECT_TRUE(ui.kutsut.empty());
}

TEST_F(Kurssiromahdukset, AJumpPastTheThresholdCrashesToo)
{
    // 140 is below fur's threshold of 151. Only a high draw carries it past, so the crash check
    // must come after the step, and a rate past the threshold crashes just as one at it does.
    peli.m.TuoteKurssi[Turkki] = 140;
    Paikallaan();
    // Index 4 is fur's position in Kävely.
    rnd.arvot[4] = 0.99; // 140 + 39.6 − 19 = 160.6
    Aja();
    EXPECT_EQ(peli.m.TuoteKurssi[Turkki], 0);
}

TEST_F(Kurssiromahdukset, FodderIsHeldAtThreeBefore1983)
{
    struct Tapaus {
        Integer vuosi, alku, odotus;
    };
    // In 1982, start values of 4 and 5 are pulled to 3, even though 5 is below fodder's crash
    // threshold of 6, while 2 stays. In 1983 the hold is off, so 5 stays and 6 crashes.
    const Tapaus tapaukset[] = {{1982, 4, 3}, {1982, 5, 3}, {1982, 2, 2}, {1983, 5, 5}, {1983, 6, 0}};
    for (const Tapaus& c : tapaukset) {
        // The trace label is year × 100 + start rate, for example 198205.
        SCOPED_TRACE(c.vuosi * 100 + c.alku);
        peli.m.Vuosi = c.vuosi;
        peli.m.TuoteKurssi[Rehu] = c.alku;
        Paikallaan();
        Aja();
        EXPECT_EQ(peli.m.TuoteKurssi[Rehu], c.odotus);
    }
}

TEST_F(Kurssiromahdukset, FloorsPullBackTooLowPrices)
{
    struct Tapaus {
        Tuote tuote;
        Integer kurssi, odotus;
    };
    // Base prices on "Helppo": Maito 5, Rehu 3, Lannoite 3.
    const Tapaus tapaukset[] = {
        {Turkki, -100, -100}, {Turkki, -101, 0}, {Vaate, -20, -20},  {Vaate, -21, 0},   {Leipä, -10, -10},
        {Leipä, -11, 0},      {Makkara, -6, -6}, {Makkara, -7, 0},   {Leivos, -7, -7},  {Leivos, -8, 0},
        {Maito, -5, -5},      {Maito, -6, 0},    {Lannoite, -3, -3}, {Lannoite, -4, 0}, {Rehu, -2, -2},
        {Rehu, -3, 1},        {Rehu, -4, 1},
    };
    // Each product is tested at its floor, where the rate stays, and one below, where the rate
    // goes to 0. Fodder is the exception: below its floor it is lifted to 1. For example, milk's
    // floor of −5 is minus its base of 5.
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(std::string(TuoteNimi[c.tuote]) + " " + std::to_string(c.kurssi));
        // Rates are not reset between cases. An earlier product left at its floor stays there,
        // because the draws hold it still.
        peli.m.TuoteKurssi[c.tuote] = c.kurssi;
        Paikallaan();
        Aja();
        EXPECT_EQ(peli.m.TuoteKurssi[c.tuote], c.odotus);
    }
    // Forest and field keep 8000, wasteland 4000, pasture 7000 a hectare.
    struct Maa {
        Maalaji laji;
        Long kurssi, odotus;
    };
    const Maa maat[] = {
        {Maalaji::Metsä, -2000, -2000},    {Maalaji::Metsä, -2001, 0},    {Maalaji::Pelto, -2001, 0},
        {Maalaji::Joutomaa, -1000, -1000}, {Maalaji::Joutomaa, -1001, 0}, {Maalaji::Laidunmaa, -1000, -1000},
        {Maalaji::Laidunmaa, -1001, 0},
    };
    // Land rates below their floor also go to 0, not to the floor.
    for (const Maa& c : maat) {
        SCOPED_TRACE(std::string(MaaNimi[c.laji]) + " " + std::to_string(c.kurssi));
        peli.m.MaanKurssi[c.laji] = c.kurssi;
        Paikallaan();
        Aja();
        EXPECT_EQ(peli.m.MaanKurssi[c.laji], c.odotus);
    }
    // Nothing was held, so even these resets make no news.
    EXPECT_TRUE(ui.kutsut.empty());
}

TEST_F(Kurssiromahdukset, OneNewsItemNamesTheLastHeldItemThatCrashed)
{
    struct Tapaus {
        const char* nimi;
        std::vector<Tuote> romahtavat;
        std::vector<Tuote> pidetyt;
        Single pelto;
        std::string uutinen; // "" for none
    };
    // The news names an item by a check order in which cheese comes after manure, even though
    // cheese draws first in the walk. Land is checked after products. Held fodder gives no news on
    // its own, but it doesn't stop milk from making news.
    const Tapaus tapaukset[] = {
        {"an unheld crash is silent", {Hunaja}, {}, 0, ""},
        {"held milk", {Maito}, {Maito}, 0, "Maidon"},
        // Honey is tested after milk but is not held: the news is about milk.
        {"held milk, unheld honey", {Maito, Hunaja}, {Maito}, 0, "Maidon"},
        {"held cheese after manure", {Lannoite, Juusto}, {Lannoite, Juusto}, 0, "Juuston"},
        {"fodder alone, even held", {Rehu}, {Rehu}, 0, ""},
        {"fodder with held milk", {Maito, Rehu}, {Maito, Rehu}, 0, "Maidon"},
        {"held field after products", {Maito}, {Maito}, 5, "Peltojen"},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        // The whole state is reset so that items crashed or held in one case don't carry into the
        // next.
        peli.m = {};
        peli.m.Vuosi = 1990;
        MääritäPerushinnat(peli);
        ui.kutsut.clear();
        for (Tuote t : c.romahtavat)
            peli.m.TuoteKurssi[t] = 30;
        for (Tuote t : c.pidetyt)
            peli.m.TuoteVarasto[t] = 1;
        peli.m.PeltoHa = c.pelto;
        if (c.pelto > 0)
            peli.m.MaanKurssi[Maalaji::Pelto] = 6000;
        // A case with news takes one more draw, 0.0, to pick the text, and a silent case takes
        // none. Aja's leftover check enforces both.
        Paikallaan(c.uutinen.empty() ? std::vector<double>{} : std::vector<double>{0.0});
        Aja();
        if (c.uutinen.empty()) {
            EXPECT_TRUE(ui.kutsut.empty());
            continue;
        }
        // The list line and the newspaper event name the same item, and the draw of 0.0 picks text
        // 1.
        EXPECT_EQ(ui.kutsut, (std::vector<std::string>{
                                 "Lista: " + c.uutinen + " kurssi romahti!",
                                 "Tapahtuma \\Kuvat\\sattumat\\lehti.jpg: " + KurssiUutinen(1, c.uutinen),
                             }));
    }
}

TEST_F(Kurssiromahdukset, TheNewsDrawPicksOneOfFiveTexts)
{
    const std::string maidon = "Maidon";
    const std::string tekstit[] = {
        "Pörssiromahdus! Maidon hinta romahti kerralla alas. Onko maaseudun tulevaisuus vaakalaudalla tuotannon "
        "suhteen?",
        "Maidon hinta romahti alas. Tämä oli jo ennalta odotettua liian korkean hinnan suhteen arvioivat "
        "asiantuntijat.",
        "Maidon kurssi romahti kerralla alas. Suuren hinnan jälkeen inflaatio nakersi Maidon hinnan suureen "
        "alamäkeen.",
        "Kurssit laskivat roimasti. Maidon hinta teki tänään roiman laskun pörssissä. Maatalous saattaa kärsiä "
        "tästä, mutta ostajat ovat tyytyväisiä.",
        "Suuri kurssiromahdus tänään. Maidon kurssi tipahti alas tänään iltapäivällä. Maatilanyrittäjät ovat "
        "huolissaan tulevaisuudestaan.",
    };
    // Each draw lies in a different fifth of [0, 1), and the texts come out in order 1 to 5.
    const double arvat[] = {0.0, 0.3, 0.5, 0.7, 0.99};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k + 1);
        ui.kutsut.clear();
        // Milk sits at its threshold of 6 and has stock, so it crashes with news.
        peli.m.TuoteKurssi[Maito] = 6;
        peli.m.TuoteVarasto[Maito] = 10;
        Paikallaan({arvat[k]});
        Aja();
        // ASSERT stops the test before the [1] index can run past a shorter call list.
        ASSERT_EQ(ui.kutsut.size(), 2u);
        EXPECT_EQ(ui.kutsut[1], "Tapahtuma \\Kuvat\\sattumat\\lehti.jpg: " + tekstit[k]);
    }
}

// A screen whose newspaper fails to show.
class RikkinäinenLehti : public testi::FakePelaaja {
public:
    // Every newspaper event throws a missing-file error.
    void Tapahtuma(const std::string&, const std::string&, bool) override { Heitä(virhe::EiTiedostoa); }
};

TEST_F(Kurssiromahdukset, AFailedNewspaperIsToldAndTheFloorsStillHold)
{
    RikkinäinenLehti lehti;
    // The error question is answered false. The test checks that it is asked exactly once.
    lehti.vikaVastaukset = {false};
    Peli p{lehti, rnd, Kansio{}};
    p.m.Vaikeustaso = 0;
    p.m.Vuosi = 1990;
    MääritäPerushinnat(p);
    p.m.TuoteKurssi[Maito] = 6;
    p.m.TuoteVarasto[Maito] = 10;
    // Fur is below its −100 floor, so the test shows that the floors still run after the newspaper
    // fails.
    p.m.TuoteKurssi[Turkki] = -150;
    Paikallaan({0.0});
    torpi::Kurssiromahdukset(p);
    EXPECT_EQ(p.m.TuoteKurssi[Maito], 0);
    EXPECT_EQ(p.m.TuoteKurssi[Turkki], 0);
    EXPECT_EQ(lehti.Kutsut("VikaKysymys").size(), 1u);
    // The list line was recorded before the newspaper failed.
    EXPECT_EQ(lehti.lista, std::vector<std::string>{"Maidon kurssi romahti!"});
}

} // namespace
} // namespace torpi
