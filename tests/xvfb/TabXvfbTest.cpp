// Tab on a bare X display: real Tab and Shift+Tab presses through the X server go round the
// animals and buildings windows and stay inside them, and Esc still leaves them.
#include <QApplication>
#include <QProcess>

#include "land/windows/MaaKuori.h"
#include "xvfb/Xvfb.h"

namespace torpi::testi {
namespace {

struct XTab : MaaKuori {
    void SetUp() override
    {
        if (!XvfbPuuttuu.empty())
            GTEST_SKIP() << XvfbPuuttuu;
        UusiPeli();
        peli->m.Animaatiot = false;
        // Nothing activates the game on this display; the keys go to the window under the pointer.
        QApplication::setActiveWindow(nullptr);
        const QPoint keski = pohja.mapToGlobal(pohja.rect().center());
        QProcess::execute("xdotool", {"mousemove", QString::number(keski.x()), QString::number(keski.y())});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pohja));
    }

    // A key through the X server; whether `perillä` came true in a short while.
    bool Näppäile(const char* näppäin, const std::function<bool()>& perillä)
    {
        QProcess::execute("xdotool", {"key", näppäin});
        return QTest::qWaitFor(perillä, 500);
    }
};

TEST_F(XTab, TabJaShiftTabPysyvätIkkunassaJaEscPoistuu)
{
    for (const char* nappi : {"Command1", "Command2"}) {
        SCOPED_TRACE(nappi);
        Napsauta("Torpi", nappi);
        PeliIkkuna* ikkuna = pohja.Aktiivinen();
        ASSERT_NE(ikkuna, pohja.Etsi("Torpi"));
        const std::string nimi = ikkuna->objectName().toStdString();
        for (const char* näppäin : {"Tab", "Tab", "Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab"}) {
            SCOPED_TRACE(näppäin);
            // Before, the key went to "Takaisin" as any key does and the window went at once.
            EXPECT_FALSE(Näppäile(näppäin, [&] { return ikkuna->isHidden(); })) << näppäin << " left " << nimi;
            ASSERT_TRUE(ikkuna->isAncestorOf(pohja.focusWidget())) << näppäin << " took the keys out of " << nimi;
        }
        QProcess::execute("xdotool", {"key", "Escape"});
        EXPECT_TRUE(QTest::qWaitFor([&] { return ikkuna->isHidden(); }, AikarajaMs() / 10)) << "Esc left " << nimi << " up";
        ASSERT_TRUE(Näkyy("Torpi"));
    }
}

} // namespace
} // namespace torpi::testi
