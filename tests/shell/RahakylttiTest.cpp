// The money sign's text and the main window's readout of the same cash.
#include <gtest/gtest.h>

#include "gamestate/Peli.h"
#include "shell/Rahakyltti.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

TEST(Rahakyltti, YksikköSuuruudenMukaan)
{
    struct Tapaus {
        Single raha;
        const char* kyltti;
        const char* lukema;
    };
    const Tapaus tapaukset[] = {
        {999999.0f, "999999", "999999"},
        {999999.5f, "999999,5", "1000000"}, // the readout rounds, the sign does not
        {15234.5f, "15234,5", "15234"},     // half to even
        {1000000.0f, "1 Miljoonaa", "1 Miljoonaa"},
        {1234567.0f, "1,23 Miljoonaa", "1,23 Miljoonaa"},
        {2500000.0f, "2,5 Miljoonaa", "2,5 Miljoonaa"},
        {1000000000.0f, "1 Miljardia", "1 Miljardia"},
        {3456000000.0f, "3,5 Miljardia", "3,5 Miljardia"},
        {-2000000.0f, "-2000000", "-2000000"}, // the units apply upwards only
        {0.0f, "0", "0"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.raha);
        EXPECT_EQ(RahakylttiTeksti(t.raha), t.kyltti);
        EXPECT_EQ(RahaLukemaTeksti(t.raha), t.lukema);
    }
}

TEST(Rahakyltti, PäivitysNäyttääKyltin)
{
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    peli.m.Raha = 12345.5f;
    PäivitäRahakyltti(peli);
    EXPECT_EQ(ui.kutsut, std::vector<std::string>{"Rahakyltti näytä: 12345,5"});
}

} // namespace
} // namespace torpi
