// Our display mode: the backdrop full-screen with its logical screen scaled and letterboxed,
// clicks reaching the game through the scaling, and quitting that leaves full-screen after the
// music has stopped.
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "shell/windows/Aanikortti.h"
#include "shell/windows/Nayttotila.h"
#include "shell/windows/Odottaminen.h"
#include "shell/Musiikki.h"
#include "shell/Nayttotila.h"
#include "shell/windows/Kuori.h"
#include "shell/windows/LopetaPeli.h"

namespace torpi::testi {
namespace {

using Kokoruutu = Kuori;

TEST_F(Kokoruutu, NäyttöSkaalataanJaPalautetaanIkkunaksi)
{
    // The button sits near the bottom-right corner of the 800 × 600 surface, so a wrong scale or
    // offset would send the later click past it.
    auto& ikkuna = Ikkuna("Torpi");
    auto* nappi = new QPushButton("Paina", ikkuna.Pinta());
    nappi->setGeometry(700, 500, 80, 30);
    nappi->show();
    int painalluksia = 0;
    QObject::connect(nappi, &QPushButton::clicked, [&] { ++painalluksia; });

    // ResoluutionVaihto is set before the switch; with it on, the test expects NäyttötilaVaihdettu
    // set and no notices to the player.
    peli->m.ResoluutionVaihto = true;
    VaihdaNäyttötila(*peli, pohja.Kokoruutu());
    EXPECT_TRUE(peli->m.NäyttötilaVaihdettu);
    EXPECT_TRUE(ui.ilmoitukset.empty());
    QGraphicsView* näkymä = pohja.Kokoruutu().Näkymä();
    ASSERT_NE(näkymä, nullptr);
    EXPECT_TRUE(näkymä->windowState() & Qt::WindowFullScreen);
    EXPECT_NE(pohja.graphicsProxyWidget(), nullptr);
    // Lets the view settle at its full-screen size before the geometry below is measured.
    QCoreApplication::processEvents();

    // The whole 800 × 600 screen, as large as fits, centred.
    const QRect ruutu = näkymä->mapFromScene(QRectF(0, 0, 800, 600)).boundingRect();
    const QSize ala = näkymä->viewport()->size();
    // The scale that fits both sides. For example, a 1920 × 1080 screen gives min(2.4, 1.8) = 1.8,
    // so the screen is drawn 1440 × 1080, at left (1920 − 1440) / 2 = 240 and top 0. The tolerance
    // of 2 covers rounding in the bounding rectangle.
    const double mittakaava = std::min(ala.width() / 800.0, ala.height() / 600.0);
    EXPECT_EQ(ala, näkymä->screen()->size());
    EXPECT_NEAR(ruutu.width(), 800 * mittakaava, 2);
    EXPECT_NEAR(ruutu.height(), 600 * mittakaava, 2);
    EXPECT_NEAR(ruutu.left(), (ala.width() - ruutu.width()) / 2.0, 2);
    EXPECT_NEAR(ruutu.top(), (ala.height() - ruutu.height()) / 2.0, 2);

    // A click on the scaled screen lands on the game's control, also on a label that acts on
    // the release and leaves the press alone.
    const QPoint kohta = näkymä->mapFromScene(nappi->mapTo(&pohja, QPoint(40, 15)));
    // The point (40, 15) inside the button is mapped into the backdrop, then from scene to
    // viewport coordinates, so the click goes through the scaling as a real pointer's would.
    QTest::mouseClick(näkymä->viewport(), Qt::LeftButton, {}, kohta);
    EXPECT_EQ(painalluksia, 1);
    // The label sits at the top-left corner, the opposite corner from the button, so both ends of
    // the scaling are checked.
    auto* versio = new QLabel("v 1,6", ikkuna.Pinta());
    versio->setGeometry(8, 8, 33, 17);
    versio->show();
    // Counts the releases that reach the label, and returns false so that the label still handles
    // every event itself.
    struct Vapautus : QObject {
        int kertaa = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            kertaa += e->type() == QEvent::MouseButtonRelease;
            return false;
        }
    } vapautus;
    versio->installEventFilter(&vapautus);
    QTest::mouseClick(näkymä->viewport(), Qt::LeftButton, {}, näkymä->mapFromScene(versio->mapTo(&pohja, QPoint(10, 8))));
    EXPECT_EQ(vapautus.kertaa, 1);
    versio->removeEventFilter(&vapautus);

    // After the return, the view and the proxy are gone and the backdrop is again a top-level
    // window that is shown on screen, with the game window still shown.
    PalautaNäyttötila(*peli, pohja.Kokoruutu());
    EXPECT_EQ(pohja.Kokoruutu().Näkymä(), nullptr);
    EXPECT_EQ(pohja.graphicsProxyWidget(), nullptr);
    EXPECT_TRUE(pohja.isWindow());
    EXPECT_TRUE(pohja.isVisible());
    EXPECT_FALSE(pohja.testAttribute(Qt::WA_DontShowOnScreen));
    EXPECT_FALSE(ikkuna.isHidden());
}

TEST_F(Kokoruutu, LopetusPysäyttääMusiikinJaPalauttaaIkkunan)
{
    // Written under the Midi folder of the test's directory so that LueSoittolista and AlustaMidit
    // find a song to play.
    const unsigned char midi[] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k', 0, 0, 0, 4,
                                  0x60, 0xff, 0x2f, 0x00};
    std::filesystem::create_directories(kansio / "Midi");
    std::ofstream(kansio / "Midi" / "a.mid", std::ios::binary).write(reinterpret_cast<const char*>(midi), sizeof midi);
    Musiikki& musiikki = pohja.Taustamusiikki();
    musiikki.LueSoittolista();
    ASSERT_TRUE(musiikki.AlustaMidit());
    musiikki.Valitse(0);
    musiikki.SoitaMidi();
    ASSERT_TRUE(pohja.Äänet().Soi());

    peli->m.ResoluutionVaihto = true;
    VaihdaNäyttötila(*peli, pohja.Kokoruutu());
    ASSERT_TRUE(pohja.Kokoruutu().Kokoruudulla());

    bool loppui = false;
    // The checks inside the callback see the state at the moment of quitting; loppui shows that
    // the callback ran before LopetaPeli returned.
    LopetaPeli(pohja, [&] {
        loppui = true;
        EXPECT_FALSE(pohja.Kokoruutu().Kokoruudulla());
        EXPECT_FALSE(musiikki.Alustettu());
        EXPECT_FALSE(pohja.Äänet().Ladattu());
        EXPECT_TRUE(OhjelmaSulkeutuu()); // no wait loop keeps going
    });
    EXPECT_TRUE(loppui);
    EXPECT_TRUE(ui.ilmoitukset.empty());
    // The closing that OhjelmaSulkeutuu reported is cancelled before the test ends.
    PeruSulkeminen();
}

} // namespace
} // namespace torpi::testi
