// A question of the message box by the keys alone: it comes up with the mark on "Kyllä", Tab
// takes the mark to "Ei", and a fresh Return or Enter presses the button that wears it. A
// Return held since before the question came up answers nothing, and neither does Space, the
// day key, even a fresh one. The keys come as the desktop sends them, to the native window,
// with scan codes and timestamps: a hold as repeats or as release–press pairs.
#include <string>

#include "game/windows/XNappaimisto.h"
#include "shell/windows/Kultamerkki.h"
#include "shell/windows/Message.h"

namespace torpi::testi {
namespace {

struct KysymysNäppäimin : XNäppäimistö {
    KysymysNäppäimin() { rnd.aina = 0.5; } // no event comes between the keys

    void SetUp() override
    {
        UusiPeli("Normaali", false);
        peli->m.Animaatiot = false;
        peli->m.KevytOdotus = false;
        OdotaNäppäimiä();
    }

    // The quit button, by Tab from the day button.
    void Lopetukseen()
    {
        for (int i = 0; i < 30 && pohja.focusWidget() != Nappi("Lopetus"); ++i)
            QTest::keyClick(pohja.windowHandle(), Qt::Key_Tab);
        ASSERT_EQ(pohja.focusWidget(), Nappi("Lopetus"));
    }

    // Down and up again at once, as a finger taps it.
    void Napauta(const Näppäin& n)
    {
        Alas(n);
        aika += 30;
        Lähetä(QEvent::KeyRelease, n, false);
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
                             Pidä(Rivinvaihto, 12);
                             Ylös(Rivinvaihto);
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
