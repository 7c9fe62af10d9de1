// The points and the status sheet: the formula by difficulty on a worked holding, the money
// form, and the counts that do and do not enter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamestate/Peli.h"
#include "status/Pisteet.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

struct Pisteet : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    Muuttujat& m = peli.m;

    // Sets only the adult classes of one species; the young and newborn counts are left as they
    // are.
    void Aikuiset(Eläinlaji laji, Long naaraat, Long urokset)
    {
        m.EläinMäärät[static_cast<int>(laji)][Eläinluokka::Naaras] = naaraat;
        m.EläinMäärät[static_cast<int>(laji)][Eläinluokka::Uros] = urokset;
    }

    // Every kind of holding that counts, each figure small enough to check by hand.
    void Tila()
    {
        // Net cash is cash plus deposit minus loan: 50000 + 5000 − 20000.
        m.Raha = 50000;
        m.Tili = 5000;
        m.Laina = 20000; // net 35000
        m.PeltoHa = 10.5f;
        m.MetsäHa = 4.25f;
        m.JoutomaaHa = 0.5f;
        m.LaidunmaaHa = 2; // 17.25 → 17 ha
        m.RakennusKoko[0] = 2;
        m.RakennusKoko[12] = 1; // the packing plant counts on the sheet
        m.Työläiset[static_cast<int>(Ammatti::Metsuri)] = 2;
        m.Työläiset[static_cast<int>(Ammatti::Kirjanpitäjä)] = 1;
        m.Työläiset[static_cast<int>(Ammatti::Teurastaja)] = 5;
        m.Työläiset[static_cast<int>(Ammatti::Vahtikoira)] = 1;
        m.Työläiset[static_cast<int>(Ammatti::Siementäjä)] = 3;
        m.TarvikeOstettu[Tarvikelaji::Kaivo] = true;
        m.TarvikeOstettu[Tarvikelaji::Traktori] = true;
        // By the formula above, poultry weigh 500 each; sheep, pigs and foxes 3000; cattle 5000;
        // horses 7000. That gives 12, 9, 4 and 2 of the 27 adults in those groups.
        Aikuiset(Eläinlaji::Siipikarja, 10, 2);
        Aikuiset(Eläinlaji::Lammas, 4, 1);
        Aikuiset(Eläinlaji::Sika, 2, 1);
        Aikuiset(Eläinlaji::Kettu, 0, 1);
        Aikuiset(Eläinlaji::Nauta, 3, 1);
        Aikuiset(Eläinlaji::Hevonen, 1, 1);
        // The young do not count.
        for (int laji = 0; laji < 6; ++laji) {
            m.EläinMäärät[laji][Eläinluokka::Nuori] = 7;
            m.EläinMäärät[laji][Eläinluokka::Vastasyntynyt] = 9;
        }
        // The balance is successes minus failures, 1 − 3 = −2, and each point of balance is worth
        // 100.
        m.OnnistuneetSopimukset = 1;
        m.EpäonnistuneetSopimukset = 3;
    }
};

// 35000 + 8000·17 + 10000·3 + 1000·3 + 1000·2 + 500·12 + 3000·9 + 5000·4 + 7000·2 − 100·2 = 272800.
TEST_F(Pisteet, TyöstettyTilaJokaisellaVaikeustasolla)
{
    Tila();
    // Each level subtracts its starting cash from the total and then divides. Helppo: (272800 −
    // 15000) / 120 = 2148.3, giving 2148. Normaali: (272800 − 10000) / 100 = 2628. Vaikea: (272800
    // − 8000) / 80 = 3310.
    const struct {
        Byte taso;
        Single pisteet;
        const char* nimi;
    } tasot[] = {{0, 2148, "Helppo"}, {1, 2628, "Normaali"}, {2, 3310, "Vaikea"}};
    for (const auto& t : tasot) {
        SCOPED_TRACE(t.nimi);
        m.Vaikeustaso = t.taso;
        // LaskePisteet stores the points in m.Pisteet and also returns the sheet's lines, with the
        // points shown as a whole number in the text.
        const std::vector<std::string> arkki = LaskePisteet(peli);
        EXPECT_EQ(m.Pisteet, t.pisteet);
        const std::vector<std::string> odotettu = {
            "      Tämänhetkinen tilanteesi",
            "",
            std::string("      Vaikeustaso : ") + t.nimi,
            "      Nettokäteinen : 35000",
            "      Maaomistukset : 17",
            "      Eläimet : 27",
            "      Rakennuksia : 3",
            "      Työntekijöitä : 3",
            "      Tarvikkeita : 2",
            "      Työkoneita : 0",
            "      Sopimusten saldo : -2",
            "",
            "      Tämänhetkiset pisteesi : " + std::to_string(static_cast<int>(t.pisteet)),
            "",
        };
        EXPECT_EQ(arkki, odotettu);
    }
    // Nothing else changes, and a second call prints the same sheet.
    const Muuttujat ennen = m;
    const auto kerran = LaskePisteet(peli);
    EXPECT_EQ(LaskePisteet(peli), kerran);
    EXPECT_TRUE(m == ennen);
}

