// The bank's market printout and its economic outlook.
#include <gtest/gtest.h>

#include "business/Porssikurssit.h"
#include "gamestate/Peli.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

// Rates that sum to `summa`, laid on bread and honey, which have no line of their own.
Muuttujat Kurssit(int summa)
{
    Muuttujat m;
    // Halving with the remainder on honey keeps the total exact for odd and negative sums: 19
    // gives 9 and 10, and −1 gives 0 and −1.
    m.TuoteKurssi[Tuote::Leipä] = static_cast<Integer>(summa / 2);
    m.TuoteKurssi[Tuote::Hunaja] = static_cast<Integer>(summa - summa / 2);
    return m;
}

TEST(Porssikurssit, TheOutlookFallsIntoItsBand)
{
    // The outlook is the sum over 19 rounded down, so −1 gives −1, 18 gives 0 and 323 gives 17.
    // The rows mark the edges of the bands, from Lama! at 0 or below up to Huippukausi! at 17.
    const struct {
        int summa;
        Long näkymä;
        const char* kausi;
    } tapaukset[] = {
        {0, 0, "Lama!"},         {-1, -1, "Lama!"},        {18, 0, "Lama!"},           {19, 1, "Laskusuhdanne"},
        {114, 6, "Neutraali"},   {171, 9, "Nousukausi"},   {322, 16, "Nousukausi"},    {323, 17, "Huippukausi!"},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.summa);
        const Muuttujat m = Kurssit(t.summa);
        EXPECT_EQ(Talousnäkymä(m), t.näkymä);
        const auto rivit = Pörssikurssirivit(m);
        // The 21 lines are eighteen rates, a blank line, the average and the outlook.
        ASSERT_EQ(rivit.size(), 21u);
        EXPECT_EQ(rivit[19].teksti, "         Keskiarvo : " + std::to_string(t.näkymä));
        EXPECT_EQ(rivit[20].teksti, std::string("         Yleinen talousnäkymä : ") + t.kausi);
    }
}

TEST(Porssikurssit, EighteenRateLinesUnderTheDatedCaption)
{
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    // Each product's rate is its index minus 5, so every line shows which product it belongs to.
    for (int t = 0; t < Tuotteita; ++t)
        peli.m.TuoteKurssi[t] = static_cast<Integer>(t - 5);
    peli.m.Päivä = 7;
    peli.m.Kuukausi = 3;
    peli.m.Vuosi = 1982;

    Pörssikurssit(peli);
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{"Ääni: klik", "Raportti:  Pörssikurssit :7.3.1982"}));
    const auto& rivit = ui.raportti;
    ASSERT_EQ(rivit.size(), 21u);
    EXPECT_EQ(rivit[0].teksti, "         Maito     : -5");
    EXPECT_EQ(rivit[4].teksti, "         Turkikset : -1");
    EXPECT_EQ(rivit[6].teksti, "         Raakapuu  : 1");
    EXPECT_EQ(rivit[12].teksti, "         Lannoite  : 7");
    EXPECT_EQ(rivit[13].teksti, "         Vaate     : 9") << "bread has no line";
    EXPECT_EQ(rivit[17].teksti, "         Viini     : 13");
    EXPECT_EQ(rivit[18].teksti, "         ");
    EXPECT_EQ(rivit[19].teksti, "         Keskiarvo : 4") << "90 / 19, honey's 14 counted";
    // Every line of the printout is black.
    for (const RaporttiRivi& r : rivit)
        EXPECT_EQ(r.väri, 0x000000u);
}

} // namespace
} // namespace torpi
