// Every window by the keyboard alone: reached from the main window with Tab and Return, Tab
// all the way round it and Shift+Tab all the way back, each stop a visible, enabled control
// that wears the mark, the window in front all along, and Esc or its close button back home.
#include <QApplication>

#include <string>
#include <vector>

#include "game/windows/TorpiKuori.h"
#include "shell/windows/Kultamerkki.h"

namespace torpi::testi {
namespace {

struct TabKierros : TorpiKuori {
    TabKierros() { rnd.aina = 0.5; } // no event comes between the keys

    void SetUp() override
    {
        UusiPeli("Normaali", false);
        peli->m.Animaatiot = false;
        peli->m.KevytOdotus = false;
        peli->pää.Hepotalli = true;
        torpi().NäytäLukemat();
        ASSERT_EQ(pohja.focusWidget(), Nappi("Command4"));
    }

    void Tab(bool eteen = true)
    {
        QTest::keyClick(pohja.windowHandle(), Qt::Key_Tab, eteen ? Qt::NoModifier : Qt::ShiftModifier);
    }

    static std::string Nimi(const QWidget* w) { return w ? w->objectName().toStdString() : "(ei mitään)"; }

    // One press of Tab or Shift+Tab: the keys stay in `ikkuna`, in front, on a visible and
    // enabled control that now wears the mark.
    QWidget* Askel(PeliIkkuna& ikkuna, bool eteen, QImage& kuva)
    {
        QWidget* ennen = pohja.focusWidget();
        Tab(eteen);
        QWidget* nyt = pohja.focusWidget();
        const QImage jälkeen = pohja.grab().toImage();
        SCOPED_TRACE(Nimi(ennen) + (eteen ? " -> " : " <- ") + Nimi(nyt));
        EXPECT_EQ(pohja.Aktiivinen(), &ikkuna) << "the window left the front";
        EXPECT_TRUE(ikkuna.isVisible());
        if (!nyt || !ikkuna.isAncestorOf(nyt)) {
            ADD_FAILURE() << "the keys left " << Nimi(&ikkuna) << " for " << Nimi(nyt);
            return nullptr;
        }
        EXPECT_TRUE(nyt->isVisible());
        EXPECT_TRUE(nyt->isEnabled());
        if (ennen && nyt != ennen && !nyt->isAncestorOf(ennen) && !ennen->isAncestorOf(nyt))
            EXPECT_GE(Kultaa(jälkeen, *nyt, pohja) - Kultaa(kuva, *nyt, pohja), Kehyksen(*nyt)) << "no mark";
        kuva = jälkeen;
        return nyt;
    }

    // Tab round the window from the control with the keys back to it, then Shift+Tab round
    // the other way through the same stops.
    std::vector<QWidget*> Kierrä(PeliIkkuna& ikkuna)
    {
        QWidget* alku = pohja.focusWidget();
        if (!alku || !ikkuna.isAncestorOf(alku)) {
            ADD_FAILURE() << Nimi(&ikkuna) << " opened with the keys on " << Nimi(alku);
            return {};
        }
        QImage kuva = pohja.grab().toImage();
        EXPECT_GE(Kultaa(kuva, *alku, pohja), Kehyksen(*alku)) << Nimi(alku) << " opened with no mark";
        std::vector<QWidget*> pysäkit{alku};
        for (int i = 0; i < 100; ++i) {
            QWidget* nyt = Askel(ikkuna, true, kuva);
            if (!nyt || nyt == alku)
                break;
            pysäkit.push_back(nyt);
        }
        if (pohja.focusWidget() != alku) {
            ADD_FAILURE() << "Tab never came round to " << Nimi(alku);
            return pysäkit;
        }
        const std::size_t n = pysäkit.size();
        for (std::size_t i = 1; i <= n; ++i) {
            QWidget* nyt = Askel(ikkuna, false, kuva);
            if (nyt != pysäkit[n - i]) {
                ADD_FAILURE() << "Shift+Tab went to " << Nimi(nyt) << ", not back to " << Nimi(pysäkit[n - i]);
                break;
            }
        }
        return pysäkit;
    }

