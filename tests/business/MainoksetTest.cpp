// Advertising: prices by difficulty, lengths, locks by stars, orders and cancellations.
#include <gtest/gtest.h>

#include "business/Mainoskampanjat.h"
#include "gamestate/Peli.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

// Each test gets a fresh game with a scripted player and a scripted random source; m is the game's
// own state.
struct Mainokset : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    Muuttujat& m = peli.m;
    Mainosvalinta v;

    void Valitse(Mainoslaji laji, const char* kesto = "Viikko")
    {
        v.Määrä = kesto;
        ValitseMainos(peli, v, static_cast<int>(laji));
        // Cleared so a test sees only the calls made after the selection.
        ui.kutsut.clear();
    }
};

TEST_F(Mainokset, PricesPerDayAndTotals)
{
    // Each difficulty multiplies the first row: 8, 25, 60 and 300 a day become twice and three
    // times as much, such as 300 × 3 = 900.
    const int hinnat[3][4] = {{8, 25, 60, 300}, {16, 50, 120, 600}, {24, 75, 180, 900}};
    for (Byte vaikeus = 0; vaikeus < 3; ++vaikeus)
        for (int laji = 0; laji < 4; ++laji) {
            m.Vaikeustaso = vaikeus;
            EXPECT_EQ(MainoksenHinta(m, laji), hinnat[vaikeus][laji]) << int(vaikeus) << " " << laji;
        }
    m.Vaikeustaso = 2;
    Valitse(Mainoslaji::Televisiomainonta, "1 vuosi");
    // A year of television at difficulty 2: 365 × 900 = 328500.
    EXPECT_EQ(v.Yhteensä, "328500");
    EXPECT_EQ(v.otsikko2, "Televisiomainonta");
    EXPECT_EQ(v.Info, "Televisiomainos on kallis ja tehokas markkinointiväline koko valtakunnan alueella.Maatilastasi "
                      "tehdään näyttelijöiden avulla näkyvä mainos, jota näytetään sopivaan katseluaikaan "
                      "valtakunnallisista kanavista.");

    // The stepper walks round both ways and keeps its length for the next medium.
    const char* eteen[] = {"Viikko", "Kuukausi", "6 KK", "1 vuosi"};
    // From "1 vuosi" the first step forward wraps round to "Viikko".
    for (const char* odotus : eteen) {
        KestoPlus(peli, v);
        EXPECT_EQ(v.Määrä, odotus);
    }
    KestoMiinus(peli, v);
    EXPECT_EQ(v.Määrä, "6 KK");
    // Back one step to "6 KK": 182 days at 900.
    EXPECT_EQ(v.Yhteensä, std::to_string(182 * 900));
    Valitse(Mainoslaji::Julistemainonta, v.Määrä.c_str());
    // The poster keeps the 182 days and costs 24 a day at difficulty 2.
    EXPECT_EQ(v.Yhteensä, std::to_string(182 * 24));
}

TEST_F(Mainokset, AnOrderUpToTheCashAddsItsDays)
{
    // A month of posters at the default difficulty: 30 days × 8 = 240, set before the selection so
    // that it shows that price.
    m.Raha = 240;
    m.MainosPäivät[0] = 7;
    Valitse(Mainoslaji::Julistemainonta, "Kuukausi");
    // One short of the price, which the message reports as the shortfall of 1.
    m.Raha = 239;
    ASSERT_FALSE(TilaaMainos(peli, v));
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{"Ääni: virhe",
                                                   "Viesti 0: Ei sinulla ole varaa\n\nJulistemainonta maksaa 240 !\n "
                                                   "Sinulla on rahaa 239\n Sinulta puuttuu 1\n"}));
    m.Raha = 240;
    ui.kutsut.clear();
    ASSERT_TRUE(TilaaMainos(peli, v));
    EXPECT_EQ(m.Raha, 0);
    EXPECT_EQ(m.MainosPäivät[0], 37) << "the running days stay as they were bought";
    EXPECT_EQ(v.Mainosta, "37");
    EXPECT_EQ(v.Command8, "Pura sopimus");
    EXPECT_EQ(ui.kutsut.front(), "Ääni: siirto");
}

