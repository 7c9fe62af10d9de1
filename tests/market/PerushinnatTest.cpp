/*
 * Checks MääritäPerushinnat in several situations: product and land base prices for difficulties 0
 * to 2, crop prices that are the same at every difficulty, and equipment bonuses that don't pile
 * up over repeated calls. It also checks the error notice for a difficulty outside that range.
 */
#include <gtest/gtest.h>

#include "gamestate/Peli.h"
#include "market/Perushinnat.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

struct Perushinnat : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
};

TEST_F(Perushinnat, EveryPriceByDifficulty)
{
    // Products in `Tuote` order, then land Metsä, Pelto, Joutomaa, Laidunmaa.
    const TuoteTaulu<int> tuotteet[3] = {
        Tuotteittain<int>({5, 16, 5, 4, 1500, 3, 125, 135, 14, 53, 12, 5, 3, 34, 60, 25, 40, 10, 30, 23}),
        Tuotteittain<int>({4, 14, 4, 3, 1490, 4, 121, 131, 12, 50, 10, 4, 2, 31, 57, 23, 37, 8, 27, 20}),
        Tuotteittain<int>({3, 12, 3, 2, 1480, 5, 117, 127, 10, 47, 8, 3, 1, 28, 54, 21, 34, 6, 24, 17}),
    };
    const Long maat[3][4] = {{10000, 10000, 5000, 8000}, {12000, 12000, 6000, 9500}, {14000, 14000, 7000, 11000}};
    for (Byte d = 0; d < 3; ++d) {
        SCOPED_TRACE(static_cast<int>(d));
        peli.m.Vaikeustaso = d;
        MääritäPerushinnat(peli);
        for (int t = 0; t < Tuotteita; ++t)
            EXPECT_EQ(peli.m.Perushinta[t], tuotteet[d][t]) << TuoteNimi[t];
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(peli.m.MaanPerushinta[k], maat[d][k]) << MaaNimi[k];
        // The crop prices are the same at every difficulty.
        EXPECT_EQ(peli.m.KasviHinta[Kasvilaji::Mansikka], 0.5f);
        EXPECT_EQ(peli.m.KasviHinta[Kasvilaji::Peruna], 0.2f);
        EXPECT_EQ(peli.m.KasviHinta[Kasvilaji::Rypsi], 0.35f);
    }
    EXPECT_TRUE(ui.kutsut.empty());
}

TEST_F(Perushinnat, EquipmentBonusesAddUpButNeverAccumulateOverCalls)
{
    peli.m.Vaikeustaso = 0;
    // Every equipment flag from 1 to 34 is set.
    for (int i = 1; i <= 34; ++i)
        peli.m.TarvikeOstettu[i] = true;
    MääritäPerushinnat(peli);
    // The second call shows that the bonuses are added to freshly set base prices, not to the
    // previous result.
    MääritäPerushinnat(peli);
    struct Odotus {
        Tuote tuote;
        Integer hinta;
    };
    const Odotus odotukset[] = {
        {Tuote::Maito, 5 + 3},   {Tuote::Juusto, 53 + 1}, {Tuote::Villa, 5 + 1},  {Tuote::Vaate, 60 + 1},
        {Tuote::Lannoite, 3 + 1}, {Tuote::Leipä, 34 + 1}, {Tuote::Leivos, 40 + 1}, {Tuote::Makkara, 25 + 2},
        {Tuote::Liha, 16 + 1},   {Tuote::Viini, 30 + 2},  {Tuote::Turkki, 1650},   {Tuote::Rehu, 3},
        {Tuote::Hunaja, 23},
    };
    for (const Odotus& o : odotukset)
        EXPECT_EQ(peli.m.Perushinta[o.tuote], o.hinta) << TuoteNimi[static_cast<int>(o.tuote)];
}

TEST_F(Perushinnat, ADifficultyFromADamagedSaveOverflowsTwoLandPricesOnly)
{
    // Difficulty 12 continues the per-step pattern: wasteland 5000 + 12 × 1000 = 17000, pasture
    // 8000 + 12 × 1500 = 26000, fur 1500 − 12 × 10 = 1380, and manure 3 − 12 = −9. Forest and
    // field keep whatever they held before.
    peli.m.Vaikeustaso = 12;
    peli.m.MaanPerushinta[Maalaji::Metsä] = 111;
    peli.m.MaanPerushinta[Maalaji::Pelto] = 222;
    MääritäPerushinnat(peli);
    EXPECT_EQ(peli.m.MaanPerushinta[Maalaji::Metsä], 111);
    EXPECT_EQ(peli.m.MaanPerushinta[Maalaji::Pelto], 222);
    EXPECT_EQ(peli.m.MaanPerushinta[Maalaji::Joutomaa], 17000);
    EXPECT_EQ(peli.m.MaanPerushinta[Maalaji::Laidunmaa], 26000);
    EXPECT_EQ(peli.m.Perushinta[Tuote::Turkki], 1380);
    EXPECT_EQ(peli.m.Perushinta[Tuote::Lannoite], -9);
    const std::string viesti = "Ilmoitus Torpi: Torpi suoritti vikatilan perus hintojen määrittelyssä.\n"
                               "Jokin arvo hinnoissa ylitti maksimi rajan.\n"
                               "Jos tämä viesti ei tullut tilannetta ladattaessa, ilmoita asiasta pelin tekijälle.\n";
    // The notice is shown twice, and the fault location is recorded.
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{viesti, viesti}));
    EXPECT_EQ(peli.m.VianPaikka, "Sub:eissa Perushintoja määritellessä.");
}

} // namespace
} // namespace torpi
