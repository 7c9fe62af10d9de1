// A firm's terms for an offer, drawn in their fixed order, and the contracts window's call,
// acceptance, rejection, slot rows and cancellation.
#include <gtest/gtest.h>

#include "business/SopimusTarjoukset.h"
#include "business/Sopimuspuhelut.h"
#include "core/Virhe.h"
#include "gamestate/Peli.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

double Arpa(int n, int koko)
{
    return (n + 0.5) / koko;
}

struct Ehdot : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    // `s` aliases the contracts window's state: pending offers, the call in contact and the one
    // chosen for cancellation.
    tila::Sopimukset& s = peli.ik.Sopimukset;

    Ehdot()
    {
        // Ten cows and a store of 1000 set the milk capacity. Milk's base price 5, rate 1 and
        // stock 100.5 feed the terms and the text. Wood and fur prices serve their own tests.
        Muuttujat& m = peli.m;
        m.Päivä = 5;
        m.VarastonKoko = 1000;
        m.EläinMäärät[Eläinlaji::Nauta][Eläinluokka::Naaras] = 10;
        m.Perushinta[Tuote::Maito] = 5;
        m.TuoteKurssi[Tuote::Maito] = 1;
        m.TuoteVarasto[Tuote::Maito] = 100.5f;
        m.Perushinta[Tuote::Puu] = 10;
        m.Perushinta[Tuote::Turkki] = 90;
    }
    // Capacity factor 1.0, price factor 1.0, 6 months, "Paikallinen firma".
    void Tavalliset(double määrä = 0.7, double tulot = 0.9)
    {
        // The first two draws are the capacity and price factors. The three after them settle the
        // remaining terms and the firm, and the last two scale the amount and the pay.
        rnd.arvot = {Arpa(5, 13), Arpa(5, 12), Arpa(0, 12), Arpa(0, 6), Arpa(1, 5), määrä, tulot};
    }
};

TEST_F(Ehdot, TheFirmsTermsAndItsWords)
{
    Tavalliset();
    const Sopimusehdot e = LaskeEhdot(peli, "Maito");
    EXPECT_TRUE(rnd.arvot.empty());
    EXPECT_EQ(e.määrä, 601);  // 20 × 30 + Int(20 × 0.1 × 0.7)
    EXPECT_EQ(e.tulot, 3606); // 601 × 6
    EXPECT_EQ(e.sakko, 4800); // 20 × 2 × 12 × 30 \ 3
    EXPECT_EQ(e.kesto, 6);
    EXPECT_EQ(e.teksti,
              "Paikallinen firma on valmis tekemään kanssasi Maito-sopimuksen. Kyseinen firma haluaa, että tuotat "
              "kuukaudessa 601 kyseistä tuotetta. firma on valmis maksamaan sinulle 3606/kk kyseisestä tuotannosta. "
              "Jos et pysty tuottamaan määräajassa sovittua määrää tuotteita, tai purat sopimuksen joudut maksamaan "
              "sopimus sakkoa 4800. Jos taas pystyt tuottamaan koko 6 kuukauden ajan tuotetta maksaa firma sinulle "
              "3360 bonusta .Sopimuksen kesto on 6 kk.\r\n\r\nSinulla on varastossa tuotetta 100,5 kpl.Sinulla on 25 "
              "päivää aikaa saada 500,5 tuotetta, ennen sopimuksen alkamista.");

    peli.m.Päivä = 29; // too late to tell how long there is
    Tavalliset();
    EXPECT_TRUE(LaskeEhdot(peli, "Maito").teksti.ends_with("tuotetta 100,5 kpl."));
}

TEST_F(Ehdot, CapacityIsAtLeastOneAndAtMostTheStorehouse)
{
    Tavalliset(0.99);
    const Sopimusehdot ilman = LaskeEhdot(peli, "Puu"); // no lumberjacks
    // Without lumberjacks the capacity falls to its floor of 1: an amount of 30 and a fine of 40 ×
    // 10.
    EXPECT_EQ(ilman.määrä, 30);
    EXPECT_EQ(ilman.sakko, 40 * 10);

    peli.m.EläinMäärät[Eläinlaji::Nauta][Eläinluokka::Naaras] = 100;
    peli.m.VarastonKoko = 50;
    Tavalliset(0.99);
    // 100 cows against a store of 50 clamp the capacity to 50, so 30 × 50 + Int(50 × 0.1 × 0.99) =
    // 1504.
    const Sopimusehdot täysi = LaskeEhdot(peli, "Maito");
    EXPECT_EQ(täysi.määrä, 30 * 50 + 4);
    EXPECT_LE(täysi.määrä, 30.1f * 50);
}