TEST_F(Mainokset, ACancellationRefundsHalfTheDaysLeft)
{
    m.Raha = 0;
    // Three days left on magazines at 25 a day: half of 75 is 37.5, and 37 comes back.
    m.MainosPäivät[1] = 3;
    Valitse(Mainoslaji::Lehtimainonta);
    EXPECT_EQ(v.Command8, "Pura sopimus");
    ui.vastaukset = {"Ei"};
    EXPECT_FALSE(PuraMainos(peli, v));
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{
                             "Viesti 1: Jos haluat purkaa kyseisen mainossopimuksen, voimme palauttaa jäljellä olevista "
                             "päivistä 50 % hinnan takaisin.\n\nRahallisesti saisit takaisin 37\nHaluatko varmasti "
                             "purkaa sopimuksen?"}));
    EXPECT_EQ(m.MainosPäivät[1], 3);

    ui.vastaukset = {"Kyllä"};
    ASSERT_TRUE(PuraMainos(peli, v));
    EXPECT_EQ(m.Raha, 37);
    EXPECT_EQ(m.MainosPäivät[1], 0);
    EXPECT_EQ(v.Mainosta, "0");
    EXPECT_EQ(v.Command8, "Ei sopimusta");

    ui.kutsut.clear();
    // With no days left, a cancellation fails with the error sound and gives the reason.
    EXPECT_FALSE(PuraMainos(peli, v));
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{
                             "Ääni: virhe",
                             "Viesti 0: Sinulla ei ole edes lehtimainontasopimusta, joten ei ole mitään purettavaa."}));
}

TEST_F(Mainokset, StarsUnlockTheDearerMedia)
{
    // Without the star system nothing is locked. With it, n stars open the media up to index n,
    // and posters are always open.
    const struct {
        bool järjestelmä;
        Byte tähdet;
        bool lukossa[4];
    } tapaukset[] = {
        {false, 0, {false, false, false, false}}, {true, 0, {false, true, true, true}},
        {true, 1, {false, false, true, true}},    {true, 2, {false, false, false, true}},
        {true, 3, {false, false, false, false}},  {true, 5, {false, false, false, false}},
    };
    for (const auto& t : tapaukset)
        for (int laji = 0; laji < 4; ++laji) {
            m.TähtiJärjestelmä = t.järjestelmä;
            m.Tähdet = t.tähdet;
            EXPECT_EQ(MainosLukittu(m, laji), t.lukossa[laji]) << t.järjestelmä << int(t.tähdet) << laji;
        }

    // A locked medium shows its price but takes no order; days it got elsewhere can still go.
    m.TähtiJärjestelmä = true;
    m.Tähdet = 1;
    m.Raha = 1e6f;
    m.MainosPäivät[3] = 10;
    Valitse(Mainoslaji::Televisiomainonta);
    EXPECT_TRUE(v.lukittu);
    EXPECT_TRUE(v.Info.starts_with("Televisiomainonta on lukittuna. Sinun tulee hankkia"));
    EXPECT_EQ(v.Hinta, "300");
    // A week of television at difficulty 0: 7 × 300.
    EXPECT_EQ(v.Yhteensä, "2100");
    EXPECT_FALSE(TilaaMainos(peli, v));
    EXPECT_EQ(ui.kutsut.back(), "Viesti 0: Kohde on lukittuna\n\nSinulla ei ole vielä tarpeeksi arvostusta "
                                "maatilallasi, jotta \nmainostaja suostuu tekemään tilastasi mainoksen.\nHanki lisää "
                                "arvostusta keräämällä tähtiä tilallesi.\n");
    EXPECT_EQ(m.Raha, 1e6f);
    ui.vastaukset = {"Kyllä"};
    EXPECT_TRUE(PuraMainos(peli, v));
    // The ten running days still go at half price: 10 × 300 / 2 = 1500.
    EXPECT_EQ(m.Raha, 1e6f + 1500);
}

TEST_F(Mainokset, DaysStopShortOfTheCountersLimitBeforeAnyMoneyMoves)
{
    m.Raha = 1e6f;
    // 32760 plus a week's 7 days reaches 32767, the largest signed 16-bit value; the next week is
    // refused with the money untouched.
    m.MainosPäivät[0] = 32767 - 7;
    Valitse(Mainoslaji::Julistemainonta);
    ASSERT_TRUE(TilaaMainos(peli, v));
    EXPECT_EQ(m.MainosPäivät[0], 32767);
    const float raha = m.Raha;
    ui.kutsut.clear();
    EXPECT_FALSE(TilaaMainos(peli, v));
    EXPECT_EQ(m.MainosPäivät[0], 32767);
    EXPECT_EQ(m.Raha, raha);
    EXPECT_EQ(ui.kutsut.front(), "Ääni: virhe");
}

} // namespace
} // namespace torpi
