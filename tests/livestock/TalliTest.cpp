// The horse stable: the pasture load and its colour bands, and the riding price bar.
#include <gtest/gtest.h>

#include "gamestate/Peli.h"
#include "livestock/Talli.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

struct Talli : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};

    // Overwrites both adult counts and the pasture on each call, so table rows do not add up; the
    // young count is left as it was.
    void Hevosia(Long tammat, Long orit, Single laidun)
    {
        peli.m.EläinMäärät[Eläinlaji::Hevonen][Eläinluokka::Naaras] = tammat;
        peli.m.EläinMäärät[Eläinlaji::Hevonen][Eläinluokka::Uros] = orit;
        peli.m.LaidunmaaHa = laidun;
    }
};

TEST_F(Talli, ThePastureLoadAndItsColour)
{
    constexpr std::uint32_t vihreä = 0x32c832, keltainen = 0xc8c850, punainen = 0xc83232;
    const struct {
        Long tammat, orit;
        Single laidun;
        Long näytetty;
        std::uint32_t väri;
    } tapaukset[] = {
        {0, 0, 0, 0, vihreä},      {1, 0, 0, 100, punainen},  {6, 4, 2.5f, 100, punainen},
        {5, 2, 2.5f, 70, vihreä},  {3, 0, 1, 75, keltainen},  {200, 0, 1, 100, punainen},
    };
    // The rows trace a load where each horse on one hectare adds 25, capped at 100: 7 horses on
    // 2.5 ha give 70, 3 on 1 ha give 75, 200 on 1 ha stop at 100, and any horse on no pasture
    // shows 100.
    for (const auto& t : tapaukset) {
        Hevosia(t.tammat, t.orit, t.laidun);
        // The cast drops the fraction, and the colour is read from that shown number, not from the
        // raw load.
        const Long näytetty = static_cast<Long>(Laidunkuorma(peli.m));
        EXPECT_EQ(näytetty, t.näytetty) << t.tammat << "+" << t.orit << " on " << t.laidun;
        EXPECT_EQ(KuormanVäri(näytetty), t.väri) << näytetty;
    }
    // The shown number decides the band: 99.9 shows 99 and is yellow, 74.9 shows 74 and is green.
    EXPECT_EQ(KuormanVäri(99), keltainen);
    EXPECT_EQ(KuormanVäri(74), vihreä);
    // Young horses do not count.
    Hevosia(2, 0, 1);
    peli.m.EläinMäärät[Eläinlaji::Hevonen][Eläinluokka::Nuori] = 9;
    // Qualified to reach the free function past the fixture's helper of the same name.
    EXPECT_EQ(torpi::Hevosia(peli.m), 2);
    // Two mares on one hectare: 2 × 25 = 50, with the nine young left out.
    EXPECT_DOUBLE_EQ(Laidunkuorma(peli.m), 50);
}

TEST_F(Talli, ThePriceBarSetsThePriceOfItsStep)
{
    peli.m.RatsastusTuntihinta = 60;
    RatsastusRullaan(peli, 2); // where it stands: nothing
    EXPECT_TRUE(ui.kutsut.empty());
    // Each step adds 20: step n sets 20 × (n + 1), so step 3 gives 80.
    const Integer hinnat[] = {20, 40, 60, 80, 100};
    for (Integer askel : {0, 4, 1, 3}) {
        RatsastusRullaan(peli, askel);
        EXPECT_EQ(peli.ik.Hevostalli.rulla, askel);
        EXPECT_EQ(peli.m.RatsastusTuntihinta, hinnat[askel]);
    }
    // One sound per real move, so four for the loop and none for the earlier call to the step the
    // bar already stood on.
    EXPECT_EQ(ui.Kutsut("Ääni: siirto").size(), 4u);
    // Steps run 0 to 4; step 5 throws, and the bar keeps step 3.
    EXPECT_THROW(RatsastusRullaan(peli, 5), Virhe);
    EXPECT_EQ(peli.ik.Hevostalli.rulla, 3);
}

} // namespace
} // namespace torpi
