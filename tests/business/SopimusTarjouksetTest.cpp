// The daily contract offers by telephone and their expiry.
#include <gtest/gtest.h>

#include "business/SopimusTarjoukset.h"
#include "business/Sopimustuotteet.h"
#include "gamestate/Peli.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

// A draw that lands on `n` of Int(Rnd × koko).
double Arpa(int n, int koko)
{
    // The draw lands in the middle of bucket n, so Int(Rnd × koko) gives n with no edge rounding.
    // For example Arpa(2, 9) × 9 = 2.5, and Int gives 2.
    return (n + 0.5) / koko;
}

struct Tarjoukset : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    // `lista` aliases the pending offers, which the phone list and the expiry both work on.
    std::vector<String>& lista = peli.ik.Sopimukset.Sopimuksia;

    Tarjoukset()
    {
        peli.m.Päivä = 5;
        // Three cows make milk, product index 0, possible to offer.
        peli.m.EläinMäärät[Eläinlaji::Nauta][Eläinluokka::Naaras] = 3;
    }
    // One day's call with its chance, product and expiry draws.
    void Päivä(int c, int k, int e = 7)
    {
        // The draws are taken in this order: call chance over 9, product over Sopimustuotteita,
        // expiry over 25.
        rnd.arvot = {Arpa(c, 9), Arpa(k, Sopimustuotteita), Arpa(e, 25)};
        SopimusTarjoukset(peli);
    }
};

TEST_F(Tarjoukset, AnOfferComesBeforeTheTenthForWhatTheHoldingMakes)
{
    Päivä(0, 0);
    EXPECT_EQ(lista, std::vector<String>{"Maito"});
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{"Lista: Olet saanut soittopyynnön koskien sopimusta.",
                                                   "Puhelin näytä"}));
    Päivä(0, 3); // no hens: nothing, and no second draw
    Päivä(0, 0);
    EXPECT_EQ(lista, (std::vector<String>{"Maito", "Maito"})) << "the same product may wait twice";

    // From the tenth only the call chance and the expiry draws are taken. There is no product
    // draw, so two values suffice.
    peli.m.Päivä = 10;
    rnd.arvot = {Arpa(0, 9), Arpa(7, 25)};
    SopimusTarjoukset(peli);
    EXPECT_EQ(lista.size(), 2u) << "no offers from the tenth on";
    EXPECT_TRUE(rnd.arvot.empty());
}

TEST_F(Tarjoukset, EachProductNeedsItsMakers)
{
    Muuttujat& m = peli.m;
    // Every variable is cleared, so no product has a maker until the lines below add them.
    m = {};
    m.Päivä = 1;
    m.PeltoHa = 2; // not above 2: no grain
    for (int k = 0; k < Sopimustuotteita; ++k)
        Päivä(0, k);
    EXPECT_TRUE(lista.empty()) << "no animals, no workers, little field";

    // Three hectares of field, forest, a mill, one female of each animal and one worker of each
    // kind make every product offerable. With the expiry draw at 1 nothing lapses before the 17th.
    m.PeltoHa = 3;
    m.MetsäHa = 2;
    m.RakennusKoko[LaitosKohta(Rakennuslaji::Mylly)] = 1;
    for (auto& laji : m.EläinMäärät)
        laji[Eläinluokka::Naaras] = 1;
    for (Long& t : m.Työläiset)
        t = 1;
    for (int k = 0; k < Sopimustuotteita; ++k)
        Päivä(0, k, 1);
    EXPECT_EQ(lista, (std::vector<String>{"Maito", "Liha", "Villa", "Muna", "Turkki", "Puu", "Lauta", "Vihannes",
                                          "Juusto", "Jauho", "Vilja", "Lannoite", "Leipä", "Vaate", "Makkara",
                                          "Leivos", "Marja", "Viini", "Hunaja"}));
}

TEST_F(Tarjoukset, AwarenessMakesCallsLikelier)
{
    const struct {
        float tunnettuus;
        int c;
        bool tarjous;
    } tapaukset[] = {
        {10, 0, true},  {10, 1, false}, {11, 1, true},  {11, 2, false}, {51, 2, true},
        {51, 3, false}, {101, 3, true}, {101, 4, false}, {500, 8, false},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.tunnettuus);
        SCOPED_TRACE(t.c);
        lista.clear();
        peli.m.Tunnettuus = t.tunnettuus;
        if (t.tarjous)
            Päivä(t.c, 0);
        else {
            rnd.arvot = {Arpa(t.c, 9), Arpa(7, 25)};
            SopimusTarjoukset(peli);
        }
        EXPECT_EQ(lista.size(), t.tarjous ? 1u : 0u);
        EXPECT_TRUE(rnd.arvot.empty());
    }
}

TEST_F(Tarjoukset, FromTheSeventeenthTheOldestLapsesDaily)
{
    lista = {"Villa", "Maito", "Liha"};
    peli.m.Päivä = 16;
    // With awareness 0, bucket 4 of 9 never brings a call, so only the expiry draw matters. Before
    // the 17th the oldest offer lapses only on an expiry draw of 0.
    rnd.arvot = {Arpa(4, 9), Arpa(1, 25)};
    SopimusTarjoukset(peli);
    EXPECT_EQ(lista.size(), 3u);
    rnd.arvot = {Arpa(4, 9), Arpa(0, 25)}; // the 1 in 25 before the 17th
    SopimusTarjoukset(peli);
    EXPECT_EQ(lista, (std::vector<String>{"Maito", "Liha"}));

    ui.kutsut.clear();
    // From the 17th the oldest offer lapses even with the highest expiry draw. The phone is hidden
    // only when the list empties, and not again on a list already empty.
    for (Byte päivä : {17, 18}) {
        peli.m.Päivä = päivä;
        rnd.arvot = {Arpa(4, 9), Arpa(24, 25)};
        SopimusTarjoukset(peli);
    }
    EXPECT_TRUE(lista.empty());
    EXPECT_EQ(ui.kutsut, std::vector<std::string>{"Puhelin piilota"}) << "the last one takes the phone with it";
    rnd.arvot = {Arpa(4, 9), Arpa(24, 25)};
    SopimusTarjoukset(peli);
    EXPECT_EQ(ui.kutsut.size(), 1u);
}

TEST_F(Tarjoukset, TheMonthEndsClearingSilencesThePhone)
{
    lista = {"Maito"};
    TyhjennäTarjoukset(peli);
    EXPECT_TRUE(lista.empty());
    EXPECT_EQ(ui.kutsut, std::vector<std::string>{"Puhelin piilota"});
}

} // namespace
} // namespace torpi
