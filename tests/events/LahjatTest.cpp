#include <gtest/gtest.h>

#include "events/SattumaTesti.h"
#include "events/Sattumat.h"
#include "gamestate/Maararajat.h"
#include "gamestate/Tallennekohteet.h"
#include "gamestate/Tallennus.h"
#include "livestock/Elainlajit.h"

namespace torpi {
namespace {

using testi::D;
using testi::Kuva;

class Pilaantuminen : public testi::SattumaTesti {};

TEST_F(Pilaantuminen, HygieneRollAndChosenStockDecide)
{
    struct Tapaus {
        Integer hygienia;
        double rulla;
        bool läpi;
    };
    // Below 10 the factor is 0, below 20 it is 1: the roll always passes; at 100 one time in ten.
    const Tapaus tapaukset[] = {
        {5, 0.99, true}, {19, 0.99, true}, {20, 0.49, true}, {20, 0.5, false}, {100, 0.09, true}, {100, 0.1, false},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.hygienia);
        ui.kutsut.clear();
        m.Hygienia = t.hygienia;
        m.TuoteVarasto[Tuote::Maito] = 0.5f;
        if (t.läpi) {
            Aja(3, {t.rulla, D(1, 9)});
            EXPECT_EQ(m.TuoteVarasto[Tuote::Maito], 0);
            EXPECT_EQ(ui.lista.back(), "Maitosi pilaantui säiliössä!");
            EXPECT_EQ(Ikkuna(), Kuva("pilaantunut.jpg") +
                                    "Varastosi on niin likainen että maitosi pilaantuivat. Kannattaisi palkata "
                                    "enemmän siivoojia.");
        } else {
            Aja(3, {t.rulla});
            EXPECT_EQ(m.TuoteVarasto[Tuote::Maito], 0.5f);
            EXPECT_TRUE(Hiljaista());
        }
    }
}

TEST_F(Pilaantuminen, EmptyStockOfTheDrawnProductGivesNoEvent)
{
    m.Hygienia = 0;
    m.TuoteVarasto[Tuote::Kananmuna] = 0;
    m.TuoteVarasto[Tuote::Maito] = 40;
    Aja(1, {0.0, D(0, 9)});
    EXPECT_TRUE(Hiljaista());
    EXPECT_EQ(m.TuoteVarasto[Tuote::Maito], 40);

    // Only the eggs' text has a comma.
    m.TuoteVarasto[Tuote::Kananmuna] = 12;
    Aja(8, {0.0, D(0, 9)});
    EXPECT_EQ(Ikkuna(), Kuva("pilaantunut.jpg") + "Varastosi on niin likainen, että kananmunasi pilaantuivat. "
                                                  "Kannattaisi palkata enemmän siivoojia.");
}

class Lahja : public testi::SattumaTesti {
protected:
    void SetUp() override { m.Raha = 5000; }

    // A fresh poor holding on the day of the hens' gift, with a cowshed far larger than any herd.
    void LahjanPäivä()
    {
        m = Muuttujat{};
        ui.kutsut.clear();
        ui.lista.clear();
        m.Päivä = 14;
        m.Kuukausi = 8;
        m.Vuosi = 1981;
        m.Raha = 500;
        m.NavetanKoko = 2 * EläimiäEnintään;
    }
};

TEST_F(Lahja, OnlyAHoldingBelowAHundredThousandReceives)
{
    m.Raha = 60000;
    m.Tili = 40000;
    Aja(9, {});
    EXPECT_TRUE(Hiljaista());

    m.Raha = -50000;
    m.Tili = 1000;
    Aja(9, {D(0, 2), D(0, 12), D(4, 5)});
    EXPECT_EQ(m.TuoteVarasto[Tuote::Vaate], 6);
    EXPECT_EQ(ui.lista, std::vector<std::string>{"Mummosi kutoi sinulle villapaitoja"});
    EXPECT_EQ(Ikkuna(), Kuva("suku.jpg") + "Mummosi kutoi sinulle villapaitoja");
}

TEST_F(Lahja, ProductGifts)
{
    struct Tapaus {
        int numero;
        int antaja; // 1 to 12
        std::initializer_list<double> määrät;
        std::vector<std::pair<Tuote, Single>> odotetut;
        std::string teksti;
    };
    const Tapaus tapaukset[] = {
        {10, 10, {D(19, 20)}, {{Tuote::Liha, 20}}, "Vaarisi oli käynyt hirvimetsällä ja antoi sinulle lihaa"},
        {11, 12, {D(0, 19)}, {{Tuote::Lauta, 2}}, "Tuttavasi toi sinulle ylimääräisiä lautoja."},
        {12, 2, {D(4, 5), D(0, 3), D(3, 4)}, {{Tuote::Maito, 5}, {Tuote::Juusto, 1}, {Tuote::Leipä, 4}},
         "Setäsi kävi sinulle kaupassa."},
        {13, 9, {D(14, 15)}, {{Tuote::Leipä, 15}}, "Tätisi oli leiponut sinulle leipää."},
        {14, 11, {D(0, 14)}, {{Tuote::Vihannes, 2}}, "Sukulaisesi keräsi sinulle vihanneksia."},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.numero);
        m.TuoteVarasto = {};
        ui.kutsut.clear();
        std::vector<double> arvot{D(1, 2), D(t.antaja - 1, 12)};
        arvot.insert(arvot.end(), t.määrät.begin(), t.määrät.end());
        rnd.arvot.assign(arvot.begin(), arvot.end());
        Sattuma s{peli, t.numero, 100};
        SuoritaSattuma(s);
        EXPECT_TRUE(rnd.arvot.empty());
        for (const auto& [tuote, määrä] : t.odotetut)
            EXPECT_EQ(m.TuoteVarasto[tuote], määrä) << TuoteNimi[tuote];
        // The elk meat always shows the hunter, whatever picture was drawn.
        EXPECT_EQ(Ikkuna(), Kuva(t.numero == 10 ? "Metsästäjä.jpg" : "suku2.jpg") + t.teksti);
        EXPECT_EQ(ui.lista.back(), t.teksti);
    }
}

