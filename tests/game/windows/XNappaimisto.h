#pragma once
// Keys as the desktop sends them under X, to the main window's native window: with scan codes
// and timestamps on the keyboard's own clock, a hold as repeats or, as X sometimes has it, as
// release–press pairs that share a timestamp.
#include <QApplication>
#include <QKeyEvent>

#include "game/windows/TorpiKuori.h"
#include "shell/windows/Nappaimisto.h"

namespace torpi::testi {

// A key as the X keyboard sends it: its code, the key and the character it gives.
struct Näppäin {
    quint32 koodi;
    Qt::Key avain;
    const char* merkki;
    Qt::KeyboardModifiers muunnin = Qt::NoModifier;
};
inline constexpr Näppäin Välilyönti{65, Qt::Key_Space, " "};
inline constexpr Näppäin Rivinvaihto{36, Qt::Key_Return, "\r"};
inline constexpr Näppäin Enter{104, Qt::Key_Enter, "\r", Qt::KeypadModifier};
inline constexpr Näppäin Sarkain{23, Qt::Key_Tab, "\t"};

struct XNäppäimistö : TorpiKuori {
    quint64 aika = 1000; // the keyboard's clock, in ms

    // The game's window has the keys: its coming to the front later would make any key down
    // before it a held one.
    void OdotaNäppäimiä()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return QGuiApplication::focusWindow() == pohja.windowHandle(); },
                                    AikarajaMs() / 10));
    }

    // One event of `n`, at the keyboard's clock as it stands.
    void Lähetä(QEvent::Type laji, const Näppäin& n, bool toisto)
    {
        QKeyEvent e(laji, n.avain, n.muunnin, n.koodi, 0, 0, QString::fromLatin1(n.merkki), toisto);
        e.setTimestamp(aika);
        QApplication::sendEvent(pohja.windowHandle(), &e);
    }
    void Alas(const Näppäin& n)
    {
        aika += 100;
        Lähetä(QEvent::KeyPress, n, false);
    }
    // The key comes up for real; after more than a tap the game takes a moment to believe it.
    void Ylös(const Näppäin& n, quint64 jälkeen = 150)
    {
        aika += jälkeen;
        Lähetä(QEvent::KeyRelease, n, false);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !pohja.Näppäimet().Odottaa(); }, AikarajaMs() / 10));
    }
    // One repeat of a held key, as a repeat.
    void Toisto(const Näppäin& n)
    {
        aika += 40;
        Lähetä(QEvent::KeyRelease, n, true);
        Lähetä(QEvent::KeyPress, n, true);
    }
    // One repeat that the toolkit took for a real release and press, the press in a later pass.
    void Pari(const Näppäin& n)
    {
        aika += 40;
        Lähetä(QEvent::KeyRelease, n, false);
        QCoreApplication::processEvents();
        Lähetä(QEvent::KeyPress, n, false);
    }
    // Repeats of both kinds, after the keyboard's delay.
    void Pidä(const Näppäin& n, int kertaa)
    {
        aika += 600;
        for (int i = 0; i < kertaa; ++i)
            Toista(n, i);
    }
    void Toista(const Näppäin& n, int i) { i % 3 == 2 ? Pari(n) : Toisto(n); }
};

} // namespace torpi::testi
