// The mark on the control with the keys: Tab moves it, on the screen, from control to control,
// also while the desktop has not made the game's window active.
#include <QApplication>
#include <QImage>

#include <string>

#include "game/windows/AlkuKuori.h"
#include "business/windows/Pankki.h"
#include "land/windows/MaaKuori.h"
#include "shell/windows/Kultamerkki.h"

namespace torpi::testi {
namespace {

// Presses Tab `kertaa` times in the window in front. Each press must move the focus to
// another control of that window, put the mark on it and take it off the one before: the
// gold grows by half a frame or more there and shrinks as much on the one left.
void TabSiirtääMerkin(Pohja& pohja, int kertaa)
{
    PeliIkkuna* edessä = pohja.Aktiivinen();
    ASSERT_NE(edessä, nullptr);
    QWidget* ennen = pohja.focusWidget();
    ASSERT_NE(ennen, nullptr);
    ASSERT_TRUE(edessä->isAncestorOf(ennen)) << ennen->objectName().toStdString();
    QImage kuva = pohja.grab().toImage();
    for (int i = 0; i < kertaa; ++i) {
        QTest::keyClick(pohja.windowHandle(), Qt::Key_Tab);
        QWidget* nyt = pohja.focusWidget();
        ASSERT_NE(nyt, nullptr);
        SCOPED_TRACE(ennen->objectName().toStdString() + " -> " + nyt->objectName().toStdString());
        ASSERT_NE(nyt, ennen);
        EXPECT_TRUE(edessä->isAncestorOf(nyt)) << "Tab left the window in front";
        const QImage jälkeen = pohja.grab().toImage();
        EXPECT_GE(Kultaa(jälkeen, *nyt, pohja) - Kultaa(kuva, *nyt, pohja), Kehyksen(*nyt));
        if (!nyt->isAncestorOf(ennen) && !ennen->isAncestorOf(nyt))
            EXPECT_GE(Kultaa(kuva, *ennen, pohja) - Kultaa(jälkeen, *ennen, pohja), Kehyksen(*ennen));
        ennen = nyt;
        kuva = jälkeen;
    }
}

using AlkuMerkki = AlkuKuori;

// The name box, the task list, the difficulty arrows, the check boxes and the buttons.
TEST_F(AlkuMerkki, TabSiirtääMerkinAloituspaneelilla)
{
    Avaa();
    ASSERT_EQ(pohja.focusWidget(), Ohjain("Nimesi"));
    TabSiirtääMerkin(pohja, 8);
}

using PankkiMerkki = MaaKuori;

// In a window of the farm, with another program's window active on the desktop.
TEST_F(PankkiMerkki, TabSiirtääMerkinIlmanAktiivistaIkkunaa)
{
    UusiPeli();
    Avaa<Pankki>();
    ASSERT_TRUE(Näkyy("Pankki"));
    QWidget muu;
    muu.setGeometry(0, 0, 50, 50);
    muu.show();
    QApplication::setActiveWindow(&muu);
    ASSERT_FALSE(pohja.isActiveWindow());
    TabSiirtääMerkin(pohja, 5);
}

} // namespace
} // namespace torpi::testi
