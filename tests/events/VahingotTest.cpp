/*
 * Tests the theft case 19, the fire case 20 and the animal activists' case 23, each via Aja with
 * scripted draws. Each case first passes a gate set by alarms, dogs, cash, building sizes or
 * animal counts. Draws then fix the stolen money and goods, the burnt building and its loss, or
 * the freed animals. Theft or fire insurance turns the loss into a payout appended to the window
 * text. Edge tests pin thresholds that do not trigger, the hundred-place cap on a cowshed fire,
 * and a theft larger than a Long.
 */
#include <gtest/gtest.h>

#include <limits>

#include "events/SattumaTesti.h"

namespace torpi {
namespace {

using testi::D;
using testi::Kuva;

class Varkaus : public testi::SattumaTesti {};

TEST_F(Varkaus, NeedsMoreThanEightThousand)
{
    // Exactly 8000 is not enough, and nothing is drawn.
    m.Raha = 8000;
    Aja(19, {});
    EXPECT_TRUE(Hiljaista());
}

TEST_F(Varkaus, AlarmsAndDogsTurnThievesAway)
{
    struct Tapaus {
        bool hälyttimet;
        Long koiria;
        double rulla;
        bool tulee;
    };
    // The thieves pass two times in three, in five with alarms, in ten with alarms and five dogs.
    const Tapaus tapaukset[] = {
        {false, 0, 0.66, true}, {false, 0, 0.67, false}, {true, 0, 0.39, true},
        {true, 0, 0.4, false},  {true, 5, 0.19, true},   {true, 5, 0.2, false},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.rulla);
        m.Raha = 10000;
        // Each row sets alarms and dogs afresh, so nothing carries over between rows.
        m.TarvikeOstettu[Tarvikelaji::Varashälyttimet] = t.hälyttimet;
        m.Työläiset[Ammatti::Vahtikoira] = t.koiria;
        ui.kutsut.clear();
        // A passing roll is followed by the theft's own draws and the picture.
        if (t.tulee)
            Aja(19, {t.rulla, 0.5, 0.5, D(0, 2)});
        else
            Aja(19, {t.rulla});
        // A theft with these draws takes 1001.
        EXPECT_EQ(m.Raha, t.tulee ? 8999 : 10000);
    }
}

TEST_F(Varkaus, WithoutThePolicyNothingComesBack)
{
    m.Raha = 10000;
    m.TuoteVarasto[Tuote::Vaate] = 10;
    // The base price is what a policy would pay for stolen clothes; here none is held.
    m.Perushinta[Tuote::Vaate] = 100;
    Aja(19, {0.0, 0.5, 0.9, 0.55, D(1, 2)});
    EXPECT_EQ(m.Raha, 10000 - 1001);
    EXPECT_EQ(m.TuoteVarasto[Tuote::Vaate], 5); // the clothes are lost all the same
    // D(1, 2) chooses the second picture, varkaita2.
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{
                             "Lista: Sinulla oli käynyt yöllä varkaita!!",
                             Kuva("varkaita2.jpg") + "Sinulla oli käynyt yönaikana varkaita.",
                             "Ääni: Kolina",
                         }));
}

TEST_F(Varkaus, ThePolicyPaysForMoneyAndGoods)
{
    m.Raha = 10000;
    peli.ik.Pankki.VakuutusVarkaus = 1;
    m.TuoteVarasto[Tuote::Vaate] = 10;
    m.TuoteVarasto[Tuote::Viini] = 4;
    m.Perushinta[Tuote::Vaate] = 101;
    m.Perushinta[Tuote::Viini] = 50;
    // Stolen 1001; Int(1001 × 1.5 × 0.2) = 300, 5 clothes at 1.3 × 101, 2 wines at 1.3 × 50.
    Aja(19, {0.0, 0.5, 0.2, 0.55, 0.5, D(0, 2)});
    EXPECT_EQ(m.TuoteVarasto[Tuote::Vaate], 5);
    EXPECT_EQ(m.TuoteVarasto[Tuote::Viini], 2);
    // 300 + 5 × 131.3 + 2 × 65 = 300 + 656.5 + 130 = 1086.5 comes back on top of the loss.
    EXPECT_FLOAT_EQ(m.Raha, 10000 - 1001 + 1086.5f);
    // D(0, 2) gives the first picture, and the payout is written with a decimal comma.
    EXPECT_EQ(Ikkuna(), Kuva("varkaita.jpg") + "Sinulla oli käynyt yönaikana varkaita.vakuutus korvasi sinulle 1086,5");
}

// A fifth of the most money a saved game holds is more than the Long the theft is counted in:
// the thieves carry off what it holds, and no error comes.
TEST_F(Varkaus, RichestHoldingLosesWhatTheCountHolds)
{
    // A fifth of this cash, 2e11, is more than the Long can hold.
    m.Raha = 1e12;
    m.TuoteVarasto[Tuote::Vaate] = 10;
    m.Perushinta[Tuote::Vaate] = 100;
    Aja(19, {0.0, 0.5, 0.9, 0.55, D(1, 2)});
    // The loss is the Long's maximum, subtracted in the cash's Single type.
    EXPECT_EQ(m.Raha, static_cast<Single>(1e12 - std::numeric_limits<Long>::max()));
    // No error question is raised.
    EXPECT_TRUE(ui.Kutsut("VikaKysymys").empty());
}

