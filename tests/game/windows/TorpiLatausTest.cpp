// The main window as the start screen's loading leaves it: the music player's picture, and a
// Load cut short by a picture that is missing.
#include <QImage>

#include "game/windows/AlkuKuori.h"
#include "shell/windows/Fokusmerkki.h"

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

using PääikkunanLataus = AlkuKuori;

// The loading run's picture for the music player is what the player sees behind its list.
TEST_F(PääikkunanLataus, SoittimenTaustakuva)
{
    Avaa();
    QTest::keyClicks(Ohjain("Nimesi"), "Testaaja");
    Napsauta("Alku", "Command1");
    ASSERT_TRUE(Odota([&] { return Näkyy("Torpi"); }));
    QTest::mouseClick(Osa("Torpi", "PlayerLogo"), Qt::LeftButton);
    QWidget* player = Osa("Torpi", "Player");
    ASSERT_TRUE(player->isVisible());

    const QImage kuva(QString::fromStdString((ohjelma / "Kuvat/Valotausta1.jpg").string()));
    ASSERT_FALSE(kuva.isNull());
    const QImage näkyy = Fokusmerkki::IlmanMerkkiä(*player).toImage(); // the list's mark lies round it
    // Left of the list, below the title: the panel's own surface.
    for (const QPoint kohta : {QPoint(4, 60), QPoint(5, 150)})
        EXPECT_EQ(näkyy.pixel(kohta), kuva.pixel(kohta)) << kohta.x() << "," << kohta.y();
    EXPECT_TRUE(ui.viat.empty());
}

} // namespace
} // namespace torpi::testi
