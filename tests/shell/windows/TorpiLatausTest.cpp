// The main window's Load cut short by a picture that is missing, as the player meets it from
// the start screen.
#include "gamestate/windows/AlkuKuori.h"

namespace torpi::testi {
namespace {

struct IlmanSääkuvaa : AlkuKuori {
    IlmanSääkuvaa() : AlkuKuori({"sää/aurinkoinen.gif"}) {}
};

// "Ei" to the missing weather picture stops the Load; the window still comes back whole after
// the first window it opened is closed.
TEST_F(IlmanSääkuvaa, PääikkunaPalaaKokonaisena)
{
    Avaa();
    ASSERT_EQ(ui.viat.size(), 1u); // answered "Ei", as the scripted player does
    EXPECT_NE(ui.viat[0].find("aurinkoinen.gif"), std::string::npos);

    QTest::keyClicks(Ohjain("Nimesi"), "Testaaja");
    Napsauta("Alku", "Command1");
    ASSERT_TRUE(Odota([&] { return Näkyy("Torpi"); }));
    const PeliIkkuna* pää = pohja.Etsi("Torpi");
    EXPECT_EQ(pää->height(), 600);

    Napsauta("Torpi", "Stat");
    ASSERT_TRUE(Näkyy("Käyrät"));
    Napsauta("Käyrät", "Command2");
    ASSERT_TRUE(Näkyy("Torpi"));
    EXPECT_EQ(pää->Korkeus(), 9000);
    EXPECT_EQ(pää->Ylä(), 0);
    EXPECT_EQ(pää->height(), 600);
}

} // namespace
} // namespace torpi::testi