    // Tab from "Seuraava päivä" to `nappi` and Return on it.
    void AvaaNäppäimin(const char* nappi)
    {
        QWidget* kohde = Nappi(nappi);
        ASSERT_NE(kohde, nullptr) << nappi;
        for (int i = 0; i < 30 && pohja.focusWidget() != kohde; ++i)
            Tab();
        ASSERT_EQ(pohja.focusWidget(), kohde) << "Tab never reached " << nappi;
        Paina(Qt::Key_Return);
    }
};

// The main window's buttons in the order they stand on the screen, row by row, from the day
// button round again; only what shows and can be pressed takes the keys.
TEST_F(TabKierros, PääikkunaRuudunJärjestyksessä)
{
    PeliIkkuna& pää = torpi();
    std::vector<std::string> nimet;
    for (QWidget* w : Kierrä(pää))
        nimet.push_back(Nimi(w));
    const std::vector<std::string> odotettu = {"Command4", "Command11", "Command10", "Command9", "Lopetus",
                                               "Command1", "Command2",  "Command3",  "Command5", "Command6",
                                               "Command7", "Command8",  "Hepotalli", "Stat"};
    EXPECT_EQ(nimet, odotettu);
}

struct Ikkunalle {
    const char* nappi;
    const char* ikkuna;
    const char* sulje; // nullptr: Esc
};

// The window's name in the test's name and trace, not its bytes.
void PrintTo(const Ikkunalle& i, std::ostream* ulos)
{
    *ulos << i.ikkuna;
}

class JokainenIkkuna : public TabKierros, public ::testing::WithParamInterface<Ikkunalle> {};

TEST_P(JokainenIkkuna, TabKiertääJaNäppäinPalaa)
{
    const Ikkunalle& t = GetParam();
    AvaaNäppäimin(t.nappi);
    PeliIkkuna* ikkuna = pohja.Etsi(QString::fromUtf8(t.ikkuna));
    ASSERT_TRUE(ikkuna && ikkuna->isVisible()) << t.ikkuna;
    ASSERT_FALSE(Näkyy("Torpi"));
    const std::vector<QWidget*> pysäkit = Kierrä(*ikkuna);
    // Esc on the main window would ask to quit.
    ASSERT_EQ(pohja.Aktiivinen(), ikkuna);
    if (t.sulje) {
        QWidget* sulje = Osa(t.ikkuna, t.sulje);
        for (std::size_t i = 0; i < pysäkit.size() && pohja.focusWidget() != sulje; ++i)
            Tab();
        ASSERT_EQ(pohja.focusWidget(), sulje) << "Tab never reached " << t.sulje;
        Paina(Qt::Key_Return);
    } else {
        Paina(Qt::Key_Escape);
    }
    EXPECT_FALSE(Näkyy(t.ikkuna));
    EXPECT_TRUE(Näkyy("Torpi"));
    EXPECT_EQ(pohja.focusWidget(), Nappi("Command4"));
    EXPECT_TRUE(tui.viat.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Pääikkunasta, JokainenIkkuna,
    ::testing::Values(Ikkunalle{"Command1", "Eläimet", nullptr}, Ikkunalle{"Command2", "Rakennukset", nullptr},
                      Ikkunalle{"Command3", "Tuotteet", nullptr}, Ikkunalle{"Command5", "Pellot", nullptr},
                      Ikkunalle{"Command6", "Pankki", nullptr}, Ikkunalle{"Command7", "Tilanne", nullptr},
                      Ikkunalle{"Command8", "Työvoima", "Command1"}, Ikkunalle{"Command9", "Tarvikkeet", "Command1"},
                      Ikkunalle{"Command10", "Sopimukset", nullptr}, Ikkunalle{"Command11", "Mainonta", nullptr},
                      Ikkunalle{"Hepotalli", "Hevostalli", nullptr}, Ikkunalle{"Stat", "Käyrät", nullptr}),
    [](const ::testing::TestParamInfo<Ikkunalle>& i) { return std::string(i.param.nappi); });

} // namespace
} // namespace torpi::testi
