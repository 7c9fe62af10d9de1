// The main window as the player meets it after a new game: readouts, locks, keys, the quit
// question, the hover highlight and help line, and its Load when pictures are missing.
#include <QLabel>
#include <QMouseEvent>

#include "daycycle/Paanakyma.h"
#include "platform/qt/Odottaminen.h"
#include "shell/windows/TorpiKuori.h"
#include "shell/windows/TorpiNapit.h"

namespace torpi::testi {
namespace {

using TorpiTesti = TorpiKuori;

void Liiku(QWidget* pinta, QPoint kohta)
{
    QMouseEvent e(QEvent::MouseMove, kohta, pinta->mapToGlobal(kohta), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pinta, &e);
}

TEST_F(TorpiTesti, UusiPeliNäyttääLukemat)
{
    const struct {
        const char* vaikeus;
        const char* raha;
    } tapaukset[] = {{"Helppo", "15000"}, {"Normaali", "10000"}, {"Vaikea", "8000"}};
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.vaikeus);
        UusiPeli(t.vaikeus);
        EXPECT_EQ(Päivämäärä(), "1.6.1980");
        EXPECT_EQ(Teksti("Vuodenaikaz"), "Kesä");
        EXPECT_EQ(Teksti("Rahaz"), t.raha);
        EXPECT_EQ(Teksti("Versio"), "v 1,6");
        // Today's weather with its temperature in the label.
        EXPECT_FALSE(Osa<QLabel>("Torpi", "Sää")->pixmap().isNull());
        EXPECT_TRUE(Teksti("AsteLuku").endsWith(" °c")) << Teksti("AsteLuku").toStdString();
        // Each gauge's bar stands as high as its share of the frame's inner height.
        for (int i = 1; i <= 4; ++i) {
            const auto* kehys = Osa("Torpi", ("mit" + std::to_string(i)).c_str());
            const auto* palkki = Osa("Torpi", ("Mittari" + std::to_string(i)).c_str());
            ASSERT_TRUE(kehys && palkki);
            const Palkki odotettu = MittarinPalkki(peli->pää.mittarit[i], kehys->height() - 4);
            EXPECT_EQ(palkki->isHidden() ? 0 : palkki->height(), std::min(odotettu.korkeus, kehys->height() - 4))
                << "Mittari" << i;
        }
        EXPECT_GT(Osa("Torpi", "Mittari1")->height(), 0); // a new holding has fodder
        // Five missing stars in a row, the season's picture on every button.
        for (int k = 0; k < 5; ++k) {
            const auto* tähti = Osa<QLabel>("Torpi", ("TP_Kuva(" + std::to_string(k) + ")").c_str());
            EXPECT_TRUE(tähti->isVisible());
            EXPECT_FALSE(tähti->pixmap().isNull());
            EXPECT_EQ(tähti->x(), Osa("Torpi", "TP_Kuva(0)")->x() + 25 * k);
        }
        EXPECT_FALSE(Nappi("Command4")->Kuva().isNull());
        EXPECT_EQ(Nappi("Command4")->Kuva().toImage(), Nappi("Lopetus")->Kuva().toImage());
        EXPECT_TRUE(Nappi("Command4")->hasFocus());
        EXPECT_TRUE(Lista()->isHidden());
        EXPECT_TRUE(tui.viat.empty());
        EXPECT_TRUE(tui.ilmoitukset.empty());
    }
}

