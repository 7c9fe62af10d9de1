// The month end's contract deliveries: payments, fines and bonuses, with the lawyer's word.
#include <gtest/gtest.h>

#include "business/SopimusToimitukset.h"
#include "gamestate/Maararajat.h"
#include "gamestate/Peli.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

// The prefix the fake player logs for a waiting event that shows the lawyer's picture.
constexpr const char* Lakimies = "Tapahtuma odota \\Kuvat\\sattumat\\lakimies.jpg: ";

double Teksti(int n)
{
    // (n − 0.5) / 5 × 5 = n − 0.5, whose Int is n − 1, so the wording index comes out as n.
    return (n - 0.5) / 5; // Int(Rnd × 5) + 1 = n
}

// Notes the cash while the lawyer's window shows: each fine falls after the window closes.
struct Katsoja : testi::FakePelaaja {
    // The fixture sets this pointer to the game's variables after the game is built.
    const Muuttujat* m = nullptr;
    std::vector<float> raha;
    void Tapahtuma(const std::string& kuva, const std::string& teksti, bool odota) override
    {
        // The cash is recorded before the window is logged, so each entry is the balance while the
        // player reads.
        raha.push_back(m->Raha);
        FakePelaaja::Tapahtuma(kuva, teksti, odota);
    }
};

struct Toimitukset : ::testing::Test {
    Katsoja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    Muuttujat& m = peli.m;

    Toimitukset()
    {
        ui.m = &m;
        m.Raha = 1000;
    }
};

TEST_F(Toimitukset, SixMonthsDeliverSevenTimesThenTheBonus)
{
    // The slot fields are product, monthly amount, monthly pay, fine and months left. 700 milk
    // covers seven deliveries of 100, each paying 500, as the months left count down from 6 to 0.
    m.SopimusPaikka[1] = {"Maito", 100, 500, 1235, 6};
    m.TuoteVarasto[Tuote::Maito] = 700;
    for (int kuu = 1; kuu <= 6; ++kuu) {
        SopimusToimitukset(peli);
        EXPECT_EQ(m.SopimusPaikka[1].SopimusJäljellä, 6 - kuu);
    }
    EXPECT_TRUE(ui.kutsut.empty()) << "deliveries go without a word";
    rnd.arvot = {Teksti(1)};
    // The call at zero months left delivers the last 100 and pays the bonus, 864, which is 1235 ×
    // 0.7 = 864.5 without its fraction. It then empties the slot and counts one success.
    SopimusToimitukset(peli);
    EXPECT_EQ(ui.kutsut, std::vector<std::string>{std::string(Lakimies) +
                                                  "Maito sopimuksesti päättyi onnistuneesti. Keräsit itsellesi 864 "
                                                  "bonuksen."});
    EXPECT_EQ(m.TuoteVarasto[Tuote::Maito], 0) << "a stock equal to the amount is enough";
    EXPECT_EQ(m.Raha, 1000 + 7 * 500 + 864);
    EXPECT_EQ(m.KuunSopimusTulot, 7 * 500 + 864);
    EXPECT_EQ(m.OnnistuneetSopimukset, 1);
    EXPECT_EQ(m.SopimusPaikka[1], Sopimus{});
}

// A career's counts stop at their top, so the game saves and opens again.
TEST_F(Toimitukset, CareerCountsStopAtTheirTop)
{
    m.OnnistuneetSopimukset = SopimuksiaEnintään;
    m.EpäonnistuneetSopimukset = SopimuksiaEnintään;
    // Slot 1 finishes with success and slot 2 fails for lack of eggs. Both counts are already at
    // their top, and each event still takes its wording draw.
    m.SopimusPaikka[1] = {"Maito", 100, 500, 1235, 0};
    m.SopimusPaikka[2] = {"Muna", 100, 400, 800, 3};
    m.TuoteVarasto[Tuote::Maito] = 100;
    rnd.arvot = {Teksti(1), Teksti(1)};
    SopimusToimitukset(peli);
    EXPECT_EQ(m.OnnistuneetSopimukset, SopimuksiaEnintään);
    EXPECT_EQ(m.EpäonnistuneetSopimukset, SopimuksiaEnintään);
    EXPECT_TRUE(rnd.arvot.empty());
}

