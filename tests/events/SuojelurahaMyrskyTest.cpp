/*
 * Covers case 51, a protection-money demand, case 52, a hunter shooting livestock, and case 53, a
 * storm, each run through the fixture's Aja with scripted draws. The demand comes only when cash
 * and the cowshed, silo and store sizes pass their limits. The player's scripted answer then leads
 * to paying, a threat, or a fire that makes draws of its own. The hunter tests check which kind is
 * shot and how many. The storm tests check the weather gate, building and stock losses, and the
 * fire-policy payout.
 */
#include <gtest/gtest.h>

#include "events/Keli.h"
#include "events/SattumaTesti.h"

namespace torpi {
namespace {

using testi::D;
using testi::Kuva;

class Suojeluraha : public testi::SattumaTesti {
protected:
    // Each size sits one unit above the value that turns the demand away; cash of 10000 also turns
    // it away.
    void SetUp() override
    {
        m.Raha = 20000;
        m.NavetanKoko = 16;
        m.SiilonKoko = 201;
        m.VarastonKoko = 201;
    }
    // The demand text appears both in the first window and in the question put to the player.
    const std::string vaatimus = "Sinun olisi syytä maksaa suojelurahoja jottei tilasi pala niin herkästi";
};

TEST_F(Suojeluraha, EveryLimitMustBePassed)
{
    // The unary plus turns each capture-less lambda into a plain function pointer, so the braced
    // list has a single element type.
    for (auto aseta : {+[](Muuttujat& m) { m.Raha = 10000; }, +[](Muuttujat& m) { m.NavetanKoko = 15; },
                       +[](Muuttujat& m) { m.SiilonKoko = 200; }, +[](Muuttujat& m) { m.VarastonKoko = 200; }}) {
        // SetUp runs again, so each lambda lowers just one limit on an otherwise passing record.
        SetUp();
        aseta(m);
        // No draws are scripted: a failed limit ends the case before it draws.
        Aja(51, {});
    }
    EXPECT_TRUE(Hiljaista());
}

TEST_F(Suojeluraha, Paying)
{
    // The scripted answer is returned by the fake player when the question is asked.
    ui.vastaukset = {"Kyllä"};
    // Round(2000 × 0.615) + 500.
    Aja(51, {D(0, 6), 0.615, D(1, 5)});
    // 1230 + 500 = 1730 leaves the cash only after the yes answer.
    EXPECT_EQ(m.Raha, 20000 - 1730);
    // Order: the demand window, the question with the amount, the list line, then the thank-you
    // window.
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{
                             Kuva("alamaailma.jpg") + vaatimus,
                             "Viesti 1: " + vaatimus + "\nMaksatko 1730 ?",
                             "Lista: Maksoit suojelurahaa 1730",
                             Kuva("alamaailma.jpg") + "Loistavaa. Voit nukkua yösi jälleen turvallisesti.",
                         }));
}

TEST_F(Suojeluraha, RefusingWithoutAFire)
{
    ui.vastaukset = {"Ei"};
    // After the refusal a D(1, 3) roll leaves it at a threat, where D(0, 3) in the next test
    // lights the fire.
    Aja(51, {D(0, 6), 0.0, D(1, 3), D(2, 5)});
    // A refusal takes no money.
    EXPECT_EQ(m.Raha, 20000);
    EXPECT_EQ(ui.lista, std::vector<std::string>{"Kieltäydyit suojelurahasta."});
    EXPECT_EQ(Ikkuna(), Kuva("alamaailma.jpg") + "Tulet vielä katumaan tätä!");
}

TEST_F(Suojeluraha, ARefusalCanTurnIntoTheFire)
{
    ui.vastaukset = {"Ei"};
    // The fire's own draws follow: the cowshed, its picture, the loss and the compensation.
    Aja(51, {D(0, 6), 0.0, D(0, 3), D(0, 3), D(0, 2), 0.0, 0.0});
    // The fire took one place from the cowshed of 16.
    EXPECT_EQ(m.NavetanKoko, 15);
    EXPECT_EQ(ui.lista, std::vector<std::string>{"Sinulla oli syttynyt tulipalo navetassasi!"});
    EXPECT_EQ(ui.kutsut.back(), "Ääni: Tuli");

    // With fire alarms the fire's own gate can stop it: the demand stays in the window.
    SetUp();
    ui.kutsut.clear();
    ui.lista.clear();
    ui.vastaukset = {"Ei"};
    // This adds the fire's alarm roll, D(2, 3). As the fire tests show, a nonzero alarm roll stops
    // the fire before any building is drawn.
    m.TarvikeOstettu[Tarvikelaji::Palohälyttimet] = true;
    Aja(51, {D(0, 6), 0.0, D(0, 3), D(2, 3)});
    EXPECT_TRUE(ui.lista.empty());
    // Ikkuna returns the last window, which is still the demand, since no fire window followed.
    EXPECT_EQ(Ikkuna(), Kuva("alamaailma.jpg") + vaatimus);
}

TEST_F(Suojeluraha, AnyOtherAnswerEndsIt)
{
    // An empty answer is neither yes nor no.
    ui.vastaukset = {""};
    // Only two draws are used, one fewer than a payment, so nothing follows the demand.
    Aja(51, {D(5, 6), 0.0});
    EXPECT_TRUE(ui.lista.empty());
    EXPECT_EQ(m.Raha, 20000);
}

