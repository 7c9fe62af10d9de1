// The insurance premiums and their total.
#include <gtest/gtest.h>

#include "business/Vakuutus.h"
#include "gamestate/Peli.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

// A game built on a fake player and a scripted random source. The constructor gives it a barn of
// 6, a silo and a store of 100 and 10000 in cash, and the expected prices in the tests rest on
// these holdings.
struct Vakuutus : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};

    Vakuutus()
    {
        peli.m.NavetanKoko = 6;
        peli.m.SiilonKoko = 100;
        peli.m.VarastonKoko = 100;
        peli.m.Raha = 10000;
    }
    // Ticks every insurance kind by setting the member that each Vakuutuslaji entry's valittu
    // points to in the bank state to 1.
    void Rastita()
    {
        for (const Vakuutuslaji& l : Vakuutuslajit)
            peli.ik.Pankki.*l.valittu = 1;
    }
};

TEST_F(Vakuutus, TheSmallHoldingsPremiumsTotal165)
{
    // PäivitäVakuutus reprices from the holdings alone: the fixture's holdings give these five
    // prices before anything is ticked.
    PäivitäVakuutus(peli);
    EXPECT_EQ(peli.vakuutushinnat, (Vakuutushinnat{33, 12, 20, 100, 0}));
    Rastita();
    // With every kind ticked, LaskeVaku sums the five prices: 33 + 12 + 20 + 100 + 0 = 165.
    LaskeVaku(peli);
    EXPECT_EQ(peli.m.Vakuutusmaksut, 165);
    // Unticking only the 100 price drops the total to 165 - 100 = 65.
    peli.ik.Pankki.VakuutusTyö = 0;
    LaskeVaku(peli);
    EXPECT_EQ(peli.m.Vakuutusmaksut, 65);
}

TEST_F(Vakuutus, EachPremiumFollowsItsOwnHoldings)
{
    Muuttujat& m = peli.m;
    m.NavetanKoko = 7; // 7 \ 2 adds 3
    m.SiilonKoko = 99.5f; // rounds to 100 before \ 10: 10, where truncation would give 9
    m.RakennusKoko[LaitosKohta(Rakennuslaji::Viinitehdas)] = 2;
    m.RakennusKoko[LaitosKohta(Rakennuslaji::Marjatarha)] = 5; // not counted
    m.Työläiset[Ammatti::Vahtikoira] = 2;
    m.Työläiset[Ammatti::Viinimestari] = 1;
    m.Työläiset[Ammatti::Mehiläishoitaja] = 4; // not counted
    m.EläinMäärät[Eläinlaji::Siipikarja][Eläinluokka::Naaras] = 5;
    m.EläinMäärät[Eläinlaji::Sika][Eläinluokka::Naaras] = 1;
    m.EläinMäärät[Eläinlaji::Hevonen][Eläinluokka::Naaras] = 2;
    m.EläinMäärät[Eläinlaji::Nauta][Eläinluokka::Uros] = 9; // males are not insured
    m.TarvikeOstettu[Tarvikelaji::Kaivo] = true;
    m.TarvikeOstettu[Tarvikelaji::Traktori] = true;
    m.TarvikeOstettu[Tarvikelaji::Puimuri] = true;
    PäivitäVakuutus(peli);
    // Each expected price is written as the sum of its holdings' shares, so a wrong share shows in
    // its own term.
    EXPECT_EQ(peli.vakuutushinnat, (Vakuutushinnat{3 + 10 + 10 + 2 + 10, 12, 5 + 2 + 6 + 20, 400, 45}));
}

TEST_F(Vakuutus, TheTheftPremiumFollowsTheMoneyAndNeverGoesBelowNothing)
{
    const struct {
        float raha, tili, varasto;
        Long vakuVarka;
    } tapaukset[] = {
        {4999, 0, 0, 10},   {2500, 2500, 0, 11}, {10000, 4999, 0, 12}, {0, 0, 3000, 11},
        {-10000, 0, 0, 8},  {-60000, 0, 0, 0},   {-1e9f, 0, 0, 0},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.raha);
        // Barn and silo are zeroed each pass so the fixture's holdings do not carry into the rows.
        peli.m.NavetanKoko = 0;
        peli.m.SiilonKoko = 0;
        peli.m.Raha = t.raha;
        peli.m.Tili = t.tili;
        peli.m.VarastonKoko = t.varasto;
        PäivitäVakuutus(peli);
        EXPECT_EQ(peli.vakuutushinnat.VakuVarka, t.vakuVarka);
    }
}

TEST_F(Vakuutus, TheTotalReadsTheLabelsAsTheyStand)
{
    PäivitäVakuutus(peli);
    peli.ik.Pankki.VakuutusTarvike = 1;
    peli.m.TarvikeOstettu[Tarvikelaji::Kaivo] = true; // bought after the last recomputation
    // The total reads the prices stored at the last repricing, so the well bought afterwards adds
    // 0 until VakuutusMuuttui reprices and it adds 15.
    LaskeVaku(peli);
    EXPECT_EQ(peli.m.Vakuutusmaksut, 0);
    VakuutusMuuttui(peli);
    EXPECT_EQ(peli.m.Vakuutusmaksut, 15);

    // 999 is planted so the check proves AvaaVakuutukset recomputes the total, and the fake player
    // records only its click sound.
    peli.m.Vakuutusmaksut = 999;
    AvaaVakuutukset(peli);
    EXPECT_EQ(peli.m.Vakuutusmaksut, 15);
    EXPECT_EQ(ui.kutsut, std::vector<std::string>{"Ääni: klik"});
}

} // namespace
} // namespace torpi
