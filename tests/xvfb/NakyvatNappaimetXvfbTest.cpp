// The keys live on what the player sees, on a bare X display with real presses through the
// server: a click on an animal opens its panel with the keys still on "Takaisin",
// where Esc closes the panel first; with the month's picture up every Tab leaves the mark in
// sight, and the picture, grabbed from the report, holds no mark of its own.
#include <QApplication>
#include <QKeyEvent>

#include "land/windows/MaaKuori.h"
#include "shell/windows/Kultamerkki.h"
#include "status/windows/Kayrat.h"
#include "xvfb/Xvfb.h"

namespace torpi::testi {
namespace {

// Counts the keys the program has taken, so a press that moves nothing is known to have come.
class Tulleet : public QObject {
public:
    Tulleet() { qApp->installEventFilter(this); }
    ~Tulleet() override { qApp->removeEventFilter(this); }
    int n = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(e)->isAutoRepeat())
            ++n;
        return false;
    }
};

struct XNäkyvät : MaaKuori {
    Tulleet tulleet;

    void SetUp() override
    {
        if (!XvfbPuuttuu.empty())
            GTEST_SKIP() << XvfbPuuttuu;
        rnd.aina = 0.5; // no event comes between the keys
        UusiPeli();
        peli->m.Animaatiot = false;
        peli->m.KevytOdotus = false;
        ASSERT_TRUE(PaljaallaNäytöllä(pohja));
    }

    // A key through the X server, once the program has had it.
    void Näppäile(const char* näppäin)
    {
        const int ennen = tulleet.n;
        ASSERT_TRUE(NäppäileJaOdota(näppäin, [&] { return tulleet.n > ennen; })) << näppäin << " never came";
    }

    bool Merkitty(const QWidget* w)
    {
        return w && Kultaa(pohja.grab().toImage(), *w, pohja) >= Kehyksen(*w);
    }
};

TEST_F(XNäkyvät, KlikattuPaneeliJättääNäppäimetTakaisinNapille)
{
    TabJaReturn(pohja, Nappi("Command1"), [&] { return Näkyy("Eläimet"); });
    ASSERT_FALSE(HasFatalFailure());
    QWidget* takaisin = Osa("Eläimet", "Command1");
    QWidget* paneeli = Osa("Eläimet", "akkuna");
    TabKohteeseen(pohja, takaisin);
    ASSERT_FALSE(HasFatalFailure());

    // The click as the window takes it, which leaves the display as bare as it was: a click
    // through the server would make the window active for the tests after this one.
    QTest::mouseClick(Osa("Eläimet", "Image3"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return paneeli->isVisible(); }, 1000)) << "the sow opened no panel";
    EXPECT_EQ(pohja.focusWidget(), takaisin) << "the click took the keys to " << Nimi(pohja.focusWidget());
    EXPECT_TRUE(Merkitty(takaisin));

    // Before, the first Esc left the window with its panel open.
    ASSERT_TRUE(NäppäileJaOdota("Escape", [&] { return !paneeli->isVisible() || !Näkyy("Eläimet"); }));
    EXPECT_TRUE(Näkyy("Eläimet")) << "the first Esc left the window";
    EXPECT_FALSE(paneeli->isVisible());
    EXPECT_EQ(pohja.focusWidget(), takaisin);
    EXPECT_TRUE(Merkitty(takaisin));
    EXPECT_TRUE(NäppäileJaOdota("Escape", [&] { return !Näkyy("Eläimet"); }));
    EXPECT_TRUE(Näkyy("Torpi"));
}

TEST_F(XNäkyvät, KuukaudenKuvanPäälläMerkkiNäkyy)
{
    // The month ends under the day key; its report is read and closed.
    peli->m.Päivä = 30;
    ASSERT_TRUE(NäppäileJaOdota("space", [&] { return Näkyy("Raportti"); }));
    PeliIkkuna* raportti = pohja.Etsi("Raportti");
    QWidget* suljeRaportti = Osa("Raportti", "Command1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return pohja.focusWidget() == suljeRaportti; }, 1000));
    ASSERT_TRUE(NäppäileJaOdota("Return", [&] { return !Näkyy("Raportti"); }));

    TabJaReturn(pohja, Nappi("Stat"), [&] { return Näkyy("Käyrät"); });
    ASSERT_FALSE(HasFatalFailure());
    QWidget* avaaja = Osa("Käyrät", "Command10");
    QWidget* kuva = Osa("Käyrät", "KuukaudenvaihdeKuva");
    TabJaReturn(pohja, avaaja, [&] { return kuva->isVisible(); });
    ASSERT_FALSE(HasFatalFailure());

    const QImage kuukausi = pohja.Ikkuna<Kayrat>().KuukaudenvaihdeKuva().toImage();
    ASSERT_EQ(kuukausi.size(), raportti->size());
    EXPECT_EQ(Kultaa(kuukausi, *suljeRaportti, *raportti), 0) << "the picture keeps the report's mark";

    for (const char* näppäin : {"Tab", "Tab", "Tab", "shift+Tab", "shift+Tab", "Tab"}) {
        SCOPED_TRACE(näppäin);
        Näppäile(näppäin);
        ASSERT_FALSE(HasFatalFailure());
        QWidget* nyt = pohja.focusWidget();
        ASSERT_TRUE(kuva->isVisible()) << näppäin << " took the picture away";
        EXPECT_TRUE(Merkitty(nyt)) << "no mark in sight on " << Nimi(nyt);
    }
    ASSERT_TRUE(NäppäileJaOdota("Return", [&] { return !kuva->isVisible() || !Näkyy("Käyrät"); }));
    EXPECT_TRUE(Näkyy("Käyrät")) << "Return pressed a button under the picture";
    EXPECT_EQ(pohja.focusWidget(), avaaja);
    EXPECT_TRUE(Merkitty(avaaja));
}

} // namespace
} // namespace torpi::testi
