// The save panel by keyboard, "Avaa" after a deletion, and the main window of a game begun
// anew from the status window.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include "gamestate/Lajit.h"
#include "status/TavoiteTarkistus.h"
#include "status/windows/TilanneKuori.h"

namespace torpi::testi {
namespace {

struct TallennusNäppäimin : TilanneKuori {
    void Tallenna(const char* nimi)
    {
        auto* kohde = Tilanneosa<QLineEdit>("Kohde");
        kohde->clear();
        QTest::keyClicks(kohde, nimi);
        Paina("Command5");
    }
    void Näppäile(Qt::Key näppäin) { QTest::keyClick(pohja.windowHandle(), näppäin); }
};

// The arrows choose a game as a click does; after "Poista" the name box names a game that is
// gone, so "Avaa" waits for a new choice.
TEST_F(TallennusNäppäimin, NuoletValitsevatJaPoistoSulkeeAvaan)
{
    Avaa();
    Paina("Command1");
    Tallenna("Eka");
    Tallenna("Toka");
    auto* lista = Tilanneosa<QListWidget>("File");
    auto* kohde = Tilanneosa<QLineEdit>("Kohde");
    ASSERT_EQ(lista->count(), 2);
    kohde->clear();
    Paina("Command2");
    Paina("Command1");
    ASSERT_FALSE(Nappi("Command6")->isEnabled());

    // Tab from the name box into the list takes a row but chooses nothing.
    lista->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(kohde->text(), "");
    EXPECT_FALSE(Nappi("Command6")->isEnabled());
    lista->setCurrentRow(-1);

    ASSERT_EQ(QApplication::focusWidget(), lista);
    Näppäile(Qt::Key_Down);
    EXPECT_EQ(kohde->text(), "Eka");
    EXPECT_EQ(peli->ik.Tilanne.Kohde, "Eka");
    EXPECT_TRUE(Nappi("Command6")->isEnabled());
    Näppäile(Qt::Key_Down);
    EXPECT_EQ(kohde->text(), "Toka");
    Näppäile(Qt::Key_Up);
    EXPECT_EQ(kohde->text(), "Eka");

    vui.vastaukset = {"Ei"};
    Paina("Command9");
    EXPECT_TRUE(Nappi("Command6")->isEnabled()); // still there, still chosen
    vui.vastaukset = {"Kyllä"};
    Paina("Command9");
    EXPECT_FALSE(Tiedosto("Eka.sav"));
    EXPECT_FALSE(Nappi("Command6")->isEnabled());
    lista->setFocus();
    Näppäile(Qt::Key_Down);
    EXPECT_EQ(kohde->text(), "Toka");
    EXPECT_TRUE(Nappi("Command6")->isEnabled());
    // Esc still closes the panel from the list.
    Näppäile(Qt::Key_Escape);
    EXPECT_TRUE(Tilanneosa("akkuna")->isHidden());
}

// A game begun anew after one with help and an accountant: the main window shows neither the
// old help text nor the old turnover.
TEST_F(TallennusNäppäimin, UusiTilanneNäyttääUudenPelinPääikkunan)
{
    Tilanne& t = Avaa("Vapaa ura, ei rajoituksia", true, true);
    t.alkuavaus.esittely = false;
    peli->m.Työläiset[Ammatti::Kirjanpitäjä] = 1;
    PalaaPääikkunaan(t);
    QTest::keyClick(pohja.windowHandle(), Qt::Key_Space);
    ASSERT_TRUE(Osa("Torpi", "liikevaihtoz")->isVisible());
    ASSERT_TRUE(Osa("Torpi", "Ohje")->isVisible());

    AvaaPääikkunasta(torpi(), t, "Testi.");
    vui.vastaukset = {"Kyllä"};
    Paina("Command10");
    ASSERT_NE(Näyttö(), nullptr);
    QTest::keyClicks(Ohjain("Nimesi"), "Toinen");
    Napsauta("Alku", "Command1");
    ASSERT_TRUE(Odota([&] { return Näkyy("Torpi"); }));
    EXPECT_EQ(peli->m.PelaajanNimi, "Toinen");
    EXPECT_FALSE(peli->m.OhjeTila);
    EXPECT_FALSE(Osa("Torpi", "Ohje")->isVisible());
    EXPECT_FALSE(Osa("Torpi", "liikevaihtoz")->isVisible());
    EXPECT_FALSE(Osa("Torpi", "liikevaihtozz")->isVisible());
}

// The goal reached while the player steps days: the story has the keys, and Space or Enter
// held down from the day button do not close it unread.
TEST_F(TallennusNäppäimin, PidettyNäppäinEiSuljeTarinaa)
{
    Avaa("Kerää miljoonasta käteistä");
    PalaaPääikkunaan(tilanne());
    peli->m.Raha = 1000000;
    TavoiteTarkistus(*peli);
    ASSERT_TRUE(Tilanneosa("Tarina")->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), Nappi("Command7"));
    for (Qt::Key näppäin : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        for (QEvent::Type laji : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent toisto(laji, näppäin, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(QApplication::focusWidget(), &toisto);
        }
        QKeyEvent nosto(QEvent::KeyRelease, näppäin, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &nosto);
    }
    EXPECT_TRUE(Tilanneosa("Tarina")->isVisible());
    EXPECT_FALSE(Näkyy("Topten"));
    vui.syötteet = {"Mestari"};
    Näppäile(Qt::Key_Space);
    EXPECT_TRUE(Näkyy("Topten"));
}

} // namespace
} // namespace torpi::testi