TEST_F(Lahja, AnimalsMustFitTheCowshed)
{
    struct Tapaus {
        int numero;
        Single raha;
        double määräarvo; // Int(Rnd × 3) + 1, plus one when poor; unused by the ewe
        Long vapaat;
        Long annettu;     // 0: not given
    };
    const Tapaus tapaukset[] = {
        {15, 999.99f, D(2, 3), 5, 4}, // poor: 3 + 1
        {15, 999.99f, D(2, 3), 4, 0}, // 4 − 4 is not above 0
        {15, 1000, D(2, 3), 4, 3},
        {15, 1000, D(2, 3), 3, 0},
        {17, 1000, D(0, 3), 2, 1},
        {18, 500, D(0, 3), 2, 0},
        {16, 500, -1, 2, 1},
        {16, 500, -1, 1, 0},
        {16, 500, -1, -2, 0},
    };
    const Eläinlaji lajit[] = {Eläinlaji::Siipikarja, Eläinlaji::Lammas, Eläinlaji::Sika, Eläinlaji::Kettu};
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(::testing::Message() << t.numero << " vapaat " << t.vapaat);
        m.EläinMäärät = {};
        m.Raha = t.raha;
        ui.lista.clear();
        if (t.määräarvo < 0)
            Aja(t.numero, {D(0, 2), D(7, 12)}, t.vapaat);
        else
            Aja(t.numero, {D(0, 2), D(7, 12), t.määräarvo}, t.vapaat);
        const Eläinlaji laji = lajit[t.numero - 15];
        EXPECT_EQ(m.EläinMäärät[laji][Eläinluokka::Naaras], t.annettu);
        EXPECT_EQ(ui.lista.size(), t.annettu ? 1u : 0u);
    }
}

// A holding at the largest herd, with room in its cowshed, drew the hens' gift on day 605 of a
// career and could never be saved again.
TEST_F(Lahja, TheLargestHerdTakesNoAnimalFromTheDaysGift)
{
    struct Tapaus {
        Long kanoja;
        double määräarvo; // Int(Rnd × 3) + 1, one more for a poor player
        Long jälkeen;
    };
    const Tapaus tapaukset[] = {
        {EläimiäEnintään, D(0, 3), EläimiäEnintään},
        {EläimiäEnintään - 2, D(2, 3), EläimiäEnintään - 2}, // 4 would pass it
        {EläimiäEnintään - 4, D(2, 3), EläimiäEnintään},     // 4 reach it
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.kanoja);
        LahjanPäivä();
        m.EläinMäärät[Eläinlaji::Siipikarja][Eläinluokka::Naaras] = t.kanoja;
        // The day's events: no wage claim, the gate open, the hens' gift, its picture, its giver.
        rnd.arvot = {D(14, 15), D(0, 29), D(14, 60), D(0, 2), D(0, 12), t.määräarvo};
        torpi::Sattumat(peli);
        EXPECT_TRUE(rnd.arvot.empty());
        EXPECT_EQ(m.EläinMäärät[Eläinlaji::Siipikarja][Eläinluokka::Naaras], t.jälkeen);
        EXPECT_EQ(ui.lista.size(), t.jälkeen != t.kanoja ? 1u : 0u);

        // What the day left saves and opens again.
        Muuttujat luettu;
        Ikkunatila ik;
        EXPECT_NO_THROW(LueTallenne(KirjoitaTallenne(m, peli.ik), luettu, ik));
        EXPECT_EQ(RajanYlittäväKohde(m, peli.ik), nullptr);
    }
}

// The young count towards the largest herd: a herd of adults with room for the gift, but none
// with its young, takes no animal.
TEST_F(Lahja, TheYoungCountTowardsTheLargestHerd)
{
    constexpr Long nuoria = 7;
    struct Tapaus {
        Long vapaana; // what the herd, young included, lacks of the largest
        bool annetaan;
    };
    // A poor player's hens: Int(Rnd × 3) + 1 plus one, four.
    const Tapaus tapaukset[] = {{4, true}, {3, false}, {0, false}};
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.vapaana);
        LahjanPäivä();
        m.EläinMäärät[Eläinlaji::Nauta][Eläinluokka::Nuori] = 5;
        m.EläinMäärät[Eläinlaji::Sika][Eläinluokka::Vastasyntynyt] = nuoria - 5;
        const Long kanoja = EläimiäEnintään - nuoria - t.vapaana;
        m.EläinMäärät[Eläinlaji::Siipikarja][Eläinluokka::Naaras] = kanoja;
        rnd.arvot = {D(14, 15), D(0, 29), D(14, 60), D(0, 2), D(0, 12), D(2, 3)};
        torpi::Sattumat(peli);
        EXPECT_TRUE(rnd.arvot.empty());
        EXPECT_EQ(m.EläinMäärät[Eläinlaji::Siipikarja][Eläinluokka::Naaras], t.annetaan ? kanoja + 4 : kanoja);
        EXPECT_EQ(ui.lista.size(), t.annetaan ? 1u : 0u);
        EXPECT_LE(EläimiäYhteensä(m), EläimiäEnintään);
        EXPECT_EQ(RajanYlittäväKohde(m, peli.ik), nullptr);
    }
}

} // namespace
} // namespace torpi