TEST_F(Ehdot, FursSkipTheFactorsAndAskWhatTheFoxesGive)
{
    peli.m.EläinMäärät[Eläinlaji::Kettu][Eläinluokka::Naaras] = 1;
    // Furs take only five draws, skipping both factors. One fox female gives an amount of 1 and a
    // fine of 450 / 3 = 150.
    rnd.arvot = {Arpa(0, 12), Arpa(0, 6), Arpa(0, 5), 0.99, 0.5};
    const Sopimusehdot e = LaskeEhdot(peli, "Turkki");
    EXPECT_TRUE(rnd.arvot.empty());
    EXPECT_EQ(e.määrä, 1);
    EXPECT_EQ(e.sakko, 450 / 3);
    EXPECT_EQ(e.tulot, 94); // Int(90 × 0.1 × 0.5) + 90
}

TEST_F(Ehdot, AnAcceptedOfferFillsTheFirstFreeSlot)
{
    // Slot 1 is taken, so the accepted offer goes into slot 2. Calling row 1 returns nullopt as
    // the call begins, and records the row and the firm's text.
    s.Sopimuksia = {"Villa", "Maito"};
    peli.m.SopimusPaikka[1].SopimusTuote = "Liha";
    Tavalliset();
    EXPECT_EQ(SoitaTarjoukseen(peli, 1), std::nullopt);
    EXPECT_TRUE(s.Yhteydessä);
    EXPECT_EQ(s.TarjousIndeksi, 1);
    EXPECT_TRUE(s.infoa.starts_with("Paikallinen firma"));

    ui.kutsut.clear();
    ASSERT_TRUE(HyväksySopimus(peli, 1));
    // Accepting removes row 1 from the offers, ends the contact and clears the text.
    EXPECT_EQ(peli.m.SopimusPaikka[2], (Sopimus{"Maito", 601, 3606, 4800, 6}));
    EXPECT_EQ(s.Sopimuksia, std::vector<String>{"Villa"});
    EXPECT_FALSE(s.Yhteydessä);
    EXPECT_EQ(s.infoa, "");
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{"Ääni: klik", "Viesti 0: Teit juuri Maito sopimuksen."}));
}

TEST_F(Ehdot, TheAmountIsRoundedHalfToEven)
{
    // 62.5 → 62 and 63.5 → 64 show half-to-even rounding of the stored amount.
    for (const auto& [määrä, tallessa] : {std::pair{62.5f, 62}, {63.5f, 64}, {62.4f, 62}}) {
        peli.m.SopimusPaikka[1] = {};
        s.Sopimuksia = {"Maito"};
        s.Yhteydessä = true;
        s.TarjousMäärä = määrä;
        ASSERT_TRUE(HyväksySopimus(peli, 0));
        EXPECT_EQ(peli.m.SopimusPaikka[1].SopimusMäärä, tallessa) << määrä;
    }
}

