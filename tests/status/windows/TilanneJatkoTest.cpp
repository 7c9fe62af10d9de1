// What the status window's save panel leaves for the next start: the game "Jatka tilannetta"
// offers.
#include <QSignalSpy>

#include "gamestate/Tallennenimi.h"
#include "status/windows/TilanneKuori.h"

namespace torpi::testi {
namespace {

using TilanneJatko = TilanneKuori;

// Save a game by hand, delete it from the list: a start screen made afterwards, reading the
// Data folder as after a restart, offers nothing and warns of nothing, as in a fresh folder.
TEST_F(TilanneJatko, PoistettuPeliEiJääJatkettavaksi)
{
    Avaa();
    Paina("Command1");
    auto* kohde = Tilanneosa<QLineEdit>("Kohde");
    auto* lista = Tilanneosa<QListWidget>("File");
    QTest::keyClicks(kohde, "Oma tila");
    Paina("Command5");
    ASSERT_EQ(lista->count(), 1);
    ASSERT_EQ(ViimeisinTallenne(peli->kansio), "Oma tila");

    kohde->clear();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(0)).center());
    ASSERT_EQ(kohde->text(), "Oma tila");
    vui.vastaukset = {"Kyllä"};
    Paina("Command9");
    EXPECT_EQ(vui.viestit.back(), "1: Olet poistamassa tilanteen Oma tila\n\nJatketaanko?");
    EXPECT_EQ(lista->count(), 0);
    Paina("Command2");

    vui.ilmoitukset.clear();
    Alku::Avaa(pohja, {.esittely = false});
    ASSERT_TRUE(Näkyy("Alku"));
    EXPECT_EQ(Osa<QLabel>("Alku", "Viime")->text(), "");
    EXPECT_EQ(Osa<QLabel>("Alku", "Viime2")->text(), "");
    auto* jatka = Osa<QPushButton>("Alku", "Command2");
    EXPECT_FALSE(jatka->isEnabled());
    EXPECT_TRUE(vui.ilmoitukset.empty()) << vui.ilmoitukset.front();

    const std::size_t viestejä = vui.viestit.size();
    QSignalSpy painettu(jatka, &QPushButton::clicked);
    QTest::mouseClick(jatka, Qt::LeftButton);
    EXPECT_EQ(painettu.count(), 0);
    EXPECT_EQ(vui.viestit.size(), viestejä);
    EXPECT_TRUE(vui.viat.empty());
}

} // namespace
} // namespace torpi::testi