TEST_F(Toimitukset, AShortStockBreaksTheContractAfterThePlayerHasRead)
{
    m.SopimusPaikka[1] = {"Maito", 100, 500, 2000, 3};
    m.SopimusPaikka[2] = {"Muna", 100, 400, 800, 3};
    m.SopimusPaikka[3] = {"Maito", 50, 300, 600, 3};
    // Slot 1 takes 100 of the 120 milk and pays 500. The 99.5 eggs fall short of 100, a fine of
    // 800, and slot 3's 50 milk finds only 20, a fine of 600. So the cash seen in the windows is
    // 1500, then 700.
    m.TuoteVarasto[Tuote::Maito] = 120;
    m.TuoteVarasto[Tuote::Kananmuna] = 99.5f;
    m.KuunSopimusTulot = 0;
    rnd.arvot = {Teksti(2), Teksti(5)};
    SopimusToimitukset(peli);

    EXPECT_EQ(ui.kutsut,
              (std::vector<std::string>{
                  std::string(Lakimies) + "Epäonnistuit Kananmuna-sopimuksen noudattamisessa. Jouduit maksamaan "
                                          "rikkomissakkoa 800",
                  std::string(Lakimies) + "Maito ei riittänyt sopimuksen määrärajaan asti. Sopimuksen rikkomissakko "
                                          "on 600"}));
    EXPECT_EQ(m.TuoteVarasto[Tuote::Kananmuna], 99.5f) << "a failed delivery takes nothing";
    EXPECT_EQ(m.TuoteVarasto[Tuote::Maito], 20) << "slot 1 took its milk first";
    EXPECT_EQ(m.KuunSopimusTulot, 500 - 800 - 600);
    EXPECT_EQ(m.Raha, 1000 + 500 - 800 - 600);
    EXPECT_EQ(m.EpäonnistuneetSopimukset, 2);
    EXPECT_EQ(ui.raha, (std::vector<float>{1500, 700}));
    EXPECT_EQ(m.SopimusPaikka[1].SopimusJäljellä, 2);
    EXPECT_EQ(m.SopimusPaikka[2], Sopimus{});
    EXPECT_EQ(m.SopimusPaikka[3], Sopimus{});
}

TEST_F(Toimitukset, EggsAreMunaOnCompletion)
{
    // With zero months left and enough stock the contract completes. The completion wording names
    // the product as Muna, and the bonus is 0.7 × 1000 = 700.
    m.SopimusPaikka[3] = {"Muna", 10, 100, 1000, 0};
    m.TuoteVarasto[Tuote::Kananmuna] = 10;
    rnd.arvot = {Teksti(3)};
    SopimusToimitukset(peli);
    EXPECT_EQ(ui.kutsut.back(), std::string(Lakimies) + "Yhteistyö Munasopimuksessa päättyi onnistuneesti. Keräsit "
                                                        "juuri itsellesi 700 bonuksen.");
}

TEST_F(Toimitukset, TheLastDeliveryCanStillFail)
{
    // On the last month with no wool the contract fails. Its fine of 1000 takes the cash from 1000
    // to 0, and no success is counted.
    m.SopimusPaikka[1] = {"Villa", 10, 100, 1000, 0};
    rnd.arvot = {Teksti(1)};
    SopimusToimitukset(peli);
    EXPECT_EQ(ui.kutsut.back(), std::string(Lakimies) + "Sopimuksesi peruuntui, koska tuotteesi Villa ei riittänyt "
                                                        "rajaan asti. Sopimussakko on 1000");
    EXPECT_EQ(m.OnnistuneetSopimukset, 0);
    EXPECT_EQ(m.Raha, 0);
}

TEST_F(Toimitukset, BigContractsAreReckonedWide)
{
    m.Raha = 0;
    // Both grain slots deliver one unit from a stock of 2. Their pay adds to 2.1e9 in the month's
    // Long sum, and the float cash receives the same.
    m.SopimusPaikka[1] = {"Vilja", 1, 2'000'000'000, 10, 5};
    m.SopimusPaikka[2] = {"Vilja", 1, 100'000'000, 10, 5};
    m.TuoteVarasto[Tuote::Vilja] = 2;
    SopimusToimitukset(peli);
    EXPECT_EQ(m.KuunSopimusTulot, 2'100'000'000);
    EXPECT_EQ(m.Raha, 2.1e9f);
}

TEST_F(Toimitukset, TheMonthsContractMoneyStopsAtTheLongLimit)
{
    m.Raha = 0;
    // 2147483000 + 1000 would pass 2147483647, so the month's sum stops at the top while the cash
    // still receives the full 1000.
    m.KuunSopimusTulot = 2147483000;
    m.SopimusPaikka[1] = {"Maito", 100, 1000, 2147483647, 6};
    m.TuoteVarasto[Tuote::Maito] = 100;
    SopimusToimitukset(peli);
    EXPECT_EQ(m.KuunSopimusTulot, 2147483647);
    EXPECT_EQ(m.Raha, 1000);

    // Two fines of a Long each, undelivered: the month's sum stops at the bottom.
    m.KuunSopimusTulot = -1000;
    m.SopimusPaikka[1] = {"Maito", 100, 1000, 2147483647, 6};
    m.SopimusPaikka[2] = {"Maito", 100, 1000, 2147483647, 6};
    rnd.arvot = {Teksti(1), Teksti(1)};
    SopimusToimitukset(peli);
    // The sum stops at the lowest Long, while the cash takes both fines in full as a float.
    EXPECT_EQ(m.KuunSopimusTulot, -2147483647 - 1);
    EXPECT_FLOAT_EQ(m.Raha, 1000 - 2.0f * 2147483647);
    EXPECT_EQ(m.EpäonnistuneetSopimukset, 2);
}

} // namespace
} // namespace torpi