// The locks follow the stars at each Activate, and advertising needs the law of supply and demand.
TEST_F(TorpiTesti, LukituksetSeuraavatTähtiä)
{
    UusiPeli();
    Torpi& t = torpi();
    const struct {
        bool järjestelmä;
        int tähdet;
        bool kysyntälaki;
        bool auki;
    } tapaukset[] = {
        {true, 0, true, false}, {true, 1, true, true}, {false, 0, true, true}, {true, 5, false, true},
    };
    for (const auto& c : tapaukset) {
        SCOPED_TRACE(std::to_string(c.järjestelmä) + " " + std::to_string(c.tähdet));
        peli->m.TähtiJärjestelmä = c.järjestelmä;
        peli->m.Tähdet = static_cast<Byte>(c.tähdet);
        peli->m.KysyntäLaki = c.kysyntälaki;
        t.Aktivoitu();
        for (const char* n : {"Command5", "Command9", "Command11"})
            EXPECT_EQ(Nappi(n)->isEnabled(), c.auki) << n;
        EXPECT_EQ(Nappi("Command11")->isHidden(), !c.kysyntälaki);
        EXPECT_TRUE(Nappi("Command1")->isEnabled());
    }

    // A star earned meanwhile opens them at the next Activate, not before.
    peli->m.TähtiJärjestelmä = true;
    peli->m.Tähdet = 0;
    t.Aktivoitu();
    peli->m.Tähdet = 1;
    t.NäytäLukemat();
    EXPECT_FALSE(Nappi("Command5")->isEnabled());
    EXPECT_EQ(Osa<QLabel>("Torpi", "TP_Kuva(0)")->pixmap().toImage(),
              LataaKuva(peli->kansio, "\\Kuvat\\Tähti.gif").toImage());
    t.Aktivoitu();
    EXPECT_TRUE(Nappi("Command5")->isEnabled());

    // A star tells what it asks for.
    std::string vaatimukset;
    Kun([&] { return Näkyy("Message"); },
        [&] {
            vaatimukset = peli->m.ViestiTeksti;
            Napsauta("Message", "sulje");
        });
    QTest::mouseClick(Osa("Torpi", "TP_Kuva(0)"), Qt::LeftButton);
    EXPECT_EQ(vaatimukset, "Tähden saavuttamiseen :\nEläimiä : 10, Siilo : 200, Varasto : 200\n");

    // Under the message box the window is disabled, and its Activate moves no focus.
    Nappi("Command1")->setFocus();
    t.setEnabled(false);
    t.Aktivoitu();
    EXPECT_FALSE(Nappi("Command4")->hasFocus());
    t.setEnabled(true);
}

// Esc asks the quit question from the window and from every button but "Mainonta"; "Ei"
// leaves the game running as it was, "Kyllä" ends the program.
TEST_F(TorpiTesti, EscJaLopetuskysymys)
{
    UusiPeli();
    const auto kysyttiin = [&](QWidget* kohde, const char* vastaus) {
        bool näkyi = false;
        Kun([&] { return Näkyy("Message"); },
            [&, vastaus] {
                näkyi = true;
                EXPECT_EQ(peli->m.ViestiTeksti, Torpi::Lopetuskysymys);
                Napsauta("Message", vastaus);
            });
        QTest::keyClick(kohde, Qt::Key_Escape);
        Tapahtumakierros();
        return näkyi;
    };
    for (const char* nimi : {"Command1", "Command4", "Command9", "Hepotalli", "Lopetus"})
        EXPECT_TRUE(kysyttiin(Nappi(nimi), "ei")) << nimi;
    EXPECT_TRUE(kysyttiin(&torpi(), "ei"));
    EXPECT_TRUE(kysyttiin(Lista(), "ei"));
    EXPECT_EQ(tui.lopetukset, 0);
    EXPECT_TRUE(Näkyy("Torpi"));
    EXPECT_EQ(Päivämäärä(), "1.6.1980");
    EXPECT_TRUE(torpi().isEnabled());
    EXPECT_TRUE(Nappi("Command4")->hasFocus());

    // "Mainonta" has no key handler: Esc on it asks nothing.
    peli->m.Tähdet = 1;
    torpi().Aktivoitu();
    bool kysyttiinMainonnasta = false;
    QTimer vahti;
    QObject::connect(&vahti, &QTimer::timeout, [&] {
        if (Näkyy("Message")) {
            kysyttiinMainonnasta = true;
            Napsauta("Message", "ei");
        }
    });
    vahti.start(1);
    QTest::keyClick(Nappi("Command11"), Qt::Key_Escape);
    Tapahtumakierros();
    vahti.stop();
    EXPECT_FALSE(kysyttiinMainonnasta);

    EXPECT_EQ(tui.lopetukset, 0);
    EXPECT_TRUE(kysyttiin(Nappi("Command2"), "kyllä"));
    EXPECT_EQ(tui.lopetukset, 1);
}

