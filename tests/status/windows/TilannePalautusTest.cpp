// What a saved game shows as soon as it is back, continued from the start screen or opened in
// the status window: the stable's button in the main window and the wage bill of the labour
// window, neither of which the saved file holds.
#include <QLabel>

#include "status/windows/TilanneKuori.h"

namespace torpi::testi {
namespace {

struct TilannePalautus : TilanneKuori {
    // Two woodcutters and a cleaner: 2 × 7000 + 3000 a month in any season.
    static constexpr const char* Palkkasumma = "17000";

    // A holding with workers, a stable and two mares, saved by hand as "Talli" through the
    // save panel on the day the checks expect back.
    void TallennaTalli()
    {
        Avaa();
        Muuttujat& m = peli->m;
        m.Työläiset[Ammatti::Metsuri] = 2;
        m.Palkka[Ammatti::Metsuri] = 7000;
        m.Työläiset[Ammatti::Siivooja] = 1;
        m.Palkka[Ammatti::Siivooja] = 3000;
        m.RakennusKoko[LaitosKohta(Rakennuslaji::Hevostalli)] = 1;
        m.EläinMäärät[Eläinlaji::Hevonen][Eläinluokka::Naaras] = 2;
        Paina("Command1");
        QTest::keyClicks(Tilanneosa<QLineEdit>("Kohde"), "Talli");
        Paina("Command5");
        ASSERT_TRUE(Tiedosto("Talli.sav"));
        ASSERT_EQ(Tilanneosa<QListWidget>("File")->count(), 1);
        päivä_ = m.Päivä;
    }

    // The main window as the game comes back, then the labour window opened by its button.
    void TarkistaPääikkuna()
    {
        ASSERT_TRUE(Näkyy("Torpi"));
        EXPECT_EQ(peli->m.Päivä, päivä_);
        EXPECT_TRUE(Osa("Torpi", "Hepotalli")->isVisible());
        Napsauta("Torpi", "Command8");
        ASSERT_TRUE(Näkyy("Työvoima"));
        EXPECT_EQ(Osa<QLabel>("Työvoima", "yhtpalk")->text().toStdString(), Palkkasumma);
        EXPECT_TRUE(vui.viat.empty()) << vui.viat.front();
    }

    int päivä_ = 0;
};

TEST_F(TilannePalautus, JatkettuPeliNäyttääTallinJaPalkat)
{
    TallennaTalli();

    tilanne().alkuavaus.esittely = false;
    vui.vastaukset = {"Kyllä"};
    Paina("Command10");
    ASSERT_TRUE(Näyttö() != nullptr && Näyttö()->isVisible());
    ASSERT_EQ(Osa<QLabel>("Alku", "Viime")->text(), "Talli");
    Napsauta("Alku", "Command2");
    TarkistaPääikkuna();
}

// Opened over a game that has neither a stable nor workers, and whose labour window has
// already shown its own bill.
TEST_F(TilannePalautus, AvattuPeliNäyttääTallinJaPalkat)
{
    TallennaTalli();

    Muuttujat& m = peli->m;
    m.Työläiset[Ammatti::Metsuri] = 0;
    m.Työläiset[Ammatti::Siivooja] = 0;
    m.RakennusKoko[LaitosKohta(Rakennuslaji::Hevostalli)] = 0;
    m.EläinMäärät[Eläinlaji::Hevonen][Eläinluokka::Naaras] = 0;
    m.Päivä = static_cast<Byte>(päivä_ + 1);
    Paina("Command2");
    Paina("Command3");
    ASSERT_TRUE(Näkyy("Torpi"));
    ASSERT_FALSE(Osa("Torpi", "Hepotalli")->isVisible());
    Napsauta("Torpi", "Command8");
    ASSERT_EQ(Osa<QLabel>("Työvoima", "yhtpalk")->text().toStdString(), "0");
    Napsauta("Työvoima", "Command1");
    Napsauta("Torpi", "Command7");
    ASSERT_TRUE(Näkyy("Tilanne"));

    Paina("Command1");
    auto* lista = Tilanneosa<QListWidget>("File");
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(0)).center());
    ASSERT_EQ(Tilanneosa<QLineEdit>("Kohde")->text(), "Talli");
    Paina("Command6");
    ASSERT_EQ(vui.viestit.back(), "0: Tilanne avattu onnistuneesti");
    Paina("Command2");
    Paina("Command3");
    TarkistaPääikkuna();
}

} // namespace
} // namespace torpi::testi
