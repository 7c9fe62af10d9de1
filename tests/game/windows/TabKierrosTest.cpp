// Every window by the keyboard alone: reached from the main window with Tab and Return, Tab
// all the way round it and Shift+Tab all the way back, each stop a visible, enabled control
// that wears the mark, the window in front all along, and Esc or its close button back home.
// Every list, sheet and panel a window opens by a button gives the keys back to that button
// when it closes, by its own button or by Esc.
#include <QApplication>

#include <cctype>
#include <string>
#include <vector>

#include "game/windows/Nappainkierros.h"

namespace torpi::testi {
namespace {

using TabKierros = Näppäinkierros;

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

struct Alaikkunalle {
    const char* nappi;  // the main window's button to the window
    const char* ikkuna;
    const char* avaaja; // the window's button that opens the sub-window
    const char* ali;    // a panel of the window, or a window of its own
    const char* alussa; // the control with the keys as it opens
    const char* sulje;  // its button that closes it; nullptr: Return on the sub-window itself
    bool esc;           // Esc closes it too
};

void PrintTo(const Alaikkunalle& a, std::ostream* ulos)
{
    *ulos << a.ikkuna << "." << a.ali;
}

class JokainenAlaikkuna : public TabKierros, public ::testing::WithParamInterface<Alaikkunalle> {
protected:
    QWidget* Ali() const
    {
        const Alaikkunalle& t = GetParam();
        if (PeliIkkuna* oma = pohja.Etsi(QString::fromUtf8(t.ali)))
            return oma;
        return Osa(t.ikkuna, t.ali);
    }
};

TEST_P(JokainenAlaikkuna, SulkeutuessaNäppäimetPalaavatAvaajalle)
{
    const Alaikkunalle& t = GetParam();
    AvaaNäppäimin(t.nappi);
    PeliIkkuna* ikkuna = pohja.Etsi(QString::fromUtf8(t.ikkuna));
    ASSERT_TRUE(ikkuna && ikkuna->isVisible()) << t.ikkuna;
    QWidget* avaaja = Osa(t.ikkuna, t.avaaja);
    ASSERT_NE(avaaja, nullptr) << t.avaaja;
    for (const bool escillä : {false, true}) {
        if (escillä && !t.esc)
            continue;
        SCOPED_TRACE(escillä ? "Esc" : t.sulje ? t.sulje : "Return");
        TabKohteeseen(avaaja);
        Paina(Qt::Key_Return);
        QWidget* ali = Ali();
        ASSERT_TRUE(ali && ali->isVisible()) << t.avaaja << " opened no " << t.ali;
        PeliIkkuna* edessä = pohja.Aktiivinen();
        ASSERT_NE(edessä, nullptr);
        EXPECT_EQ(Nimi(pohja.focusWidget()), t.alussa) << t.ali << " opened with the keys elsewhere";
        if (QWidget* alussa = pohja.focusWidget())
            EXPECT_GE(Kultaa(pohja.grab().toImage(), *alussa, pohja), Kehyksen(*alussa)) << "no mark on " << t.alussa;
        if (escillä) {
            Paina(Qt::Key_Escape);
        } else if (t.sulje) {
            QWidget* sulje = edessä == ikkuna ? Osa(t.ikkuna, t.sulje) : edessä->findChild<QWidget*>(t.sulje);
            ASSERT_NE(sulje, nullptr) << t.sulje;
            TabKohteeseen(sulje);
            Paina(Qt::Key_Return);
        } else {
            TabKohteeseen(ali);
            Paina(Qt::Key_Return);
        }
        ASSERT_FALSE(ali->isVisible()) << t.ali << " stayed open";
        EXPECT_EQ(pohja.Aktiivinen(), ikkuna);
        ASSERT_EQ(pohja.focusWidget(), avaaja) << "the keys went to " << Nimi(pohja.focusWidget());
        QImage kuva = pohja.grab().toImage();
        EXPECT_GE(Kultaa(kuva, *avaaja, pohja), Kehyksen(*avaaja)) << "no mark on " << t.avaaja;
        QWidget* seuraava = Askel(*ikkuna, true, kuva);
        EXPECT_TRUE(seuraava && seuraava != avaaja) << "Tab did not move on from " << t.avaaja;
    }
    EXPECT_TRUE(tui.viat.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ikkunoista, JokainenAlaikkuna,
    ::testing::Values(Alaikkunalle{"Command7", "Tilanne", "Command1", "akkuna", "Kohde", "Command2", true},
                      Alaikkunalle{"Command7", "Tilanne", "Command8", "Topten", "Command1", "Command1", false},
                      Alaikkunalle{"Command6", "Pankki", "Command2", "Lappu", "Summa", "Command7", true},
                      Alaikkunalle{"Command6", "Pankki", "Command4", "Lappu", "Summa", "Command7", true},
                      Alaikkunalle{"Command6", "Pankki", "vaku", "VakuLappu", "VakuutusPalo", "Command11", true},
                      Alaikkunalle{"Command6", "Pankki", "Command6", "Raportti", "Command1", "Command1", true},
                      Alaikkunalle{"Command10", "Sopimukset", "Command5", "Picture1", "Command5", "Command9", true},
                      Alaikkunalle{"Command10", "Sopimukset", "Command6", "Picture2", "Command6", "Command8", true},
                      Alaikkunalle{"Stat", "Käyrät", "Command10", "KuukaudenvaihdeKuva", "KuukaudenvaihdeKuva", nullptr, true},
                      Alaikkunalle{"Hepotalli", "Hevostalli", "Command3", "Hinnasto", "Command3", "Command3", false}),
    [](const ::testing::TestParamInfo<Alaikkunalle>& i) {
        std::string nimi = std::string(i.param.ikkuna) + "_" + i.param.avaaja;
        std::erase_if(nimi, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)) && c != '_'; });
        return nimi;
    });

} // namespace
} // namespace torpi::testi
