// The keys come back on a bare X display: the record list, the save panel and the bank's
// quotes, opened and closed by real key presses through the X server, give the keys back to
// the button that opened them, which wears the mark, and Tab goes on from there. The record
// list and the quotes close while their window is still locked under them.

#include "land/windows/MaaKuori.h"
#include "shell/windows/Kultamerkki.h"
#include "xvfb/Xvfb.h"

namespace torpi::testi {
namespace {

struct XAlaikkunat : MaaKuori {
    void SetUp() override
    {
        if (!XvfbPuuttuu.empty())
            GTEST_SKIP() << XvfbPuuttuu;
        UusiPeli();
        peli->m.Animaatiot = false;
        peli->m.KevytOdotus = false;
        ASSERT_TRUE(PaljaallaNäytöllä(pohja));
    }

};

TEST_F(XAlaikkunat, SulkeutunutAntaaNäppäimetJaMerkinAvaajalle)
{
    struct Tapaus {
        const char* nappi; // the main window's button to the window
        const char* ikkuna;
        const char* avaaja;
        const char* ali; // a window of its own, or a panel of the window
        const char* sulje;
    };
    for (const Tapaus& t : {Tapaus{"Command7", "Tilanne", "Command8", "Topten", "Command1"},
                            Tapaus{"Command7", "Tilanne", "Command1", "akkuna", "Command2"},
                            Tapaus{"Command6", "Pankki", "Command6", "Raportti", "Command1"}}) {
        SCOPED_TRACE(std::string(t.ikkuna) + "." + t.ali);
        Napsauta("Torpi", t.nappi);
        PeliIkkuna* ikkuna = pohja.Etsi(QString::fromUtf8(t.ikkuna));
        ASSERT_TRUE(ikkuna && ikkuna->isVisible());
        ASSERT_EQ(pohja.Aktiivinen(), ikkuna);
        QWidget* avaaja = Osa(t.ikkuna, t.avaaja);
        ASSERT_NE(avaaja, nullptr);
        TabKohteeseen(pohja, avaaja);
        ASSERT_FALSE(HasFatalFailure());

        const auto ali = [&]() -> QWidget* {
            if (PeliIkkuna* oma = pohja.Etsi(QString::fromUtf8(t.ali)))
                return oma;
            return Osa(t.ikkuna, t.ali);
        };
        ASSERT_TRUE(NäppäileJaOdota("Return", [&] { return ali() && ali()->isVisible(); })) << t.avaaja << " opened nothing";
        PeliIkkuna* edessä = pohja.Aktiivinen();
        QWidget* sulje = edessä->findChild<QWidget*>(t.sulje, Qt::FindChildrenRecursively);
        if (edessä == ikkuna)
            sulje = ali()->findChild<QWidget*>(t.sulje);
        ASSERT_NE(sulje, nullptr);
        TabJaReturn(pohja, sulje, [&] { return !ali()->isVisible(); });
        ASSERT_FALSE(HasFatalFailure()) << t.sulje << " left it open";

        // Before, the keys stayed on the locked window, and Tab, Esc and Return did nothing.
        EXPECT_TRUE(QTest::qWaitFor([&] { return pohja.focusWidget() == avaaja; }, 1000))
            << "the keys went to " << Nimi(pohja.focusWidget());
        EXPECT_TRUE(ikkuna->isEnabled());
        EXPECT_EQ(pohja.Aktiivinen(), ikkuna);
        const QImage kuva = pohja.grab().toImage();
        EXPECT_GE(Kultaa(kuva, *avaaja, pohja), Kehyksen(*avaaja)) << "no mark on " << t.avaaja;
        EXPECT_TRUE(NäppäileJaOdota("Tab", [&] { return pohja.focusWidget() != avaaja; })) << "Tab stayed on " << t.avaaja;
        EXPECT_TRUE(ikkuna->isAncestorOf(pohja.focusWidget())) << "Tab took the keys to " << Nimi(pohja.focusWidget());
        EXPECT_FALSE(ali()->isVisible()) << "a key reopened " << t.ali;
        EXPECT_TRUE(NäppäileJaOdota("Escape", [&] { return ikkuna->isHidden(); })) << "Esc left " << t.ikkuna << " up";
        ASSERT_TRUE(Näkyy("Torpi"));
    }
}

} // namespace
} // namespace torpi::testi
