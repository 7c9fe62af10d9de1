/*
 * Tests the disease cases 38 to 42 and the hygiene visit, case 43. A disease's gate depends on
 * hygiene. When it passes, a roll sets the number of dead females, a compensation roll is drawn,
 * and animal insurance pays that amount. The table test checks each number's species, charisma
 * loss, payout and texts. The last test checks that a flock of a hundred thousand loses more than
 * a sixteen-bit count could hold.
 */
#include <gtest/gtest.h>

#include "events/SattumaTesti.h"

namespace torpi {
namespace {

using testi::D;
using testi::Kuva;

class Tauti : public testi::SattumaTesti {
protected:
    // Returns a reference so tests can set and read the hen count in place.
    Long& Kanat() { return m.EläinMäärät[Eläinlaji::Siipikarja][Eläinluokka::Naaras]; }
};

TEST_F(Tauti, StrikesOftenerTheDirtierTheHolding)
{
    struct Tapaus {
        Integer hygienia;
        double rulla;
        bool iskee;
    };
    // Certain below 20, then one in g = hygiene \ 10; never from 50.
    const Tapaus tapaukset[] = {
        {0, 0.99, true},  {19, 0.99, true}, {20, 0.49, true}, {20, 0.5, false},
        {49, 0.24, true}, {49, 0.25, false},
    };
    // Each row resets the hens to two.
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.hygienia);
        m.Hygienia = t.hygienia;
        Kanat() = 2;
        if (t.iskee) {
            // The draws are the gate, a 0.99 death roll, the compensation and the picture.
            Aja(38, {t.rulla, 0.99, 0.0, 0.0});
            EXPECT_EQ(Kanat(), 1); // of two, one dies
        } else {
            // When the gate fails, no further draw is made.
            Aja(38, {t.rulla});
            EXPECT_EQ(Kanat(), 2);
        }
    }
    // At 50 the gate draws nothing at all.
    m.Hygienia = 50;
    Aja(38, {});
    EXPECT_EQ(Kanat(), 2);
}

TEST_F(Tauti, OneFemaleIsSpared)
{
    m.Hygienia = 0;
    Kanat() = 1;
    // A single hen is spared: only the gate is drawn and nothing is shown.
    Aja(38, {0.0});
    EXPECT_TRUE(Hiljaista());

    Kanat() = 6; // loses one or two
    // A 0.99 death roll takes two of six.
    Aja(38, {0.0, 0.99, 0.0, 0.0});
    EXPECT_EQ(Kanat(), 4);
}

TEST_F(Tauti, DiseasesByTable)
{
    struct Tapaus {
        int numero;
        Eläinlaji laji;
        Long korvaus; // Int(Rnd × k) = 1, one dead
        Single karisma;
        std::string otsikko;
        std::string lause;
    };
    const Tapaus tapaukset[] = {
        {38, Eläinlaji::Siipikarja, 101, -1, "Tilallasi on esiintynyt kanoilla tautia! Kanoja menehtyi tautiin.",
         "Kanoillasi havaittiin siipikarjalla esiintynyttä vaikeasti lausuttavaa tautia ja osa niistä jouduttiin "
         "lopettamaan."},
        {39, Eläinlaji::Lammas, 501, -1, "Tilallasi on esiintynyt lampailla tautia! Lampaita menehtyi tautiin.",
         "Lampaillasi epäiltiin olevan hermostosairaus ja osa niistä päätyi laboratorioon tutkimuksiin."},
        {40, Eläinlaji::Sika, 501, -1, "Tilallasi on esiintynyt sioilla tautia! Sikoja menehtyi tautiin.",
         "Sikalassasi esiintyi sorkkatautia ja osa eläimistä jouduttiin lopettamaan."},
        {41, Eläinlaji::Kettu, 501, 0, "Tilallasi on esiintynyt ketuilla tautia! Kettuja menehtyi tautiin.",
         "Kettujasi kuoli botuliini myrkytykseen!"},
        {42, Eläinlaji::Nauta, 1001, -1, "Tilallasi on esiintynyt Lehmillä tautia! Lehmiä menehtyi tautiin.",
         "Lehmilläsi epäiltiin olevan BSE tartunta ja osa niistä päätyi teurastamolle."},
    };
    // The per-animal multipliers for numbers 38 to 42; D(1, k) makes that draw 1, so the payout is
    // 1 plus the fixed 100, 500 or 1000.
    const int kertoimet[] = {1000, 4000, 4000, 4000, 6000};
    for (const Tapaus& t : tapaukset) {
        for (bool vakuutettu : {false, true}) {
            SCOPED_TRACE(::testing::Message() << t.numero << (vakuutettu ? " insured" : ""));
            // A fresh record each run starts charisma and cash at zero, so they equal the change.
            m = Muuttujat{};
            peli.ik.Pankki.VakuutusEläin = vakuutettu ? 1 : 0;
            m.EläinMäärät[t.laji][Eläinluokka::Naaras] = 3;
            ui.kutsut.clear();
            // Gate, one dead, the compensation drawn even without the policy, the second picture.
            Aja(t.numero, {0.0, 0.0, D(1, kertoimet[t.numero - 38]), D(0, 2)});
            EXPECT_EQ(m.EläinMäärät[t.laji][Eläinluokka::Naaras], 2);
            EXPECT_EQ(m.Karisma, t.karisma);
            // Without the policy the drawn compensation is not paid.
            EXPECT_EQ(m.Raha, vakuutettu ? t.korvaus : 0);
            // The payout text is appended right after the sentence, with no space.
            const std::string kansi = vakuutettu ? "Vakuutuksesi korvasi " + std::to_string(t.korvaus) : "";
            EXPECT_EQ(ui.kutsut, (std::vector<std::string>{"Lista: " + t.otsikko,
                                                           Kuva("Tauti2.jpg") + t.lause + kansi, "Ääni: Kärpänen"}));
        }
    }
}

