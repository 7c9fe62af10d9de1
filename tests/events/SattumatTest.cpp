#include <gtest/gtest.h>

#include "events/Sattumat.h"
#include "events/SattumaTesti.h"
#include "events/Tapaukset.h"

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

TEST(SattumaNumerot, EachNumberRunsItsOwnCase)
{
    // One entry a number, so a range that grows or shrinks by one shows at its edge.
    const SattumanTapaus P = Pilaantuminen, L = Lahja, V = Varkaus, T = Tulipalo, A = Aktivistit,
                         O = Oikeusjuttu, K = Kirjanpito, Ta = Tauti, H = Hygieniakäynti, Tt = Tapaturma,
                         S = Suojeluraha, Me = Metsästäjä, My = Myrsky, R = Rikkoutuminen, Ka = Karkaaminen,
                         Ma = Mainostarjous, J = Julkisuus, _ = nullptr;
    const SattumanTapaus odotettu[61] = {
        _,                              // 0 is never drawn
        P,  P,  P,  P,  P,  P,  P,  P,  // 1-8
        L,  L,  L,  L,  L,  L,  L,  L,  L,  L, // 9-18
        V,  T,  _,  _,  A,              // 19-23
        O,  O,  O,  O,  O,              // 24-28
        K,  K,  K,  K,  K,  K,  K,  K,  K, // 29-37
        Ta, Ta, Ta, Ta, Ta, H,          // 38-43
        Tt, Tt, Tt, Tt, Tt, Tt, Tt,     // 44-50
        S,  Me, My, R,  Ka, Ma, J,      // 51-57
        _,  _,  _,                      // 58-60
    };
    for (int numero = 0; numero <= 60; ++numero)
        EXPECT_EQ(TapausNumerolle(numero), odotettu[numero]) << numero;
    EXPECT_EQ(TapausNumerolle(61), nullptr);
}

} // namespace
} // namespace torpi