class Tulipalo : public testi::SattumaTesti {
protected:
    void SetUp() override
    {
        // Each building starts above its burning threshold.
        m.Raha = 0;
        m.NavetanKoko = 10;
        m.SiilonKoko = 160;
        m.VarastonKoko = 160;
    }
};

TEST_F(Tulipalo, FireAlarmsStopTwoFiresInThree)
{
    m.TarvikeOstettu[Tarvikelaji::Palohälyttimet] = true;
    Aja(20, {D(1, 3)});
    // With alarms, alarm rolls D(1, 3) and D(2, 3) end the fire after that single draw.
    Aja(20, {D(2, 3)});
    EXPECT_TRUE(Hiljaista());
}

TEST_F(Tulipalo, ABuildingAtItsThresholdDoesNotBurn)
{
    struct Tapaus {
        bool hälyttimet;
        int rakennus;
        Single navetta, siilo, varasto;
    };
    // Each row puts one building at its threshold: without alarms cowshed 9, silo 150 and store
    // 150; with alarms 14, 200 and 200.
    const Tapaus tapaukset[] = {
        {false, 0, 9, 160, 160}, {true, 0, 14, 160, 160},  {false, 1, 10, 150, 160},
        {true, 1, 10, 200, 160}, {false, 2, 10, 160, 150}, {true, 2, 10, 160, 200},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.rakennus);
        m.TarvikeOstettu[Tarvikelaji::Palohälyttimet] = t.hälyttimet;
        m.NavetanKoko = t.navetta;
        m.SiilonKoko = t.siilo;
        m.VarastonKoko = t.varasto;
        // With alarms, an alarm roll D(0, 3) comes first; then D(rakennus, 3) picks the building.
        if (t.hälyttimet)
            Aja(20, {D(0, 3), D(t.rakennus, 3), 0.0});
        else
            Aja(20, {D(t.rakennus, 3), 0.0});
        EXPECT_TRUE(Hiljaista());
        // The total size is unchanged, so nothing burned.
        EXPECT_EQ(m.NavetanKoko + m.SiilonKoko + m.VarastonKoko, t.navetta + t.siilo + t.varasto);
    }
}

TEST_F(Tulipalo, CowshedLosesPlacesNotAnimals)
{
    peli.ik.Pankki.VakuutusPalo = 1;
    m.EläinMäärät[Eläinlaji::Nauta][Eläinluokka::Naaras] = 9;
    // Int(10 / 4 × 0.99) + 1 = 3 places; Int(Rnd × 3000) = 10 for each.
    Aja(20, {D(0, 3), D(1, 2), 0.99, D(10, 3000)});
    EXPECT_EQ(m.NavetanKoko, 7);
    EXPECT_EQ(m.EläinMäärät[Eläinlaji::Nauta][Eläinluokka::Naaras], 9);
    // The payout is 3 places × 10 + 1000 = 1030.
    EXPECT_EQ(m.Raha, 1030);
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{
                             "Lista: Sinulla oli syttynyt tulipalo navetassasi!",
                             Kuva("tulipalo2.jpg") + "Navetassasi oli ollut tulipalo, jonka palomiehet kuitenkin "
                                                     "saivat sammutettua.vakuutus korvasi sinulle 1030",
                             "Ääni: Tuli",
                         }));

    // A large cowshed loses at most a hundred places.
    m.NavetanKoko = 1000;
    // Int(1000 / 4 × 0.999) + 1 = 250 places is capped at 100, each paid 2999.
    Aja(20, {D(0, 3), D(0, 2), 0.999, D(2999, 3000)});
    EXPECT_EQ(m.NavetanKoko, 900);
    EXPECT_EQ(m.Raha, 1030 + 2999 * 100 + 1000);
}

TEST_F(Tulipalo, SiloFireHalvesTheFodderWithinTheNewSize)
{
    m.TuoteVarasto[Tuote::Rehu] = 160;
    // (Int(60 / 50 × 0.2) + 1) × 50 = 50: the halved fodder fits the silo of 110.
    Aja(20, {D(1, 3), D(1, 2), 0.2, 0.0});
    // 160 − 50 = 110; the fodder halves to 80.
    EXPECT_EQ(m.SiilonKoko, 110);
    EXPECT_EQ(m.TuoteVarasto[Tuote::Rehu], 80);
    // The silo always shows the first picture, and without the policy no compensation text.
    EXPECT_EQ(Ikkuna(), Kuva("tulipalo.jpg") + "Siilosi syttyi tuleen, mutta ei vaurioitunut kokonaan.");

    m.SiilonKoko = 160;
    m.TuoteVarasto[Tuote::Rehu] = 160;
    // With 0.9, (Int(60 / 50 × 0.9) + 1) × 50 = 100, leaving a silo of 60.
    Aja(20, {D(1, 3), D(0, 2), 0.9, 0.0});
    EXPECT_EQ(m.SiilonKoko, 60);
    // The halved 80 does not fit the silo of 60, and the fodder ends at 30.
    EXPECT_EQ(m.TuoteVarasto[Tuote::Rehu], 30);
    // Without a policy, no money comes.
    EXPECT_EQ(m.Raha, 0);
}

