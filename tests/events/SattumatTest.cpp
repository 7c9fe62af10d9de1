#include <gtest/gtest.h>

#include "events/Sattumat.h"
#include "events/SattumaTesti.h"

namespace torpi {
namespace {

using testi::D;

// The prologue: motivation refresh, wage trigger, the gate and the number.
class Sattumat : public testi::SattumaTesti {
protected:
    void SetUp() override
    {
        // Two cleaners at their base wage: motivation 0, a bill of 6000 once it is counted.
        m.Työläiset[Ammatti::Siivooja] = 2;
        m.Palkka[Ammatti::Siivooja] = 3000;
        m.PerusPalkka[PerusPalkkaKohta(Ammatti::Siivooja)] = 3000;
    }
    void Päivä(std::initializer_list<double> arvot)
    {
        rnd.arvot = arvot;
        torpi::Sattumat(peli);
        EXPECT_TRUE(rnd.arvot.empty()) << rnd.arvot.size() << " draws left unused";
    }
};

TEST_F(Sattumat, WageTriggerBelowThree)
{
    struct Tapaus {
        Integer siivoojanPalkka;   // above the base by a thousand per point of motivation
        Integer viinimestarinPalkka;
        int arvo;                  // Int(Rnd × 15)
        bool laukeaa;
    };
    const Tapaus tapaukset[] = {
        {3000, 0, 2, true},  {3000, 0, 3, false}, {6000, 0, 0, false}, {5000, 0, 0, true},
        {1000, 0, 4, true},  // a negative motivation makes room
        {3000, 20000, 0, true}, // the wine master is not counted
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(::testing::Message() << t.siivoojanPalkka << " " << t.arvo);
        m.Palkka[Ammatti::Siivooja] = t.siivoojanPalkka;
        m.Palkka[Ammatti::Viinimestari] = t.viinimestarinPalkka;
        m.PalkatYhteensä = 0;
        // A negotiation draws three times for each of its thirteen kinds; with nobody
        // employed nobody demands. Then the gate turns the day away.
        std::vector<double> arvot{D(t.arvo, 15)};
        if (t.laukeaa)
            arvot.insert(arvot.end(), 13 * 3, 0.5);
        arvot.push_back(D(1, 29));
        rnd.arvot = {arvot.begin(), arvot.end()};
        torpi::Sattumat(peli);
        EXPECT_TRUE(rnd.arvot.empty()) << rnd.arvot.size() << " draws left unused";
        EXPECT_EQ(m.PalkatYhteensä != 0, t.laukeaa);
    }
    EXPECT_TRUE(Hiljaista());
}

TEST_F(Sattumat, NumbersWithoutACaseBringNothing)
{
    m.Raha = 1000;
    m.Hygienia = 0;
    for (int numero : {21, 22, 58, 59, 60}) {
        Päivä({D(14, 15), D(0, 29), D(numero - 1, 60)});
    }
    EXPECT_TRUE(Hiljaista());
    EXPECT_EQ(m.Raha, 1000);
}

TEST_F(Sattumat, TheDrawnNumberRunsItsCase)
{
    m.Raha = 1000;
    m.TuoteVarasto[Tuote::Marja] = 3;
    Päivä({D(14, 15), D(0, 29), D(4, 60), 0.0, D(8, 9)});
    EXPECT_EQ(ui.lista, std::vector<std::string>{"Marjasi pilaantuivat varastossa!"});
}

TEST_F(Sattumat, AnOvercrowdedCowshedTakesNoAnimalGift)
{
    m.Raha = 1000;
    m.NavetanKoko = 10;
    m.EläinMäärät[Eläinlaji::Nauta][Eläinluokka::Naaras] = 12;
    // Hens, one drawn: −2 free places.
    Päivä({D(14, 15), D(0, 29), D(14, 60), D(0, 2), D(0, 12), D(0, 3)});
    EXPECT_TRUE(Hiljaista());
    EXPECT_EQ(m.EläinMäärät[Eläinlaji::Siipikarja][Eläinluokka::Naaras], 0);

    m.NavetanKoko = 15;
    Päivä({D(14, 15), D(0, 29), D(14, 60), D(0, 2), D(0, 12), D(0, 3)});
    EXPECT_EQ(m.EläinMäärät[Eläinlaji::Siipikarja][Eläinluokka::Naaras], 1);
}

} // namespace
} // namespace torpi