TEST_F(Tauti, HygieneVisitOfACleanHolding)
{
    // This is just below the 50000 cash limit, with hygiene above 90 and one cleaner.
    m.Raha = 49999;
    m.Hygienia = 91;
    m.Työläiset[Ammatti::Siivooja] = 1;
    Aja(43, {D(0, 4000)});
    // The aid is 500 when Int(Rnd × 4000) is 0: 49999 + 500 = 50499.
    EXPECT_EQ(m.Raha, 50499);
    EXPECT_EQ(m.Karisma, 1);
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{
                             "Lista: Tilan hygienia huippuluokkaa",
                             Kuva("lakimies.jpg") + "Terveysviranomaiset kävivät tilallasi ja kehuivat tilasi "
                                                    "hygienian taivaisiin! Sait lisätukea :500",
                         }));

    ui.kutsut.clear();
    // Each lambda breaks one condition: cash of 50000, hygiene of 90, or no cleaner.
    for (auto aseta : {+[](Muuttujat& m) { m.Raha = 50000; }, +[](Muuttujat& m) { m.Hygienia = 90; },
                       +[](Muuttujat& m) { m.Työläiset[Ammatti::Siivooja] = 0; }}) {
        m.Raha = 100;
        m.Hygienia = 100;
        m.Työläiset[Ammatti::Siivooja] = 1;
        aseta(m);
        // A broken condition ends the visit before any draw.
        Aja(43, {});
    }
    EXPECT_TRUE(Hiljaista());
}

TEST_F(Tauti, AHundredThousandHensLoseMoreThanASixteenBitCount)
{
    m.Hygienia = 0;
    peli.ik.Pankki.VakuutusEläin = 1;
    // The count is far above what sixteen bits hold.
    Kanat() = 100000;
    // Int(0.99 × 33333) + 1 dead, one mark each and the hundred.
    Aja(38, {0.0, 0.99, D(1, 1000), D(0, 2)});
    // Int(0.99 × 33333) = 32999, plus 1, gives 33000 dead.
    EXPECT_EQ(Kanat(), 100000 - 33000);
    // 33000 dead at one mark each, plus 100, gives 33100.
    EXPECT_EQ(m.Raha, 33100);
    EXPECT_EQ(Ikkuna(), Kuva("Tauti2.jpg") +
                            "Kanoillasi havaittiin siipikarjalla esiintynyttä vaikeasti lausuttavaa tautia ja osa "
                            "niistä jouduttiin lopettamaan.Vakuutuksesi korvasi 33100");
}

} // namespace
} // namespace torpi
