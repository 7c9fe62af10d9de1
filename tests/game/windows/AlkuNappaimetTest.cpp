// The start panel by the keys alone: with a name typed, Tab goes on to the mode list, where the
// arrows pick a mode and Return starts the game as "Aloita uusi tilanne" does; so does Return
// on a check box, which stays as it was.
#include <QApplication>
#include <QPointer>

#include <ostream>
#include <string>

#include "game/windows/AlkuKuori.h"
#include "shell/windows/Kultamerkki.h"

namespace torpi::testi {
namespace {

struct Kohta {
    const char* nimi;  // the control Return is pressed on
    bool alas;         // Down first: the second mode
    const char* tavoite;
};

void PrintTo(const Kohta& k, std::ostream* ulos)
{
    *ulos << k.nimi;
}

class AlkuNäppäimin : public AlkuKuori, public ::testing::WithParamInterface<Kohta> {};

TEST_P(AlkuNäppäimin, ReturnAloittaaKutenOletusnappi)
{
    const Kohta& t = GetParam();
    const QPointer<Alku> alku = &Avaa();
    ASSERT_EQ(pohja.focusWidget(), Ohjain("Nimesi"));
    QTest::keyClicks(Ohjain("Nimesi"), "Testaaja");
    QWidget* kohde = Ohjain(t.nimi);
    ASSERT_NE(kohde, nullptr);
    QTest::keyClick(pohja.windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(pohja.focusWidget(), Ohjain("lista")) << "Tab from the name went elsewhere";
    for (int i = 0; i < 20 && pohja.focusWidget() != kohde; ++i)
        QTest::keyClick(pohja.windowHandle(), Qt::Key_Tab);
    ASSERT_EQ(pohja.focusWidget(), kohde);
    EXPECT_GE(Kultaa(pohja.grab().toImage(), *kohde, pohja), Kehyksen(*kohde)) << "no mark on " << t.nimi;
    if (t.alas)
        QTest::keyClick(pohja.windowHandle(), Qt::Key_Down);
    const bool rasti = Ohjain<QCheckBox>("TP_Valinta")->isChecked();

    QTest::keyClick(pohja.windowHandle(), Qt::Key_Return);
    // On a busy machine the loading's timer may have run its course inside the key's own events,
    // the start screen gone with it.
    ASSERT_TRUE(!alku || alku->Latautuu() || Näkyy("Torpi")) << "Return on " << t.nimi << " started nothing";
    ASSERT_TRUE(Odota([&] { return Näkyy("Torpi"); }));
    EXPECT_EQ(peli->m.PelaajanNimi, "Testaaja");
    EXPECT_EQ(peli->m.Tavoite, t.tavoite);
    EXPECT_EQ(peli->m.TähtiJärjestelmä, rasti);
    EXPECT_TRUE(ui.viat.empty());
}

INSTANTIATE_TEST_SUITE_P(Aloituspaneelilla, AlkuNäppäimin,
                         ::testing::Values(Kohta{"lista", true, "Miljoona"}, Kohta{"TP_Valinta", false, "Vapaa"}),
                         [](const ::testing::TestParamInfo<Kohta>& i) {
                             return std::string(i.param.nimi) == "lista" ? std::string("Tehtavalista")
                                                                         : std::string("Valintaruutu");
                         });

} // namespace
} // namespace torpi::testi
