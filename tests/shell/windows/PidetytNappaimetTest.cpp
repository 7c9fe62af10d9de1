// A key held down presses nothing in a window that came to the front while it was down, and the
// day button repeats its day only for a key first pressed on it. The keys come as the desktop
// sends them, to the native window: with scan codes and timestamps, a hold as repeats or, as X
// sometimes has it, as release–press pairs that share a timestamp.
#include <QListWidget>

#include <string>

#include "game/windows/XNappaimisto.h"

namespace torpi::testi {
namespace {

constexpr Näppäin K{45, Qt::Key_K, "k"};
constexpr Näppäin E{26, Qt::Key_E, "e"};

struct PidetytNäppäimet : XNäppäimistö {
    // No random event may stop the days these tests count.
    PidetytNäppäimet() { rnd.aina = 0.5; }

    // A new game, with the keys on the game's window.
    void Aloita()
    {
        UusiPeli();
        OdotaNäppäimiä();
    }

    // Space held on the day button until the month's report shows; how many repeats it took.
    int PidäKuunLoppuun()
    {
        EXPECT_EQ(QApplication::focusWidget(), Nappi("Command4"));
        Alas(Välilyönti);
        aika += 600;
        int toistoja = 0;
        while (!Näkyy("Raportti") && toistoja < 40)
            Toista(Välilyönti, toistoja++);
        EXPECT_TRUE(Näkyy("Raportti"));
        return toistoja;
    }
};

// Held on the day button, Space steps a day on each repeat, both kinds, to the month end; the
// report that comes stays up under the key still down, and its coming up closes nothing.
TEST_F(PidetytNäppäimet, PäivänappiAskeltaaJaRaporttiJääEsiin)
{
    Aloita();
    EXPECT_EQ(PidäKuunLoppuun(), 29); // 1 to 30 June: the press and 29 repeats
    EXPECT_EQ(Päivämäärä(), "1.7.1980");
    Pidä(Välilyönti, 60);
    EXPECT_TRUE(Näkyy("Raportti"));
    Ylös(Välilyönti);
    EXPECT_TRUE(Näkyy("Raportti"));
    EXPECT_EQ(Päivämäärä(), "1.7.1980");

    // A new press closes it, on its coming up as a button's Space does, a tap at once; a day
    // takes another.
    Alas(Välilyönti);
    EXPECT_TRUE(Näkyy("Raportti"));
    aika += 60;
    Lähetä(QEvent::KeyRelease, Välilyönti, false);
    EXPECT_FALSE(pohja.Näppäimet().Odottaa());
    EXPECT_FALSE(Näkyy("Raportti"));
    EXPECT_EQ(Päivämäärä(), "1.7.1980");
    Alas(Välilyönti);
    Ylös(Välilyönti);
    EXPECT_EQ(Päivämäärä(), "2.7.1980");
}

// A key first pressed on the month's report or on an event closes it, Return at once and Space
// when it comes up; held, it plays no day on the main window behind, and a held Space keeps
// the window up, whatever the repeats look like.
TEST_F(PidetytNäppäimet, RaportinJaTapahtumanSulkenutNäppäinEiAskella)
{
    Aloita();
    PidäKuunLoppuun();
    Ylös(Välilyönti);
    struct Tapaus {
        const char* ikkuna;
        Näppäin näppäin;
    };
    for (const Tapaus t : {Tapaus{"Raportti", Rivinvaihto}, Tapaus{"ikkuna", Rivinvaihto},
                           Tapaus{"ikkuna", Välilyönti}, Tapaus{"Raportti", Välilyönti}}) {
        const bool väli = t.näppäin.avain == Qt::Key_Space;
        SCOPED_TRACE(std::string(t.ikkuna) + (väli ? " Space" : " Return"));
        if (std::string(t.ikkuna) == "ikkuna")
            tui.Tapahtuma("\\Kuvat\\sattumat\\Onnittelu.jpg", "Onnittelut!", false);
        else if (!Näkyy("Raportti")) {
            PidäKuunLoppuun();
            Ylös(Välilyönti);
        }
        ASSERT_TRUE(Näkyy(t.ikkuna));
        ASSERT_EQ(QApplication::focusWidget(), Osa(t.ikkuna, "Command1"));
        const std::string päivä = Päivämäärä();
        Alas(t.näppäin);
        Pidä(t.näppäin, 45);
        EXPECT_EQ(Näkyy(t.ikkuna), väli);
        Ylös(t.näppäin);
        EXPECT_FALSE(Näkyy(t.ikkuna));
        EXPECT_EQ(Päivämäärä(), päivä);
        EXPECT_EQ(QApplication::focusWidget(), Nappi("Command4"));
    }
}

// The month's report closed by the mouse while Space is still down from the days: the main
// window came to the front under the held key, and its repeats step no day there.
TEST_F(PidetytNäppäimet, HiirelläSuljetunRaportinAllaPidettyEiAskella)
{
    Aloita();
    PidäKuunLoppuun();
    Pidä(Välilyönti, 3);
    QTest::mouseClick(Osa("Raportti", "Command1"), Qt::LeftButton);
    ASSERT_FALSE(Näkyy("Raportti"));
    ASSERT_EQ(QApplication::focusWidget(), Nappi("Command4"));
    Pidä(Välilyönti, 30);
    Ylös(Välilyönti);
    EXPECT_EQ(Päivämäärä(), "1.7.1980");
    // A new press steps its day.
    Alas(Välilyönti);
    Ylös(Välilyönti);
    EXPECT_EQ(Päivämäärä(), "2.7.1980");
}

// Return on the day menu runs a week and leaves the keys on the day button: still held, it
// steps no more days there.
TEST_F(PidetytNäppäimet, ValikostaPidettyEiAskellaPäivänapilla)
{
    Aloita();
    QTest::mouseClick(Nappi("Command4"), Qt::RightButton);
    ASSERT_EQ(QApplication::focusWidget(), Valikko());
    Valikko()->setCurrentRow(0);
    Alas(Rivinvaihto);
    EXPECT_EQ(Päivämäärä(), "9.6.1980");
    ASSERT_EQ(QApplication::focusWidget(), Nappi("Command4"));
    Pidä(Rivinvaihto, 6);
    Ylös(Rivinvaihto);
    EXPECT_EQ(Päivämäärä(), "9.6.1980");
    Alas(Rivinvaihto);
    Pidä(Rivinvaihto, 2);
    Ylös(Rivinvaihto);
    EXPECT_EQ(Päivämäärä(), "12.6.1980");
}

// A question comes up while K is down: the held key answers nothing, a new press of E does.
TEST_F(PidetytNäppäimet, KysymykseenEiVastataPidetyllä)
{
    Aloita();
    Alas(K); // on the day button, where it does nothing
    bool aukiPidetystä = false;
    auto askel = Kun([&] { return Näkyy("Message"); },
                     [&] {
                         Pidä(K, 12);
                         Ylös(K);
                         aukiPidetystä = Näkyy("Message");
                         Alas(E);
                     });
    EXPECT_EQ(tui.Viesti("Myydäänkö?", 1), "Ei");
    EXPECT_TRUE(aukiPidetystä);
    Ylös(E);
}

} // namespace
} // namespace torpi::testi