TEST_F(Ehdot, DuringACallTheFirmMustBeAnswered)
{
    s.Sopimuksia = {"Maito", "Maito", "Maito"};
    Tavalliset();
    SoitaTarjoukseen(peli, 2);
    ui.kutsut.clear();
    // Calling the row already in contact again only plays the move sound.
    EXPECT_EQ(SoitaTarjoukseen(peli, 2), std::nullopt);
    EXPECT_EQ(ui.kutsut, std::vector<std::string>{"Ääni: siirto"});

    ui.kutsut.clear();
    // A different row is refused with the instructions, and the returned 2 tells the window to
    // reselect the offer in contact.
    EXPECT_EQ(SoitaTarjoukseen(peli, 0), 2) << "the offer in contact is selected again";
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{"Ääni: siirto", "Ääni: virhe",
                                                   std::string("Viesti 0: ") + PuheluKeskenOhje}));

    // Three running contracts: the offer waits, in contact, until a slot is free.
    for (Sopimus& p : peli.m.SopimusPaikka)
        p = {"Liha", 10, 100, 300, 4};
    ui.kutsut.clear();
    // With all three slots full, acceptance is refused but the call and the offers stay.
    EXPECT_FALSE(HyväksySopimus(peli, 2));
    EXPECT_EQ(ui.kutsut.back(), "Viesti 0: Sinulla on jo 3 sopimusta. Peru yksi sopimuksista, tai odota viimeisen "
                                "sopimuksen loppumista.");
    EXPECT_TRUE(s.Yhteydessä);
    EXPECT_EQ(s.Sopimuksia.size(), 3u);

    ValitsePeruttava(peli, 3);
    ui.vastaukset = {"Kyllä"};
    // Cancelling slot 3 with a yes frees it, so the same offer, still in contact, now fills slot
    // 3.
    ASSERT_TRUE(PeruSopimus(peli));
    EXPECT_TRUE(HyväksySopimus(peli, 2));
    EXPECT_EQ(peli.m.SopimusPaikka[3].SopimusTuote, "Maito");

    // Rejecting row 0 removes it and ends the contact.
    HylkääSopimus(peli, 0);
    EXPECT_EQ(s.Sopimuksia.size(), 1u);
    EXPECT_FALSE(s.Yhteydessä);
}

TEST_F(Ehdot, ACancellationCostsTheFineEvenIntoDebt)
{
    // The fine is paid even from too little cash: 500 − 1235 = −735. The month's contract earnings
    // stay at 70.
    peli.m.Raha = 500;
    peli.m.KuunSopimusTulot = 70;
    peli.m.SopimusPaikka[2] = {"Muna", 40, 900, 1235, 3};

    ui.kutsut.clear();
    EXPECT_FALSE(PeruSopimus(peli)) << "nothing chosen: only the click";
    EXPECT_EQ(ui.kutsut, std::vector<std::string>{"Ääni: klik"});

    ValitsePeruttava(peli, 2);
    EXPECT_EQ(s.Peruttava, "Muna");
    // Answering no keeps the contract and the choice.
    ui.vastaukset = {"Ei"};
    EXPECT_FALSE(PeruSopimus(peli));
    EXPECT_EQ(peli.m.SopimusPaikka[2].SopimusTuote, "Muna");

    ui.kutsut.clear();
    ui.vastaukset = {"Kyllä"};
    ASSERT_TRUE(PeruSopimus(peli));
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{
                             "Ääni: klik", "Ääni: virhe",
                             "Viesti 1: Olet perumassa Muna-sopimusta. Tämä tarkoittaa sitä, että sinun on maksettava "
                             "rikkomissakkoa 1235. Oletko varma sopimuksen perumisesta ?"}));
    EXPECT_EQ(peli.m.Raha, -735);
    EXPECT_EQ(peli.m.SopimusPaikka[2], Sopimus{});
    EXPECT_EQ(peli.m.EpäonnistuneetSopimukset, 1);
    EXPECT_EQ(peli.m.KuunSopimusTulot, 70);
    EXPECT_EQ(s.Peruttava, "");
}

TEST(Sopimusrivit, MonthsPaymentsAndTheBonusAsTheRowsShowThem)
{
    const struct {
        Long jäljellä;
        const char* kesto;
    } kestot[] = {{0, "0"}, {-2, "0"}, {1, "1 kk"}, {11, "11 kk"}, {12, "1 v "}, {13, "1 v 1 kk"}, {17, "1 v 5 kk"}};
    for (const auto& k : kestot)
        EXPECT_EQ(SopimusRivi(Sopimus{"Maito", 30, 400, 1235, k.jäljellä}).kesto, k.kesto) << k.jäljellä;

    const Sopimusrivi r = SopimusRivi(Sopimus{"Maito", 30, 400, 1235, 6});
    EXPECT_EQ(r.tuote, "Maito");
    EXPECT_EQ(r.määrä, "30 /KK");
    EXPECT_EQ(r.hinta, "400 /KK");
    EXPECT_EQ(r.sakko, "1235");
    // The row shows the bonus unrounded, 1235 × 0.7 = 864.5, with a comma.
    EXPECT_EQ(r.bonus, "864,5");

    const Sopimusrivi vapaa = SopimusRivi(Sopimus{});
    EXPECT_EQ(vapaa.tuote, "");
    for (const std::string* t : {&vapaa.määrä, &vapaa.hinta, &vapaa.kesto, &vapaa.sakko, &vapaa.bonus})
        EXPECT_EQ(*t, "0");

    Muuttujat m;
    // The two payments total 4e9, past a Long, yet the text shows the full sum.
    m.SopimusPaikka[1].SopimusTulot = 2'000'000'000;
    m.SopimusPaikka[3].SopimusTulot = 2'000'000'000;
    EXPECT_EQ(Yhteistulot(m), "4000000000") << "summed wide";
}

