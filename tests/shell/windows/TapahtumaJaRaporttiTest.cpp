// The event window and the report window: what callers put on them and where "Sulje" returns.
#include <QLabel>
#include <QKeyEvent>

#include "business/windows/Pankki.h"
#include "platform/qt/Fontit.h"
#include "gamestate/Vikailmoitus.h"
#include "shell/windows/Kuori.h"
#include "shell/windows/Raportti.h"
#include "shell/windows/ikkuna.h"
#include "game/windows/TorpiKuori.h"
#include "workforce/windows/Tyovoima.h"

namespace torpi::testi {
namespace {

using Tapahtumaikkuna = TorpiKuori;

// With `IkkunaPaluu` set to "Työvoima", closing the event window brings back the work force window
// and clears the field; the next event, with the field now empty, returns to the main window and
// makes it the active one.
TEST_F(Tapahtumaikkuna, PaluuTyövoimaanTaiPääikkunaan)
{
    Torpi& torpi = this->torpi();
    torpi.hide();
    Tyovoima& työvoima = pohja.Ikkuna<Tyovoima>();
    työvoima.show();

    peli->m.IkkunaPaluu = "Työvoima";
    tui.Tapahtuma("\\Kuvat\\sattumat\\tuomari.jpg", "Sinut haastettiin oikeuteen.", false);
    EXPECT_TRUE(Näkyy("ikkuna"));
    EXPECT_EQ(Osa<QLabel>("ikkuna", "Tapahtuma")->text(), "Sinut haastettiin oikeuteen.");
    // Hidden before the close, so it is "Command1" that shows the work force window again, not a
    // window left open.
    työvoima.hide();
    Napsauta("ikkuna", "Command1");
    EXPECT_FALSE(Näkyy("ikkuna"));
    EXPECT_FALSE(torpi.isVisible());
    EXPECT_TRUE(työvoima.isVisible());
    EXPECT_EQ(peli->m.IkkunaPaluu, "");

    // `IkkunaPaluu` is "" after the first close, so this close picks the main window, hidden at
    // the start.
    tui.Tapahtuma("\\Kuvat\\sattumat\\Onnittelu.jpg", "Onnittelut!", false);
    EXPECT_FALSE(Osa<QLabel>("ikkuna", "Kuva")->pixmap().isNull());
    Napsauta("ikkuna", "Command1");
    EXPECT_TRUE(torpi.isVisible());
    EXPECT_EQ(pohja.Aktiivinen(), &torpi);
}

// With the last argument true the call does not return until the window is closed; `Kun` clicks
// "Command1" once the window shows, from inside that wait.
TEST_F(Tapahtumaikkuna, OdottavaNäyttöPalaaSulkemisenJälkeen)
{
    torpi().hide();
    peli->m.KevytOdotus = true;
    peli->m.AnimaatioNopeus = 2;
    auto askel = Kun([&] { return Näkyy("ikkuna"); }, [&] { Napsauta("ikkuna", "Command1"); });
    tui.Tapahtuma("\\Kuvat\\sattumat\\Onnittelu.jpg", "Tähti!", true);
    EXPECT_FALSE(Näkyy("ikkuna"));
    EXPECT_TRUE(Näkyy("Torpi"));
}

// A picture that does not load leaves `Kuva` empty and is reported at the running routine's
// place; the routine goes on whatever the answer.
TEST_F(Tapahtumaikkuna, PuuttuvaKuvaEiPysäytäKutsujaa)
{
    // The scripted player answers the one fault report with false, yet the steps after it still
    // run.
    tui.vikaVastaukset = {false};
    bool jatkui = false;
    // The place name given here is what the fault report quotes after "Vian paikka : ".
    Vartioitu(*peli, "Torpi pää formi. Seuraava päivä kohdassa.",
              {[&] { tui.Tapahtuma("\\Kuvat\\sattumat\\eiole.jpg", "Varkaat kävivät.", false); },
               [&] { jatkui = true; }});
    EXPECT_TRUE(jatkui);
    EXPECT_TRUE(Näkyy("ikkuna"));
    EXPECT_TRUE(Osa<QLabel>("ikkuna", "Kuva")->pixmap().isNull());
    EXPECT_EQ(Osa<QLabel>("ikkuna", "Tapahtuma")->text(), "Varkaat kävivät.");
    ASSERT_EQ(tui.viat.size(), 1u);
    EXPECT_NE(tui.viat[0].find("Vian paikka : Torpi pää formi. Seuraava päivä kohdassa.\n"), std::string::npos);
    EXPECT_NE(tui.viat[0].find("vikanro.53"), std::string::npos);
    EXPECT_TRUE(tui.IkkunaNäkyvissä());
}

using Raporttiikkuna = TorpiKuori;

// Each row is text, colour as 0xRRGGBB and an x: 0x000080 prints as QColor(0, 0, 0x80), and the
// third row's 10 against the others' 5 puts it at twice their x.
std::vector<RaporttiRivi> Rivit()
{
    return {{"Tulot :", 0x000000, 5}, {"Kulut :", 0x000080, 5}, {"Netto liikevaihto : 120", 0x000000, 10}};
}

// The month's report over the main window, which waits under it until "Sulje raportti".
using Kuukausiraportti = TorpiKuori;

TEST_F(Kuukausiraportti, TulostetaanJaSuljetaanPääikkunaan)
{
    UusiPeli();
    Torpi& pää = torpi();
    // A bank window is opened too, yet closing the report goes back to the main window.
    Ikkuna("Pankki", false);
    peli->m.Liikevaihto = 5400.5f;

    tui.Raportti("Matti - Kuukausiraportti : 1.7.1980", Rivit());
    auto& raportti = *static_cast<Raportti*>(pohja.Etsi("Raportti"));
    EXPECT_TRUE(Näkyy("Raportti"));
    EXPECT_FALSE(pää.isEnabled());
    EXPECT_EQ(raportti.Otsikko(), "Matti - Kuukausiraportti : 1.7.1980");
    // Each printed row keeps its text, colour, place and font.
    const auto& painetut = raportti.Painetut();
    ASSERT_EQ(painetut.size(), 3u);
    EXPECT_EQ(painetut[1].teksti, "Kulut :");
    EXPECT_EQ(painetut[1].väri, QColor(0, 0, 0x80));
    EXPECT_LT(painetut[0].kohta.y(), painetut[1].kohta.y());
    EXPECT_EQ(painetut[0].kohta.x(), painetut[1].kohta.x());
    EXPECT_EQ(painetut[2].kohta.x(), 2 * painetut[0].kohta.x());
    EXPECT_TRUE(tui.IkkunaNäkyvissä());

    // Cleared so only the close's own sound is counted.
    tui.äänet.clear();
    Napsauta("Raportti", "Command1");
    EXPECT_FALSE(Näkyy("Raportti"));
    EXPECT_TRUE(pää.isEnabled());
    EXPECT_TRUE(pää.isVisible());
    EXPECT_TRUE(Nappi("Command4")->hasFocus());
    EXPECT_EQ(peli->m.Liikevaihto, 5400.5f) << "the month end clears it, not the window";
    EXPECT_EQ(tui.äänet, std::vector<std::string>{"klik"});

    // The next month clears the sheet before printing.
    tui.Raportti("Matti - Kuukausiraportti : 1.8.1980", {{"Elokuu", 0, 5}});
    // The same window takes the new month, and the earlier three rows are gone.
    EXPECT_EQ(raportti.Painetut().size(), 1u);
}

// The sheet's one button has the focus when it shows, so Space, Enter and Esc close the
// monthly report as the mouse does; a key held down from the day button does not.
TEST_F(Kuukausiraportti, NäppäimetSulkevat)
{
    UusiPeli();
    // Each key gets a fresh report, since the previous pass closed it.
    for (const Qt::Key näppäin : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        SCOPED_TRACE(näppäin);
        tui.Raportti("Matti - Kuukausiraportti : 30.6.1980", Rivit());
        ASSERT_TRUE(Näkyy("Raportti"));
        EXPECT_TRUE(Osa("Raportti", "Command1")->hasFocus());

        // A repeat of the key that stepped the day into the month end.
        QKeyEvent toisto(QEvent::KeyPress, näppäin, Qt::NoModifier, QString(), true);
        // Sent with the repeat flag set, to the focused button; the report must stay up.
        QApplication::sendEvent(QApplication::focusWidget(), &toisto);
        EXPECT_TRUE(Näkyy("Raportti"));

        tui.äänet.clear();
        // A fresh press of the same key closes the report, gives the focus to "Command4" and plays
        // one "klik".
        Paina(näppäin);
        EXPECT_FALSE(Näkyy("Raportti"));
        EXPECT_TRUE(torpi().isEnabled());
        EXPECT_TRUE(Nappi("Command4")->hasFocus());
        EXPECT_EQ(tui.äänet, std::vector<std::string>{"klik"});
    }
}

// The stock prices use the same report window but return to the bank, which was disabled under it,
// and leave the main window hidden.
TEST_F(Raporttiikkuna, PörssikurssitPalaavatPankkiin)
{
    Torpi& torpi = this->torpi();
    torpi.hide();
    Pankki& pankki = pohja.Ikkuna<Pankki>();
    pankki.show();
    peli->m.Liikevaihto = 800;

    tui.Pörssikurssit(" Pörssikurssit :1.7.1980", Rivit());
    auto& raportti = *static_cast<Raportti*>(pohja.Etsi("Raportti"));
    EXPECT_FALSE(pankki.isEnabled());
    ASSERT_EQ(raportti.Painetut().size(), 3u);
    // The printed rows use a smaller pixel size than Arial at 11.25 points, while the window still
    // reports 11.25 as its font size.
    EXPECT_LT(raportti.Painetut()[0].fontti.pixelSize(), FonttiPikseleinä("Arial", 11.25));
    EXPECT_DOUBLE_EQ(raportti.Fonttikoko(), 11.25);

    Napsauta("Raportti", "Command1");
    EXPECT_FALSE(Näkyy("Raportti"));
    EXPECT_TRUE(pankki.isVisible());
    EXPECT_TRUE(pankki.isEnabled());
    EXPECT_FALSE(torpi.isVisible());
    EXPECT_EQ(peli->m.Liikevaihto, 800);
    // Unlike the monthly report, closing the stock prices plays no sound.
    EXPECT_TRUE(tui.äänet.empty());
}

} // namespace
} // namespace torpi::testi