class Metsästäjä : public testi::SattumaTesti {
protected:
    // The accessors return references so tests can set and read the counts in place.
    Long& Lehmät() { return m.EläinMäärät[Eläinlaji::Nauta][Eläinluokka::Naaras]; }
    Long& Tammat() { return m.EläinMäärät[Eläinlaji::Hevonen][Eläinluokka::Naaras]; }
};

TEST_F(Metsästäjä, ShootsOnlyTheDrawnKind)
{
    Tammat() = 5;
    // These two draws name cows, so with only mares nothing is shot, no count is drawn and nothing
    // is shown.
    Aja(52, {D(0, 5), D(0, 2)});
    EXPECT_TRUE(Hiljaista());

    Lehmät() = 9; // below ten, exactly one
    // Even a 0.99 count roll takes only one of nine cows.
    Aja(52, {D(0, 5), D(0, 2), 0.99});
    EXPECT_EQ(Lehmät(), 8);
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{
                             "Lista: Metsästäjä ampui eläimiäsi",
                             Kuva("Metsästäjä.jpg") + "Likinäköinen metsästäjä ampui lehmiäsi luullen niitä hirviksi",
                         }));

    Tammat() = 24; // one to four
    // A 0.99 count roll takes the most, four, so 24 mares fall to 20.
    Aja(52, {D(4, 5), D(1, 2), 0.99});
    EXPECT_EQ(Tammat(), 20);
    EXPECT_EQ(Ikkuna(), Kuva("Metsästäjä.jpg") + "Puolisokea metsästäjä ampui hevosiasi luullen niitä hirviksi");
}

class Myrsky : public testi::SattumaTesti {
protected:
    void SetUp() override
    {
        // Thunder weather lets the storm case run; the sizes and stocks give it something to
        // damage.
        peli.pää.SääKuva = UkkosKuva;
        m.SiilonKoko = 400;
        m.VarastonKoko = 100;
        m.NavetanKoko = 20;
        m.TuoteVarasto[Tuote::Rehu] = 300;
        m.TuoteVarasto[Tuote::Vilja] = 7.5f;
        m.TuoteVarasto[Tuote::Marja] = 7;
        m.TuoteVarasto[Tuote::Maito] = 7;
    }
    // Silo base 100 and a loss of 150; the store of 100 is spared; cowshed divisor 4, loss 1.
    void Myrskyää() { Aja(53, {D(0, 3), 0.45, D(10, 1500), D(0, 5), 0.0, D(0, 3000), D(2, 5)}); }
};

TEST_F(Myrsky, OnlyInThunderOrHail)
{
    // Weather picture 5 is neither thunder nor hail, so the storm draws nothing.
    peli.pää.SääKuva = 5;
    Aja(53, {});
    EXPECT_TRUE(Hiljaista());
    // Hail also lets the storm run.
    peli.pää.SääKuva = RaekuuroKuva;
    Myrskyää();
    EXPECT_EQ(Ikkunat().size(), 1u);
}

TEST_F(Myrsky, DamagesBuildingsAndStocks)
{
    Myrskyää();
    // The silo loses 150 of 400, the store of 100 is spared and the cowshed loses one place.
    EXPECT_EQ(m.SiilonKoko, 250);
    EXPECT_EQ(m.VarastonKoko, 100);
    EXPECT_EQ(m.NavetanKoko, 19);
    // 300 fodder no longer fits the 250 silo and ends at 125; grain and berries shrink, while milk
    // stays at 7.
    EXPECT_EQ(m.TuoteVarasto[Tuote::Rehu], 125);
    EXPECT_EQ(m.TuoteVarasto[Tuote::Vilja], 4);
    EXPECT_EQ(m.TuoteVarasto[Tuote::Marja], 3);
    EXPECT_EQ(m.TuoteVarasto[Tuote::Maito], 7);
    EXPECT_EQ(m.Raha, 0); // no policy, nothing paid or charged
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{"Lista: Myrsky teki tuhoja tilallasi!",
                                                   Kuva("myrsky.jpg") + "Tilaasi riepotteli kova myrsky."}));
}

TEST_F(Myrsky, ThePolicyPaysTheDamage)
{
    // With the fire policy the storm's damage is paid back.
    peli.ik.Pankki.VakuutusPalo = 1;
    // This fodder fits the shrunken silo, so it is untouched.
    m.TuoteVarasto[Tuote::Rehu] = 100; // fits the new silo: untouched
    Myrskyää();
    EXPECT_EQ(m.TuoteVarasto[Tuote::Rehu], 100);
    // Both parts of the payout, 530 + 800 = 1330, appear in the window right after the sentence's
    // full stop.
    EXPECT_EQ(m.Raha, 530 + 800);
    EXPECT_EQ(Ikkuna(), Kuva("myrsky.jpg") + "Tilaasi riepotteli kova myrsky.Vakuutus korvasi sinulle 1330");
}

TEST_F(Myrsky, NeverEnlargesASmallSiloOrStore)
{
    // A base of 200 over a silo and a store of 120 gives a loss of 0 or −50: both are passed over.
    for (double rulla : {0.5, 0.9}) {
        m.SiilonKoko = 120;
        m.VarastonKoko = 120;
        m.NavetanKoko = 20;
        // The silo and the store each draw a building roll and a loss roll; only the cowshed loss
        // is applied.
        Aja(53, {D(2, 3), rulla, D(2, 3), rulla, D(0, 5), 0.0, D(0, 3000), D(0, 5)});
        EXPECT_EQ(m.SiilonKoko, 120);
        EXPECT_EQ(m.VarastonKoko, 120);
        // The cowshed still loses its one place.
        EXPECT_EQ(m.NavetanKoko, 19);
    }
}

} // namespace
} // namespace torpi