// Starting cash alone scores zero at every level. At Normaali, −5000 scores (−5000 − 10000) / 100
// = −150.
TEST_F(Pisteet, PelkkäAloituskassaOnNollaJaVajeMeneeAlaspäin)
{
    const struct {
        Byte taso;
        Single raha;
        Single pisteet;
    } tapaukset[] = {
        {0, 15000, 0}, {1, 10000, 0}, {2, 8000, 0},
        {0, 14000, -9}, // Int(−1000 / 120) is −9, not −8
        {1, -5000, -150},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.raha);
        m.Vaikeustaso = t.taso;
        m.Raha = t.raha;
        const auto arkki = LaskePisteet(peli);
        EXPECT_EQ(m.Pisteet, t.pisteet);
        // Row 3 holds the net cash and row 12 the points.
        EXPECT_EQ(arkki[3], "      Nettokäteinen : " + std::to_string(static_cast<int>(t.raha)));
        EXPECT_EQ(arkki[12], "      Tämänhetkiset pisteesi : " + std::to_string(static_cast<int>(t.pisteet)));
    }
}

// From one million up, both cash and points print in millions, with at most two decimals and a
// comma. 1234567 becomes 1,23. Cash of 110000000 scores (110000000 − 10000) / 100 = 1099900, which
// prints as 1,1.
TEST_F(Pisteet, RahamuotoMiljoonastaYlöspäin)
{
    m.Vaikeustaso = 1;
    const struct {
        Single raha;
        const char* käteinen;
        const char* pisteet;
    } tapaukset[] = {
        {999999, "999999", "9899"},
        {1000000, "1 Miljoonaa", "9900"},
        {1234567, "1,23 Miljoonaa", "12245"},
        {110000000, "110 Miljoonaa", "1,1 Miljoonaa"}, // points past a million in the same form
    };
    for (const auto& t : tapaukset) {
        m.Raha = t.raha;
        const auto arkki = LaskePisteet(peli);
        EXPECT_EQ(arkki[3], std::string("      Nettokäteinen : ") + t.käteinen);
        EXPECT_EQ(arkki[12], std::string("      Tämänhetkiset pisteesi : ") + t.pisteet);
    }
}

// A contract record past ±327 would overflow 100 × balance in 16 bits.
TEST_F(Pisteet, SuuriSopimussaldoEiYlivuoda)
{
    m.Vaikeustaso = 1;
    m.Raha = 10000;
    // 30000 successes with only the starting cash score 100 × 30000 / 100 = 30000. That needs the
    // product 3000000 without wrapping.
    m.OnnistuneetSopimukset = 30000;
    EXPECT_NO_THROW(LaskePisteet(peli));
    EXPECT_EQ(m.Pisteet, 30000);
    m.OnnistuneetSopimukset = 0;
    m.EpäonnistuneetSopimukset = 400;
    // Row 10 is the contract balance; 400 failures give −40000 / 100 = −400 points.
    EXPECT_EQ(LaskePisteet(peli)[10], "      Sopimusten saldo : -400");
    EXPECT_EQ(m.Pisteet, -400);
}

} // namespace
} // namespace torpi
