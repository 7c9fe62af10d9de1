// Opening a saved game from the status window's panel when a step after reading fails: the
// open still runs to its end.
#include "status/windows/TilanneKuori.h"

namespace torpi::testi {
namespace {

using TilanneAvaus = TilanneKuori;

// The warmest day a saved game holds, and a draw far past any the source gives: the day's
// weather drawn on opening overflows the temperature.
TEST_F(TilanneAvaus, SäänVikaEiKeskeytäAvausta)
{
    Avaa();
    peli->m.Lämpötila = 100;
    Paina("Command1");
    auto* kohde = Tilanneosa<QLineEdit>("Kohde");
    auto* lista = Tilanneosa<QListWidget>("File");
    QTest::keyClicks(kohde, "Helle");
    Paina("Command5");
    ASSERT_EQ(lista->count(), 1);

    // The game in play moves on from the one saved.
    peli->m.Lämpötila = 10;
    peli->m.Raha = 777;
    peli->m.Hygienia = 3;
    vui.viestit.clear();

    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(0)).center());
    rnd.aina = 10000; // the drift upwards, past the field
    Paina("Command6");

    ASSERT_EQ(vui.viat.size(), 1u); // answered "Ei", as the scripted player does
    EXPECT_NE(vui.viat[0].find("vikanro.6"), std::string::npos);
    EXPECT_EQ(peli->m.Raha, 10000);
    ASSERT_FALSE(vui.viestit.empty());
    EXPECT_EQ(vui.viestit.back(), "0: Tilanne avattu onnistuneesti");
    EXPECT_EQ(peli->m.VirheMäärä, 0);
    EXPECT_NE(peli->m.Hygienia, 3);   // the herd's condition, worked out for the opened game
    EXPECT_EQ(peli->m.Vuodenaika, "Kesä");
    EXPECT_TRUE(tilanne().isVisible());
}

} // namespace
} // namespace torpi::testi
