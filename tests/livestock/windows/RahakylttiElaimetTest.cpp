// The money sign over the animals window: it shows over the tanner's and the slaughterer's
// pictures, and the pointer still reaches them through it, as a player points and clicks.
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QToolTip>

#include "gamestate/Lajit.h"
#include "land/windows/MaaKuori.h"
#include "livestock/windows/Elaimet.h"
#include "shell/Rahakyltti.h"
#include "shell/windows/Odottaminen.h"
#include "shell/windows/Paallimmainen.h"

namespace torpi::testi {
namespace {

using RahakylttiElaimetTesti = MaaKuori;

TEST_F(RahakylttiElaimetTesti, ThePointerReachesTheTannerAndTheSlaughtererThroughTheSign)
{
    UusiPeli();
    Muuttujat& m = peli->m;
    m.RakennusKoko[LaitosKohta(Rakennuslaji::Teurastamo)] = 1;
    m.Työläiset[Ammatti::Teurastaja] = 1;
    m.Työläiset[Ammatti::Nahkuri] = 1;
    Avaa<Elaimet>();
    PäivitäRahakyltti(*peli);
    PeliIkkuna* kyltti = pohja.Etsi("RahaKyltti");
    ASSERT_TRUE(Näkyy("RahaKyltti"));

    struct Tapaus {
        const char* kuva;
        const char* aihe;
        const char* paneeli;
    };
    for (const Tapaus& t : {Tapaus{"NahkuriKuva", "Nahkuri", "Nylky"}, Tapaus{"Teuraskuva", "Teurastamo", "Teuras"}}) {
        SCOPED_TRACE(t.kuva);
        QWidget* kuva = Osa("Eläimet", t.kuva);
        ASSERT_TRUE(kuva && kuva->isVisible());
        // The picture's top strip, where the sign lies over it and is seen there.
        const QPoint kohta = kuva->mapTo(&pohja, QPoint(kuva->width() / 2, 3));
        ASSERT_TRUE(kyltti->geometry().contains(kohta));
        EXPECT_EQ(Päällimmäinen(pohja, kohta), kyltti);

        // Its help text still shows there, though the pointer goes through.
        QToolTip::hideText();
        const QPoint kuvassa = kuva->mapFrom(&pohja, kohta);
        QHelpEvent apu(QEvent::ToolTip, kuvassa, kuva->mapToGlobal(kuvassa));
        QApplication::sendEvent(kuva, &apu);
        EXPECT_EQ(QToolTip::text().toStdString(), "Rahatilanteesi");
        QToolTip::hideText();

        QTest::mouseMove(pohja.windowHandle(), kohta);
        EXPECT_EQ(Osa<QLabel>("Eläimet", "aihe")->text().toStdString(), t.aihe);
        QTest::mouseClick(pohja.windowHandle(), Qt::LeftButton, {}, kohta);
        Tapahtumakierros();
        EXPECT_TRUE(Osa("Eläimet", t.paneeli)->isVisible());
    }
    EXPECT_TRUE(tui.viat.empty());
}

} // namespace
} // namespace torpi::testi
