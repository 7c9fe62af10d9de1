// A question of the message box by the keys alone: it comes up with the mark on "Kyllä", Tab
// takes the mark to "Ei", and a fresh Return or Enter presses the button that wears it. A
// Return held since before the question came up answers nothing, and neither does Space, the
// day key, even a fresh one. The keys come as the desktop sends them, to the native window,
// with scan codes and timestamps: a hold as repeats or as release–press pairs.
#include <QApplication>
#include <QKeyEvent>

#include <string>

#include "game/windows/TorpiKuori.h"
#include "shell/windows/Kultamerkki.h"
#include "shell/windows/Message.h"
#include "shell/windows/Nappaimisto.h"

namespace torpi::testi {
namespace {

struct Näppäin {
    quint32 koodi;
    Qt::Key avain;
    const char* merkki;
    Qt::KeyboardModifiers muunnin = Qt::NoModifier;
};
constexpr Näppäin Rivinvaihto{36, Qt::Key_Return, "\r"};
constexpr Näppäin Enter{104, Qt::Key_Enter, "\r", Qt::KeypadModifier};
constexpr Näppäin Välilyönti{65, Qt::Key_Space, " "};
constexpr Näppäin Sarkain{23, Qt::Key_Tab, "\t"};

struct KysymysNäppäimin : TorpiKuori {
    KysymysNäppäimin() { rnd.aina = 0.5; } // no event comes between the keys

    quint64 aika = 1000; // the keyboard's clock, in ms

    void SetUp() override
    {
        UusiPeli("Normaali", false);
        peli->m.Animaatiot = false;
        peli->m.KevytOdotus = false;
        ASSERT_TRUE(QTest::qWaitFor([this] { return QGuiApplication::focusWindow() == pohja.windowHandle(); },
                                    AikarajaMs() / 10));
    }

    // The quit button, by Tab from the day button.
    void Lopetukseen()
    {
        for (int i = 0; i < 30 && pohja.focusWidget() != Nappi("Lopetus"); ++i)
            QTest::keyClick(pohja.windowHandle(), Qt::Key_Tab);
        ASSERT_EQ(pohja.focusWidget(), Nappi("Lopetus"));
    }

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
    // Down and up again at once, as a finger taps it.
    void Napauta(const Näppäin& n)
    {
        Alas(n);
        aika += 30;
        Lähetä(QEvent::KeyRelease, n, false);
    }
    // The keyboard's delay, then repeats of both kinds, then the key up for real.
    void PidäJaPäästä(const Näppäin& n)
    {
        aika += 600;
        for (int i = 0; i < 12; ++i) {
            aika += 40;
            const bool pari = i % 3 == 2; // the toolkit took it for a real release and press
            Lähetä(QEvent::KeyRelease, n, !pari);
            if (pari)
                QCoreApplication::processEvents();
            Lähetä(QEvent::KeyPress, n, !pari);
        }
        aika += 150;
        Lähetä(QEvent::KeyRelease, n, false);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !pohja.Näppäimet().Odottaa(); }, AikarajaMs() / 10));
    }

    bool Merkki(const char* nappi)
    {
        QWidget* w = Osa("Message", nappi);
        return w && pohja.focusWidget() == w && Kultaa(pohja.grab().toImage(), *w, pohja) >= Kehyksen(*w);
    }
};

TEST_F(KysymysNäppäimin, TuoreReturnVastaaMerkitylläNapilla)
{
    struct Tapaus {
        const char* nimi;
        bool tabilla;   // Tab first, to "Ei"
        Näppäin vastaus;
        int lopetuksia; // "Kyllä" ends the game
    };
    for (const Tapaus& t : {Tapaus{"Return", false, Rivinvaihto, 1}, Tapaus{"Enter", false, Enter, 1},
                            Tapaus{"Tab, Return", true, Rivinvaihto, 0}}) {
        SCOPED_TRACE(t.nimi);
        Lopetukseen();
        ASSERT_FALSE(HasFatalFailure());
        tui.lopetukset = 0;
        bool merkkiKyllällä = false, merkkiEillä = false, aukiPidetystä = false, aukiVälilyönnistä = false;
        auto askel = Kun([&] { return Näkyy("Message") && pohja.Aktiivinen() == pohja.Etsi("Message"); },
                         [&] {
                             merkkiKyllällä = Merkki("kyllä");
                             // The Return that asked the question is still down.
                             PidäJaPäästä(Rivinvaihto);
                             aukiPidetystä = Näkyy("Message");
                             Napauta(Välilyönti);
                             aukiVälilyönnistä = Näkyy("Message");
                             if (t.tabilla) {
                                 Napauta(Sarkain);
                                 merkkiEillä = Merkki("ei");
                                 Napauta(Sarkain);
                                 EXPECT_TRUE(Merkki("kyllä")) << "Tab did not go round to Kyllä";
                                 Napauta(Sarkain);
                             }
                             Napauta(t.vastaus);
                             if (Näkyy("Message")) {
                                 ADD_FAILURE() << "a fresh " << t.nimi << " left the question up";
                                 pohja.Etsi("Message")->hide();
                             }
                         });
        Alas(Rivinvaihto); // on "Lopeta peli": the quit question
        askel.Lopeta();
        EXPECT_TRUE(merkkiKyllällä) << "the question came up without the mark on Kyllä";
        EXPECT_EQ(merkkiEillä, t.tabilla);
        EXPECT_TRUE(aukiPidetystä) << "the held Return answered";
        EXPECT_TRUE(aukiVälilyönnistä) << "Space answered";
        EXPECT_FALSE(Näkyy("Message"));
        EXPECT_EQ(tui.lopetukset, t.lopetuksia);
        EXPECT_EQ(peli->m.ViestiVastaus, t.lopetuksia ? "Kyllä" : "Ei");
        EXPECT_EQ(pohja.focusWidget(), Nappi("Command4")); // the main window's keys, back on its day button
    }
    EXPECT_TRUE(tui.viat.empty());
}

} // namespace
} // namespace torpi::testi