TEST_F(TorpiTesti, KorostusJaOhjeteksti)
{
    UusiPeli("Normaali", true, true);
    Torpi& t = torpi();
    peli->m.Tähdet = 1; // every button open
    t.Aktivoitu();
    QLabel* ohje = Osa<QLabel>("Torpi", "Ohje");
    EXPECT_TRUE(ohje->isVisible());
    EXPECT_EQ(ohje->text().toStdString(), Torpi::Tervetuloa);

    // "Sopimukset" starts at 11.25 points and counts as not highlighted.
    t.HiiriNapilla(*Nappi("Command10"));
    EXPECT_EQ(Nappi("Command10")->Koko(), TorpiNapit::Korostus);
    EXPECT_TRUE(ohje->text().startsWith("Sopimukset sisältävät"));
    // Its neighbour goes back to rest with the normal picture.
    t.HiiriNapilla(*Nappi("Command9"));
    EXPECT_EQ(Nappi("Command10")->Koko(), TorpiNapit::Korostus); // not in the shop's list
    t.HiiriNapilla(*Nappi("Command8"));
    EXPECT_EQ(Nappi("Command9")->Koko(), TorpiNapit::Perus);
    EXPECT_EQ(Nappi("Command9")->Kuva().toImage(), Nappi("Command1")->Kuva().toImage());
    EXPECT_NE(Nappi("Command8")->Kuva().toImage(), Nappi("Command1")->Kuva().toImage());

    // The gauges and the date line have their sentences; the bare window puts every button back.
    QWidget* pinta = Osa("Torpi", "Pinta");
    Liiku(pinta, Osa("Torpi", "Image1")->geometry().center());
    EXPECT_TRUE(ohje->text().startsWith("Mittarit kertovat"));
    Liiku(pinta, QPoint(300, 250));
    EXPECT_EQ(Nappi("Command8")->Koko(), TorpiNapit::Perus);
    EXPECT_EQ(Nappi("Command10")->Koko(), TorpiNapit::Perus);
    EXPECT_TRUE(ohje->text().startsWith("Mittarit kertovat")); // stays until another writes

    // A star grows a tenth under the pointer and gets its size back on the bare window.
    QWidget* tähti = Osa("Torpi", "TP_Kuva(2)");
    Liiku(pinta, tähti->geometry().center());
    EXPECT_EQ(tähti->width(), 28);
    Liiku(pinta, QPoint(300, 250));
    EXPECT_EQ(tähti->width(), 25);

    t.HiiriNapilla(*Nappi("Lopetus"));
    EXPECT_EQ(ohje->text(), "Tämä valikko sulkee torpin välittömästi, ilman eläkkeelle jäämistä.");

    // A locked button leaves the pointer to the window, which puts the highlights back.
    peli->m.Tähdet = 0;
    t.Aktivoitu();
    t.HiiriNapilla(*Nappi("Command5"));
    EXPECT_EQ(Nappi("Command5")->Koko(), TorpiNapit::Perus);
    EXPECT_EQ(Nappi("Lopetus")->Koko(), TorpiNapit::Perus);
}

TEST_F(TorpiTesti, IlmanOhjetilaaOhjeriviPysyyPiilossa)
{
    UusiPeli();
    QLabel* ohje = Osa<QLabel>("Torpi", "Ohje");
    torpi().HiiriNapilla(*Nappi("Command1"));
    Liiku(Osa("Torpi", "Pinta"), Osa("Torpi", "Image2")->geometry().center());
    EXPECT_TRUE(ohje->isHidden());
    EXPECT_TRUE(ohje->text().isEmpty());
    EXPECT_EQ(Nappi("Command1")->Koko(), TorpiNapit::Korostus); // the highlight still works
}

