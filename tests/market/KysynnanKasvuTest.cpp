/*
 * Checks demand growth per product. The base growth adds a hygiene term, a draw term, a renown
 * term and the packing plant's level, and stars + 1 multiplies that sum. Each owned piece of the
 * product's equipment then adds 2 and its plant's level adds 1 per level, neither scaled by stars.
 * Finally, demand is capped at twice the stock. The code makes one draw per product in Järjestys
 * order. Arvat scripts those draws, and Kasvu measures the change after one run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gamestate/Peli.h"
#include "market/KysynnanKasvu.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

using enum Tuote;

// The order of the draws.
constexpr TuoteTaulu<Tuote> Järjestys = Tuotteittain<Tuote>({
    Kananmuna, Maito, Liha, Villa, Turkki, Rehu, Puu, Lauta, Vihannes, Juusto,
    Jauho, Vilja, Lannoite, Leipä, Vaate, Makkara, Leivos, Marja, Viini, Hunaja,
});

struct KysynnänKasvu : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};

    KysynnänKasvu()
    {
        // Stock enough that the cap never bites, unless a test says otherwise.
        for (Single& v : peli.m.TuoteVarasto)
            v = 100000;
    }

    // Every draw 0 but those given, which are by product.
    void Arvat(std::vector<std::pair<Tuote, double>> arvat = {})
    {
        rnd.arvot.clear();
        for (Tuote t : Järjestys) {
            // Products not named draw 0, which adds no draw term. In the worked example, raw wood
            // grows by only hygiene and renown: 2 × (6 + 2) = 16.
            double r = 0;
            for (const auto& [tuote, arpa] : arvat)
                if (tuote == t)
                    r = arpa;
            rnd.arvot.push_back(r);
        }
    }

    // Each product's growth in one run.
    TuoteTaulu<Single> Kasvu()
    {
        const TuoteTaulu<Single> ennen = peli.m.TuoteKysyntä;
        torpi::KysynnänKasvu(peli);
        // Every scripted draw must be used.
        EXPECT_TRUE(rnd.arvot.empty());
        TuoteTaulu<Single> kasvu;
        for (int t = 0; t < Tuotteita; ++t)
            kasvu[t] = peli.m.TuoteKysyntä[t] - ennen[t];
        return kasvu;
    }
};

TEST_F(KysynnänKasvu, TheWorkedExample)
{
    // Hygiene 60 gives 6, renown 20 gives 2, the packing plant at level 2 gives 2, and the draw of
    // 0.8 gives 3. One star doubles the sum.
    peli.m.Tähdet = 1;
    peli.m.Hygienia = 60;
    peli.m.Tunnettuus = 20;
    peli.m.RakennusKoko[LaitosKohta(Rakennuslaji::Pakkaamo)] = 2;
    peli.m.RakennusKoko[LaitosKohta(Rakennuslaji::Teurastamo)] = 1;
    peli.m.TarvikeOstettu[Tarvikelaji::Kylmiö] = true;
    peli.m.TuoteKysyntä[Liha] = 10;
    Arvat({{Liha, 0.8}}); // a draw term of 3
    const auto kasvu = Kasvu();
    // g = 6 + 3 + 2 + 2 = 13; 2 × 13 + 2 (Kylmiö) + 1 (Teurastamo).
    EXPECT_EQ(kasvu[Liha], 29);
    // Sausage shares the cold store and the slaughterhouse: 2 × (6 + 0 + 2 + 2) + 2 + 1.
    EXPECT_EQ(kasvu[Makkara], 23);
    // Raw wood: no packing plant, sawmill level 0.
    EXPECT_EQ(kasvu[Puu], 16);
}

TEST_F(KysynnänKasvu, HygieneTermsRoundHalvesToEvenExceptMilkWhichTakesThemRaw)
{
    struct Tapaus {
        Integer hygienia;
        Single maito, liha; // each with a draw term of 1
    };
    const Tapaus tapaukset[] = {
        {75, 8, 9},  // 7.5 + 1 = 8.5 → 8; 8 + 1
        {25, 4, 3},  // 2.5 + 1 = 3.5 → 4; 2 + 1
        {65, 8, 7},  // 6.5 + 1 = 7.5 → 8; 6 + 1
        {60, 7, 7},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.hygienia);
        peli.m.Hygienia = c.hygienia;
        Arvat({{Maito, 0.34}, {Liha, 0.25}});
        const auto kasvu = Kasvu();
        EXPECT_EQ(kasvu[Maito], c.maito);
        EXPECT_EQ(kasvu[Liha], c.liha);
    }
}

TEST_F(KysynnänKasvu, StarsMultiplyTheGrowthButNotTheEquipmentAndPlants)
{
    for (Tarvikelaji laite : {Tarvikelaji::Lypsykone, Tarvikelaji::Separointikone, Tarvikelaji::Pastörointikammio})
        peli.m.TarvikeOstettu[laite] = true;
    peli.m.RakennusKoko[LaitosKohta(Rakennuslaji::Meijeri)] = 3;
    peli.m.Hygienia = 50;
    struct Tapaus {
        Byte tähdet;
        Single maito;
    };
    // Hygiene 50 gives 5. With 0 stars it counts once; with 5 stars it counts six times. The three
    // milk machines (2 each) and the dairy level of 3 stay unscaled.
    for (const Tapaus& c : {Tapaus{0, 5 + 6 + 3}, Tapaus{5, 6 * 5 + 6 + 3}}) {
        SCOPED_TRACE(static_cast<int>(c.tähdet));
        peli.m.Tähdet = c.tähdet;
        Arvat();
        EXPECT_EQ(Kasvu()[Maito], c.maito);
    }
}

TEST_F(KysynnänKasvu, EachProductsEquipmentAndPlantAddOnTopOfTheBaseGrowth)
{
    // Everything owned, every plant at level 1 but the packing plant, no other terms: each
    // product grows by 2 a piece of its equipment plus its plant's level.
    for (int i = 1; i <= 34; ++i)
        peli.m.TarvikeOstettu[i] = true;
    for (Byte& taso : peli.m.RakennusKoko)
        taso = 1;
    // The packing plant is at 0, so it adds nothing and only the equipment and plant levels show.
    peli.m.RakennusKoko[LaitosKohta(Rakennuslaji::Pakkaamo)] = 0;
    const TuoteTaulu<Single> odotus = Tuotteittain<Single>({
        7, 3, 4, 2, 4, 1, 1, 1, 3, 1, 1, 1, 2, 3, 5, 3, 3, 3, 3, 1,
    });
    Arvat();
    const auto kasvu = Kasvu();
    for (int t = 0; t < Tuotteita; ++t)
        EXPECT_EQ(kasvu[t], odotus[t]) << TuoteNimi[t];
}

TEST_F(KysynnänKasvu, ThePackingPlantCountsForEveryProductButRawWood)
{
    peli.m.RakennusKoko[LaitosKohta(Rakennuslaji::Pakkaamo)] = 4;
    Arvat();
    const auto kasvu = Kasvu();
    // With no other terms, every product except raw wood gains exactly the plant level of 4.
    for (int t = 0; t < Tuotteita; ++t)
        EXPECT_EQ(kasvu[t], t == static_cast<int>(Puu) ? 0 : 4) << TuoteNimi[t];
}

TEST_F(KysynnänKasvu, DemandIsCappedAtTwiceTheStock)
{
    // Demand is zeroed so that only hygiene 100's growth of 10 and the caps act.
    peli.m.TuoteKysyntä = {};
    peli.m.TuoteKysyntä[Maito] = 500;
    peli.m.TuoteVarasto[Maito] = 0;
    peli.m.TuoteKysyntä[Liha] = 500;
    peli.m.TuoteVarasto[Liha] = -3;
    peli.m.TuoteKysyntä[Villa] = 19;
    peli.m.TuoteVarasto[Villa] = 10;
    peli.m.Hygienia = 100;
    Arvat();
    // Milk: 500 + 10 is capped at 2 × 0 = 0. Meat's cap follows a negative stock, 2 × −3 = −6.
    // Wool: 19 + 10 = 29, capped at 20. Cheese has the fixture's large stock and just grows by 10.
    torpi::KysynnänKasvu(peli);
    EXPECT_EQ(peli.m.TuoteKysyntä[Maito], 0);
    EXPECT_EQ(peli.m.TuoteKysyntä[Liha], -6);
    EXPECT_EQ(peli.m.TuoteKysyntä[Villa], 20);
    EXPECT_EQ(peli.m.TuoteKysyntä[Juusto], 10);
}

} // namespace
} // namespace torpi
