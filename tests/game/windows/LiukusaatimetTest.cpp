// Every slider the player sets, by the keys alone: Tab reaches it and the mark shows on it,
// Left and Down move it a step back, Right and Up a step on, PageDown and PageUp a page back
// and on, Home and End to its ends; a step by the keys leaves the game just where the mouse's
// press on the slider's arrow leaves it, and the game follows every key as it follows the
// arrows.
#include <QListWidget>
#include <QScrollBar>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "game/windows/Nappainkierros.h"
#include "game/windows/TorpiKuori.h"
#include "shell/windows/Kultamerkki.h"

namespace torpi::testi {
namespace {

struct Liukusäädin {
    const char* nimi; // of the test
    const char* ikkuna;
    const char* nappi;  // the main window's button to the window
    const char* säädin;
    std::function<void(Peli&)> valmista;         // before the window opens
    std::function<void(TorpiKuori&)> esiin;      // shows the slider's panel, by the mouse
    std::function<std::string(const Peli&)> arvo; // what the slider sets in the game
};

void PrintTo(const Liukusäädin& s, std::ostream* ulos)
{
    *ulos << s.nimi;
}

class Liukusäätimet : public Näppäinkierros, public ::testing::WithParamInterface<Liukusäädin> {};

TEST_P(Liukusäätimet, TabJaNäppäimetKutenHiiri)
{
    const Liukusäädin& t = GetParam();
    t.valmista(*peli);
    Napsauta("Torpi", t.nappi);
    ASSERT_TRUE(Näkyy(t.ikkuna));
    t.esiin(*this);
    auto* säädin = Osa<QScrollBar>(t.ikkuna, t.säädin);
    ASSERT_NE(säädin, nullptr);
    ASSERT_TRUE(säädin->isVisible() && säädin->isEnabled());

    for (int i = 0; i < 80 && pohja.focusWidget() != säädin; ++i)
        Paina(Qt::Key_Tab);
    ASSERT_EQ(pohja.focusWidget(), säädin) << "Tab never reached the slider";
    EXPECT_GE(Kultaa(pohja.grab().toImage(), *säädin, pohja), Kehyksen(*säädin)) << "no mark on the slider";

    const int kohta = säädin->value();
    const std::string alussa = t.arvo(*peli);
    Paina(Qt::Key_Left);
    const std::string taaksePäin = t.arvo(*peli);
    EXPECT_EQ(säädin->value(), kohta - säädin->singleStep());
    EXPECT_NE(taaksePäin, alussa) << "Left set nothing in the game";
    Paina(Qt::Key_Right);
    EXPECT_EQ(säädin->value(), kohta);
    EXPECT_EQ(t.arvo(*peli), alussa);
    Paina(Qt::Key_Down);
    EXPECT_EQ(t.arvo(*peli), taaksePäin);
    Paina(Qt::Key_Up);
    EXPECT_EQ(t.arvo(*peli), alussa);
    EXPECT_EQ(pohja.focusWidget(), säädin);

    // The mouse on the slider's left arrow: the same step, the same game.
    QTest::mouseClick(säädin, Qt::LeftButton, {}, QPoint(5, säädin->height() / 2));
    EXPECT_EQ(säädin->value(), kohta - säädin->singleStep());
    EXPECT_EQ(t.arvo(*peli), taaksePäin);

    // The page keys and the ends, from wherever the slider stands: the first press of each
    // pair already tells it from its partner, even at an end. A position seen before leaves
    // the game as it was then.
    std::map<int, std::string> pelissä{{kohta, alussa}, {kohta - säädin->singleStep(), taaksePäin}};
    const auto paina = [&](Qt::Key näppäin, const char* mikä, int odotettu) {
        SCOPED_TRACE(mikä);
        const int ennen = säädin->value();
        const std::string peliEnnen = t.arvo(*peli);
        Paina(näppäin);
        EXPECT_EQ(säädin->value(), odotettu);
        const std::string nyt = t.arvo(*peli);
        if (odotettu != ennen)
            EXPECT_NE(nyt, peliEnnen) << "the key set nothing in the game";
        if (const auto [nähty, uusi] = pelissä.emplace(säädin->value(), nyt); !uusi)
            EXPECT_EQ(nyt, nähty->second) << "the game differs from the last time at " << säädin->value();
    };
    const int ala = säädin->minimum(), ylä = säädin->maximum(), sivu = säädin->pageStep();
    const int sivuTaakse = std::max(ala, säädin->value() - sivu);
    paina(Qt::Key_PageDown, "PageDown", sivuTaakse);
    paina(Qt::Key_PageUp, "PageUp", std::min(ylä, sivuTaakse + sivu));
    paina(Qt::Key_Home, "Home", ala);
    paina(Qt::Key_PageUp, "PageUp from the bottom", std::min(ylä, ala + sivu));
    paina(Qt::Key_End, "End", ylä);
    paina(Qt::Key_PageDown, "PageDown from the top", std::max(ala, ylä - sivu));
    paina(Qt::Key_Home, "Home again", ala);
    EXPECT_EQ(pohja.focusWidget(), säädin);
    EXPECT_TRUE(tui.viat.empty());
}

void Ei(Peli&) {}

INSTANTIATE_TEST_SUITE_P(
    Ikkunoista, Liukusäätimet,
    ::testing::Values(
        Liukusäädin{"Hevostalli", "Hevostalli", "Hepotalli", "rulla", Ei,
                    [](TorpiKuori& k) { k.Napsauta("Hevostalli", "Command3"); },
                    [](const Peli& p) {
                        return std::to_string(p.ik.Hevostalli.rulla) + " " + std::to_string(p.m.RatsastusTuntihinta);
                    }},
        Liukusäädin{"Tyovoima", "Työvoima", "Command8", "mittari", Ei,
                    [](TorpiKuori& k) {
                        k.Napsauta("Työvoima", "Command2");
                        auto* lista = k.Osa<QListWidget>("Työvoima", "Lista");
                        const auto rivit = lista->findItems("Metsuri", Qt::MatchExactly);
                        ASSERT_EQ(rivit.size(), 1);
                        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                                          lista->visualItemRect(rivit[0]).center());
                    },
                    [](const Peli& p) {
                        return std::to_string(p.m.Palkka[Ammatti::Metsuri]) + " " +
                               std::to_string(p.m.PalkatYhteensä);
                    }},
        Liukusäädin{"Kirjanpitaja", "Tuotteet", "Command3", "rulla",
                    [](Peli& p) { p.m.Työläiset[Ammatti::Kirjanpitäjä] = 1; },
                    [](TorpiKuori& k) { k.Napsauta("Tuotteet", "KirjanpitäjäKuva"); },
                    [](const Peli& p) { return std::to_string(p.ik.Tuotteet.rulla); }},
        Liukusäädin{"Rakennukset", "Rakennukset", "Command2", "Rakennus_Tuotanto",
                    [](Peli& p) {
                        p.m.RakennusKoko[LaitosKohta(Rakennuslaji::Saha)] = 1; // at full production
                        p.m.TuotantoProsentti[TuotantoKohta(Rakennuslaji::Saha)] = 100;
                    },
                    [](TorpiKuori& k) { QTest::mouseClick(k.Osa("Rakennukset", "picture4"), Qt::LeftButton); },
                    [](const Peli& p) {
                        return std::to_string(p.m.TuotantoProsentti[TuotantoKohta(Rakennuslaji::Saha)]) + " " +
                               p.ik.Rakennukset.Prosentti;
                    }}),
    [](const ::testing::TestParamInfo<Liukusäädin>& i) { return std::string(i.param.nimi); });

} // namespace
} // namespace torpi::testi