// The money sign stands behind the main window, so it covers neither "Lopeta peli" nor the
// player's icon; over another window it is in front again.
TEST_F(TorpiTesti, RahakylttiEiPeitäLopetusta)
{
    UusiPeli();
    tui.Rahakyltti("10000", true);
    EXPECT_TRUE(Näkyy("RahaKyltti"));
    torpi().hide();
    torpi().show();
    const QPoint lopetus = Nappi("Lopetus")->mapTo(&pohja, QPoint(40, 2));
    EXPECT_EQ(pohja.childAt(lopetus), Nappi("Lopetus"));
    Sijainen& tuotteet = Ikkuna("Tuotteet");
    EXPECT_TRUE(pohja.Etsi("RahaKyltti")->geometry().contains(lopetus));
    QWidget* päällä = pohja.childAt(lopetus);
    while (päällä && päällä->parentWidget() != &pohja)
        päällä = päällä->parentWidget();
    EXPECT_EQ(päällä, pohja.Etsi("RahaKyltti"));
    tuotteet.hide();
}

// The windows that come and go over the main window give it back its activation: the event
// window, the code line and the music player live on it.
TEST_F(TorpiTesti, IkkunatPalaavatPääikkunaan)
{
    UusiPeli();
    Torpi& t = torpi();
    tui.Tapahtuma("\\Kuvat\\sattumat\\Onnittelu.jpg", "Onnittelut!", false);
    EXPECT_EQ(pohja.Aktiivinen(), pohja.Etsi("ikkuna"));
    peli->m.Raha = 12345;
    Napsauta("ikkuna", "Command1");
    EXPECT_EQ(pohja.Aktiivinen(), &t);
    EXPECT_EQ(Teksti("Rahaz"), "12345"); // Activate refreshed the readouts
    EXPECT_TRUE(Nappi("Command4")->hasFocus());

    QWidget* koodirivi = Osa("Torpi", "Koodirivi");
    QTest::mouseClick(Osa("Torpi", "Versio"), Qt::LeftButton);
    EXPECT_TRUE(koodirivi->isVisible());
    QTest::keyClick(koodirivi, Qt::Key_Escape);
    EXPECT_TRUE(koodirivi->isHidden());
    EXPECT_FALSE(Näkyy("Message")); // Esc on the code line is the code line's

    QTest::mouseClick(Osa("Torpi", "PlayerLogo"), Qt::LeftButton);
    EXPECT_TRUE(Osa("Torpi", "Player")->isVisible());
    t.Aktivoitu();
    EXPECT_TRUE(Osa("Torpi", "Player")->isHidden());
}

// A weather picture that does not load: going on still sets up the rest of the Load; leaving
// ends it there, with the day menu still empty.
struct TorpiLatausTesti : Kuori {};

TEST_F(TorpiLatausTesti, PuuttuvaSääkuvaJatketaan)
{
    ui.vikaVastaukset.assign(20, true);
    Torpi& t = pohja.Ikkuna<Torpi>();
    EXPECT_GE(ui.viat.size(), 8u);
    EXPECT_NE(ui.viat.front().find("Torpi pää formi. Ladatessa alkuasetuksia."), std::string::npos);
    EXPECT_EQ(Osa<QListWidget>("Torpi", "Päivävalikko")->count(), 3);
    EXPECT_TRUE(pohja.Etsi("RahaKyltti") != nullptr);
    EXPECT_EQ(peli->m.VirheMäärä, 0);
    (void)t;
}

TEST_F(TorpiLatausTesti, PuuttuvaSääkuvaLopetetaan)
{
    ui.vikaVastaukset = {false};
    pohja.Ikkuna<Torpi>();
    EXPECT_EQ(ui.viat.size(), 1u);
    EXPECT_EQ(Osa<QListWidget>("Torpi", "Päivävalikko")->count(), 0);
    EXPECT_EQ(peli->m.VirheMäärä, 1);
}

} // namespace
} // namespace torpi::testi