TEST_F(Ehdot, AHugeHoldingsTermsStopAtTheLongLimit)
{
    // 10^8 cows and a store as big: the fine (2.4 × 10^10) and the pay (1.8 × 10^10) pass a Long.
    peli.m.EläinMäärät[Eläinlaji::Nauta][Eläinluokka::Naaras] = 100000000;
    // Tavalliset queues seven draws, and LaskeEhdot consumes them.
    peli.m.VarastonKoko = 100000000;
    Tavalliset();
    const Sopimusehdot e = LaskeEhdot(peli, "Maito");
    EXPECT_EQ(e.sakko, 2147483647);
    EXPECT_EQ(e.tulot, 2147483647);
    EXPECT_NE(e.teksti.find("sopimus sakkoa 2147483647."), std::string::npos);

    // Its amount (3 × 10^9 a month) fits no contract slot: accepting fails with nothing half made.
    s.Sopimuksia = {"Maito"};
    Tavalliset();
    SoitaTarjoukseen(peli, 0);
    // The amount fits no slot, so accepting throws Virhe, leaving the slot empty and the offer
    // pending.
    EXPECT_THROW(HyväksySopimus(peli, 0), Virhe);
    EXPECT_EQ(peli.m.SopimusPaikka[1], Sopimus{});
    EXPECT_EQ(s.Sopimuksia.size(), 1u);
}

TEST_F(Ehdot, OnlyTheOfferInContactIsMadeAContract)
{
    // No call, or another row than the one called: no contract.
    s.Sopimuksia = {"Maito", "Hunaja", "Villa"};
    // Accepting with no call under way is refused.
    EXPECT_FALSE(HyväksySopimus(peli, 0));
    Tavalliset();
    SoitaTarjoukseen(peli, 0);
    // Accepting a row other than the one in contact is refused as well.
    EXPECT_FALSE(HyväksySopimus(peli, 1));
    EXPECT_TRUE(peli.m.SopimusPaikka[1].SopimusTuote.empty());

    // The day withdraws the first offer: the call on it ends and its terms go with it.
    peli.m.Päivä = 20;
    // On the 20th, with awareness 0, bucket 4 of 9 brings no call, and the expiry removes the
    // oldest offer, Maito. That was the offer in contact, so the call ends.
    rnd.arvot = {0.5, 0.5};
    SopimusTarjoukset(peli);
    EXPECT_EQ(s.Sopimuksia, (std::vector<String>{"Hunaja", "Villa"}));
    EXPECT_FALSE(s.Yhteydessä);
    EXPECT_FALSE(HyväksySopimus(peli, 0));
    EXPECT_TRUE(peli.m.SopimusPaikka[1].SopimusTuote.empty());

    // A call further down follows its offer as the list moves up.
    Tavalliset();
    // The call is on row 1, Villa. When Hunaja lapses the index moves to 0, and the contract keeps
    // the pay fixed during the call.
    SoitaTarjoukseen(peli, 1);
    const Long tulot = s.TarjousTulot;
    rnd.arvot = {0.5, 0.5};
    SopimusTarjoukset(peli);
    EXPECT_TRUE(s.Yhteydessä);
    EXPECT_EQ(s.TarjousIndeksi, 0);
    ASSERT_TRUE(HyväksySopimus(peli, 0));
    EXPECT_EQ(peli.m.SopimusPaikka[1].SopimusTuote, "Villa");
    EXPECT_EQ(peli.m.SopimusPaikka[1].SopimusTulot, tulot);

    // The month end's clearing ends a call too.
    s.Sopimuksia = {"Maito"};
    Tavalliset();
    SoitaTarjoukseen(peli, 0);
    // Clearing the offers at the month end also ends the contact.
    TyhjennäTarjoukset(peli);
    EXPECT_FALSE(s.Yhteydessä);
}

} // namespace
} // namespace torpi
