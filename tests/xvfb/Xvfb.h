#pragma once
// What the test program on its own X server tells its tests.
#include <QApplication>
#include <QProcess>
#include <QWidget>
#include <QtTest/QTest>

#include <functional>
#include <string>

namespace torpi::testi {

// Why the X server is missing ("" when the tests run on it).
extern std::string XvfbPuuttuu;

// The game as it stands on a bare display: nothing activates its window, and the player's
// pointer rests on it, where such a display sends the keys. True once the window is exposed.
inline bool PaljaallaNäytöllä(QWidget& pohja)
{
    // The server's focus as it starts, on the pointer's window (PointerRoot, 1): a window that
    // an earlier test's game made active would leave the keys with its successor.
    QProcess::execute("xdotool", {"windowfocus", "1"});
    QApplication::setActiveWindow(nullptr);
    const QPoint keski = pohja.mapToGlobal(pohja.rect().center());
    QProcess::execute("xdotool", {"mousemove", QString::number(keski.x()), QString::number(keski.y())});
    return QTest::qWaitForWindowExposed(&pohja);
}

// A key through the X server; whether `perillä` came true within `ms` after it.
inline bool NäppäileJaOdota(const char* näppäin, const std::function<bool()>& perillä, int ms = 1000)
{
    QProcess::execute("xdotool", {"key", näppäin});
    return QTest::qWaitFor(perillä, ms);
}

} // namespace torpi::testi
