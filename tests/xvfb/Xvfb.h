#pragma once
// What the test program on its own X server tells its tests.
#include <QApplication>
#include <QProcess>
#include <QWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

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

inline std::string Nimi(const QWidget* w)
{
    return w ? w->objectName().toStdString() : "(ei mitään)";
}

// Tab through the X server until `kohde` has the keys; every Tab on the way moves them.
inline void TabKohteeseen(QWidget& pohja, const QWidget* kohde)
{
    ASSERT_NE(kohde, nullptr);
    for (int i = 0; i < 30 && pohja.focusWidget() != kohde; ++i) {
        QWidget* ennen = pohja.focusWidget();
        ASSERT_TRUE(NäppäileJaOdota("Tab", [&] { return pohja.focusWidget() != ennen; }))
            << "Tab left the keys on " << Nimi(ennen);
    }
    ASSERT_EQ(pohja.focusWidget(), kohde) << "Tab never reached " << Nimi(kohde);
}

// Tab to `kohde`, then Return on it, which must bring `perillä` about within `ms`.
inline void TabJaReturn(QWidget& pohja, const QWidget* kohde, const std::function<bool()>& perillä, int ms = 1000)
{
    TabKohteeseen(pohja, kohde);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(NäppäileJaOdota("Return", perillä, ms)) << "Return on " << Nimi(kohde);
}

// A key held down as the player holds it, repeated by the X server at its own rate, and let up
// again however the test ends.
class Pidetty {
public:
    explicit Pidetty(const char* näppäin) : näppäin_(näppäin) { QProcess::execute("xdotool", {"keydown", näppäin_}); }
    ~Pidetty() { Päästä(); }
    void Päästä()
    {
        if (std::exchange(alhaalla_, false))
            QProcess::execute("xdotool", {"keyup", näppäin_});
    }

private:
    QString näppäin_;
    bool alhaalla_ = true;
};

} // namespace torpi::testi