TEST_F(Tulipalo, StoreFireHalvesEveryStockButFodder)
{
    m.TuoteVarasto[Tuote::Maito] = 7;
    m.TuoteVarasto[Tuote::Leipä] = 0.5f;
    m.TuoteVarasto[Tuote::Vilja] = 7.5f;
    m.TuoteVarasto[Tuote::Rehu] = 9;
    // The draws are the store, the first picture, the 0.0 loss roll and the fourth value of 2000.
    Aja(20, {D(2, 3), D(0, 2), 0.0, D(3, 2000)});
    // With a 0.0 roll the store loses 50 of 160.
    EXPECT_EQ(m.VarastonKoko, 110);
    // Milk 7 → 3, bread 0.5 → 0 and grain 7.5 → 4, while fodder stays at 9.
    EXPECT_EQ(m.TuoteVarasto[Tuote::Maito], 3);
    EXPECT_EQ(m.TuoteVarasto[Tuote::Leipä], 0);
    EXPECT_EQ(m.TuoteVarasto[Tuote::Vilja], 4);
    EXPECT_EQ(m.TuoteVarasto[Tuote::Rehu], 9);
    EXPECT_EQ(ui.lista.back(), "Varastosi oli syttynyt tuleen!");
}

class Aktivistit : public testi::SattumaTesti {};

TEST_F(Aktivistit, NeedAnimalsAndPassTheGuards)
{
    // With no animals the raid draws nothing.
    Aja(23, {});
    EXPECT_TRUE(Hiljaista());

    // One young horse is enough to draw the activists.
    m.EläinMäärät[Eläinlaji::Hevonen][Eläinluokka::Nuori] = 1;
    m.TarvikeOstettu[Tarvikelaji::Varashälyttimet] = true;
    Aja(23, {0.5}); // with alarms and no dogs one raid in two
    EXPECT_TRUE(Hiljaista());
    // A 0.49 roll lets the raid through.
    Aja(23, {0.49});
    EXPECT_EQ(ui.lista, std::vector<std::string>{"Aktivistit iskivät tilallesi!"});
}

TEST_F(Aktivistit, FreeAThirdOfEachKindAboveTwo)
{
    peli.ik.Pankki.VakuutusVarkaus = 1;
    m.EläinMäärät[Eläinlaji::Kettu][Eläinluokka::Naaras] = 3;
    m.EläinMäärät[Eläinlaji::Siipikarja][Eläinluokka::Naaras] = 2;
    m.EläinMäärät[Eläinlaji::Nauta][Eläinluokka::Naaras] = 30;
    // Vixens: one freed, Int(Rnd × 3000) = 7 → 507; hens: none; cows: Int(0.95 × 10) + 1 = 10
    // freed, 2 × 10 + 100 = 120.
    Aja(23, {0.0, 0.99, D(7, 3000), 0.95, D(2, 6000)});
    EXPECT_EQ(m.EläinMäärät[Eläinlaji::Kettu][Eläinluokka::Naaras], 2);
    EXPECT_EQ(m.EläinMäärät[Eläinlaji::Siipikarja][Eläinluokka::Naaras], 2);
    EXPECT_EQ(m.EläinMäärät[Eläinlaji::Nauta][Eläinluokka::Naaras], 20);
    // The two payouts, 507 for the vixen and 120 for the cows, sum to 627.
    EXPECT_EQ(m.Raha, 627);
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{
                             "Lista: Aktivistit iskivät tilallesi!",
                             Kuva("aktivisti.jpg") + "Eläinaktivistit iskivät tilallesi ja vapauttivat osan "
                                                     "eläimistäsi luontoon! vakuutus korvasi eläimistä 627",
                             "Ääni: Kolina",
                         }));
}

TEST_F(Aktivistit, ARaidThatFreesNothingStillShows)
{
    peli.ik.Pankki.VakuutusVarkaus = 1;
    m.EläinMäärät[Eläinlaji::Hevonen][Eläinluokka::Naaras] = 10;
    m.EläinMäärät[Eläinlaji::Lammas][Eläinluokka::Naaras] = 10;
    // Only the gate is drawn: with these herds nothing is freed, yet the window and the zero
    // payout still show.
    Aja(23, {0.0});
    EXPECT_EQ(Ikkuna(), Kuva("aktivisti.jpg") + "Eläinaktivistit iskivät tilallesi ja vapauttivat osan eläimistäsi "
                                                "luontoon! vakuutus korvasi eläimistä 0");
    EXPECT_EQ(m.Raha, 0);
}

} // namespace
} // namespace torpi
