// The status window as the player meets it: the sheet and the diploma, the save panel's save,
// open and delete, Esc and hover, retirement with its story, the record lists, and starting over.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>

#include <algorithm>
#include <vector>

#include "business/windows/Sopimukset.h"
#include "livestock/windows/Elaimet.h"
#include "market/windows/Tuotteet.h"
#include "property/windows/Rakennukset.h"
#include "property/windows/Tarvikkeet.h"
#include "shell/Rahakyltti.h"
#include "shell/windows/Kuvaruutu.h"
#include "status/Ennatyslistat.h"
#include "status/Listat.h"
#include "status/TavoiteTarkistus.h"
#include "status/windows/Kayrat.h"
#include "status/windows/TilanneKuori.h"
#include "workforce/windows/Tyovoima.h"

namespace torpi::testi {
namespace {

using TilanneTesti = TilanneKuori;

QString Sisältö(QWidget* w)
{
    return static_cast<QLabel*>(w)->text();
}

void Ylitä(QWidget* w)
{
    const QPointF kohta(2, 2);
    QEnterEvent e(kohta, kohta, w->mapToGlobal(kohta));
    QApplication::sendEvent(w, &e);
}

void Liiku(QWidget* pinta, QPoint kohta)
{
    QMouseEvent e(QEvent::MouseMove, kohta, pinta->mapToGlobal(kohta), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pinta, &e);
}

TEST_F(TilanneTesti, AvausTulostaaArkinJaNäyttääOhjaimet)
{
    Tilanne& t = Avaa();
    EXPECT_TRUE(t.isVisible());
    EXPECT_FALSE(torpi().isVisible());
    EXPECT_EQ(t.geometry(), QRect(0, 0, 800, 600));
    EXPECT_EQ(Nappi("Command3")->geometry(), QRect(632, 544, 137, 33));
    EXPECT_EQ(Nappi("Command3")->text(), "Sulje");
    EXPECT_EQ(Nappi("Command10")->toolTip(), "Jos haluat päästä Torpipelin alkuvalikkoon, valitse tämä");
    EXPECT_FALSE(Nappi("Command8")->Kuva().isNull());
    EXPECT_TRUE(Tilanneosa("akkuna")->isHidden());
    EXPECT_TRUE(Tilanneosa("Tarina")->isHidden());
    EXPECT_FALSE(Tilanneosa<Kuvaruutu>("akkuna")->Kuva().isNull());
    EXPECT_FALSE(Tilanneosa<Kuvaruutu>("ots")->Kuva().isNull());
    ASSERT_EQ(t.Arkki().size(), 14u);
    EXPECT_EQ(t.Arkki()[2], "      Vaikeustaso : Normaali");
    EXPECT_EQ(t.Arkki()[12], "      Tämänhetkiset pisteesi : 0");
    EXPECT_TRUE(Tilanneosa("Diplomi1")->isHidden()); // no stars yet
    EXPECT_TRUE(vui.viat.empty());
    Kuvaa("tilanne");
}

TEST_F(TilanneTesti, DiplomiTähtienMukaan)
{
    Tilanne& t = Avaa();
    const struct {
        bool järjestelmä;
        int tähdet;
        bool kuva, teksti;
        const char* sanat;
    } tapaukset[] = {
        {false, 0, false, false, nullptr},
        {true, 0, false, false, nullptr},
        {true, 3, true, true, "Tilasi on valittu maakunnan parhaaksi tilaksi. 3 tähden maatila"},
        {false, 2, true, false, nullptr},
        {true, 5, true, true, "Tilasi on valittu suomen parhaaksi tilaksi. 5 tähden maatila."},
    };
    for (const auto& c : tapaukset) {
        SCOPED_TRACE(std::to_string(c.järjestelmä) + " " + std::to_string(c.tähdet));
        peli->m.TähtiJärjestelmä = c.järjestelmä;
        peli->m.Tähdet = static_cast<Byte>(c.tähdet);
        t.Aktivoitu();
        EXPECT_EQ(Tilanneosa("Diplomi1")->isVisible(), c.kuva);
        EXPECT_EQ(Tilanneosa("Diplomiteksti")->isVisible(), c.teksti);
        if (c.sanat)
            EXPECT_EQ(Sisältö(Tilanneosa("Diplomiteksti")), QString::fromUtf8(c.sanat));
    }
    Kuvaa("diplomi");
}

// The money sign stands over the screen's top right corner whatever window is in front; on the
// status window it covers none of its controls, the diploma and its text included.
TEST_F(TilanneTesti, RahakylttiEiPeitäDiplomia)
{
    Tilanne& t = Avaa();
    peli->m.Tähdet = 2;
    t.Aktivoitu();
    PäivitäRahakyltti(*peli);
    const PeliIkkuna& kyltti = *pohja.Etsi("RahaKyltti");
    ASSERT_TRUE(kyltti.isVisible());
    ASSERT_TRUE(Tilanneosa("Diplomiteksti")->isVisible());
    for (QWidget* w : t.Pinta()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible())
            continue;
        const QRect paikka(w->mapTo(&pohja, QPoint(0, 0)), w->size());
        EXPECT_FALSE(paikka.intersects(kyltti.geometry())) << w->objectName().toStdString();
    }
}

TEST_F(TilanneTesti, OhjerivijaNappienKoko)
{
    Tilanne& t = Avaa("Vapaa ura, ei rajoituksia", true, true);
    t.Aktivoitu();
    auto* ohje = Tilanneosa<QLabel>("Ohje");
    EXPECT_TRUE(ohje->isVisible());
    EXPECT_EQ(ohje->text(), "Tervetuloa tilanne valikkoon");
    for (const char* nimi : {"Command1", "Command4", "Command8", "Command10"})
        EXPECT_EQ(Nappi(nimi)->Koko(), 12) << nimi;

    Ylitä(Nappi("Command8"));
    EXPECT_TRUE(ohje->text().startsWith("Ennätys listoista näet"));
    EXPECT_EQ(Nappi("Command1")->Koko(), 10);
    EXPECT_EQ(Nappi("Command7")->Koko(), 10);
    EXPECT_EQ(Nappi("Command10")->Koko(), 12); // only the window's own surface shrinks it
    Ylitä(Nappi("Command10"));
    EXPECT_TRUE(ohje->text().startsWith("Ennätys listoista näet")); // it has no help text
    Ylitä(Nappi("Command9"));                                      // nor any hover effect
    EXPECT_EQ(Nappi("Command9")->Koko(), 12);
    Ylitä(Nappi("Command4"));
    EXPECT_EQ(Nappi("Command4")->Koko(), 12);
    EXPECT_TRUE(ohje->text().startsWith("Tämä valikko on vaihe"));
    Liiku(t.Pinta(), QPoint(700, 300));
    for (const char* nimi : {"Command1", "Command4", "Command8", "Command10"})
        EXPECT_EQ(Nappi(nimi)->Koko(), 10) << nimi;

    // Without the help mode the line stays hidden, and the sizes still change.
    peli->m.OhjeTila = false;
    ohje->hide();
    t.Aktivoitu();
    Ylitä(Nappi("Command1"));
    EXPECT_TRUE(ohje->isHidden());
    EXPECT_EQ(Nappi("Command1")->Koko(), 12);
}

TEST_F(TilanneTesti, PaneelinTallennusAvausJaPoisto)
{
    Avaa();
    Paina("Command1");
    EXPECT_EQ(vui.äänet.back(), "siirto");
    ASSERT_TRUE(Tilanneosa("akkuna")->isVisible());
    auto* kohde = Tilanneosa<QLineEdit>("Kohde");
    auto* lista = Tilanneosa<QListWidget>("File");
    EXPECT_TRUE(kohde->hasFocus());
    EXPECT_FALSE(Nappi("Command6")->isEnabled());

    // Refusals write nothing.
    Paina("Command5");
    EXPECT_EQ(vui.viestit.back().rfind("0: Olet tallentamassa ilman nimeä", 0), 0u);
    QTest::keyClicks(kohde, "Kaksitoista1");
    Paina("Command5");
    EXPECT_EQ(vui.viestit.back(), "0: Tallennettava tiedostonimi on liian pitkä. Kirjoita lyhempi nimi");
    EXPECT_EQ(lista->count(), 0);

    kohde->clear();
    QTest::keyClicks(kohde, "Tila1");
    Paina("Command5");
    EXPECT_EQ(vui.viestit.back(), "0: Tilanne tallennettu");
    EXPECT_TRUE(Tiedosto("Tila1.sav"));
    EXPECT_TRUE(Tiedosto("Tila1.fxf"));
    ASSERT_EQ(lista->count(), 1);
    EXPECT_EQ(lista->item(0)->text(), "Tila1.sav");

    // Saving over asks first.
    vui.vastaukset = {"Ei"};
    const std::string vanha = Lue("Tila1.sav");
    peli->m.Raha = 12345;
    Paina("Command5");
    EXPECT_EQ(vui.viestit.back(), "1: Olet tallentamassa vanhan tilanteen päälle. Jatketaanko?");
    EXPECT_EQ(Lue("Tila1.sav"), vanha);

    // A pick enables "Avaa"; opening brings the saved game back.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(0)).center());
    EXPECT_EQ(kohde->text(), "Tila1");
    EXPECT_TRUE(Nappi("Command6")->isEnabled());
    Paina("Command6");
    EXPECT_EQ(vui.viestit.back(), "0: Tilanne avattu onnistuneesti");
    EXPECT_EQ(peli->m.Raha, 10000);
    QTest::keyClicks(kohde, "x");
    EXPECT_FALSE(Nappi("Command6")->isEnabled());

    // A file the reader refuses leaves the running game as it was.
    std::filesystem::copy_file(ohjelma / "Data/Tila1.sav", ohjelma / "Data/Rikki.sav");
    peli->m.Raha = 777;
    Paina("Command2");
    Paina("Command1");
    ASSERT_EQ(lista->count(), 2);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(0)).center());
    ASSERT_EQ(kohde->text(), "Rikki");
    Paina("Command6");
    EXPECT_EQ(peli->m.Raha, 777);
    EXPECT_TRUE(tilanne().isVisible());

    // Deleting asks, naming the game, and removes both files.
    kohde->setText("Tila1");
    vui.vastaukset = {"Kyllä"};
    Paina("Command9");
    EXPECT_EQ(vui.viestit.back(), "1: Olet poistamassa tilanteen Tila1\n\nJatketaanko?");
    EXPECT_FALSE(Tiedosto("Tila1.sav"));
    EXPECT_FALSE(Tiedosto("Tila1.fxf"));
    EXPECT_EQ(lista->count(), 1);
    Kuvaa("paneeli");

    // Closing the panel recomputes the sheet for the game now in play.
    Paina("Command2");
    EXPECT_TRUE(Tilanneosa("akkuna")->isHidden());
    EXPECT_EQ(tilanne().Arkki()[3], "      Nettokäteinen : 777");
}

// A name's "_" shows in the list while the row below it is the chosen one.
TEST_F(TilanneTesti, PaneelinRiviAlaviivoineen)
{
    Avaa();
    Paina("Command1");
    auto* kohde = Tilanneosa<QLineEdit>("Kohde");
    auto* lista = Tilanneosa<QListWidget>("File");
    for (const char* nimi : {"Pelaaja_B", "Pelaaja_C"}) {
        kohde->clear();
        QTest::keyClicks(kohde, nimi);
        Paina("Command5");
    }
    ASSERT_EQ(lista->count(), 2);
    ASSERT_EQ(lista->item(0)->text(), "Pelaaja_B.sav");
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(1)).center());
    ASSERT_TRUE(lista->item(1)->isSelected());

    // The underscore: a dark run as long as the glyph, under the first row's baseline and
    // inside that row.
    const QImage kuva = lista->viewport()->grab().toImage();
    const QFontMetrics fm(lista->font());
    const QRect rivi = lista->visualItemRect(lista->item(0));
    const int pituus = std::max(3, fm.horizontalAdvance('_') - 2);
    int pisin = 0;
    for (int y = rivi.top() + fm.ascent() + 1; y <= rivi.bottom(); ++y) {
        int jakso = 0;
        for (int x = rivi.left(); x <= rivi.right(); ++x) {
            jakso = qGray(kuva.pixel(x, y)) < 110 ? jakso + 1 : 0;
            pisin = std::max(pisin, jakso);
        }
    }
    EXPECT_GE(pisin, pituus);
    EXPECT_GE(rivi.height(), fm.height() + 2);
}

// The save panel covers the sheet's lines under it whole: no letter of a line it lies over
// shows below it, beside it or past its right edge (a long cash line), and they are back
// when it closes.
TEST_F(TilanneTesti, PaneeliPeittääArkinRivitKokonaan)
{
    Tilanne& t = Avaa();
    peli->m.Raha = 1.5e9f; // the cash line runs past the panel's right edge
    t.LaskePisteet();
    // The sheet's dark ink; the evening sky behind it is light everywhere here.
    const auto musteita = [&](const QRect& alue) {
        const QImage kuva = t.Pinta()->grab(alue).toImage();
        int n = 0;
        for (int y = 0; y < kuva.height(); ++y)
            for (int x = 0; x < kuva.width(); ++x) {
                const QColor c = kuva.pixelColor(x, y);
                n += std::max({c.red(), c.green(), c.blue()}) < 90;
            }
        return n;
    };
    QWidget* paneeli = Tilanneosa("akkuna");
    const QRect p = paneeli->geometry();
    const QRect alle(p.left() - 24, p.bottom() + 1, p.width() + 48, 4);
    const QRect oikealle(p.right() + 1, p.top(), t.Pinta()->width() - p.right() - 1, p.height());
    const QRect vasemmalle(0, p.top(), p.left(), p.height());
    ASSERT_GT(musteita(oikealle) + musteita(vasemmalle), 0); // the lines are there before it opens

    Paina("Command1");
    ASSERT_TRUE(paneeli->isVisible());
    EXPECT_EQ(musteita(alle), 0);
    EXPECT_EQ(musteita(oikealle), 0);
    EXPECT_EQ(musteita(vasemmalle), 0);
    // The heading above it and the line below it stay whole.
    EXPECT_GT(musteita(QRect(0, 0, t.Pinta()->width(), p.top())), 0);
    EXPECT_GT(musteita(QRect(0, p.bottom() + 5, t.Pinta()->width(), 40)), 0);

    Esc(Tilanneosa("Kohde"));
    ASSERT_FALSE(paneeli->isVisible());
    EXPECT_GT(musteita(oikealle), 0);
}

TEST_F(TilanneTesti, EscSulkeeEnsinPaneelinSittenIkkunan)
{
    Tilanne& t = Avaa();
    Paina("Command1");
    auto* kohde = Tilanneosa<QLineEdit>("Kohde");
    QTest::keyClicks(kohde, "Nimi");
    peli->m.Raha = 20000;
    Esc(kohde);
    EXPECT_TRUE(Tilanneosa("akkuna")->isHidden());
    EXPECT_TRUE(t.isVisible());
    EXPECT_EQ(t.Arkki()[3], "      Nettokäteinen : 20000");
    // "Poista" and "Uusi tilanne" take no keys.
    Esc(Nappi("Command10"));
    EXPECT_TRUE(t.isVisible());
    Esc(Nappi("Command8"));
    EXPECT_FALSE(t.isVisible());
    EXPECT_TRUE(torpi().isVisible());
    EXPECT_EQ(kohde->text(), "");
    EXPECT_EQ(peli->ik.Tilanne.Kohde, "");
}

TEST_F(TilanneTesti, EläkeTarinaJaSenLukot)
{
    Tilanne& t = Avaa();
    vui.vastaukset = {"Ei"};
    Paina("Command4");
    EXPECT_EQ(vui.viestit.back(), "1: Haluatko varmasti siirtyä eläkkeelle?");
    EXPECT_TRUE(Tilanneosa("Tarina")->isHidden());
    EXPECT_FALSE(peli->ik.Tilanne.Tarina);

    vui.vastaukset = {"Kyllä"};
    Paina("Command4");
    ASSERT_TRUE(Tilanneosa("Tarina")->isVisible());
    EXPECT_TRUE(t.Arkki().empty());
    const QString tarina = Tilanneosa<QPlainTextEdit>("Tarinateksti")->toPlainText();
    EXPECT_TRUE(tarina.startsWith("Eläkepäivät.....Testaaja ura : \n\n")) << tarina.toStdString();
    EXPECT_TRUE(tarina.endsWith("       Loppu.......")) << tarina.toStdString();
    Kuvaa("tarina");

    // A retired game stays here: no return, no panel, no new game, and Esc does nothing.
    Paina("Command3");
    Esc(Nappi("Command7"));
    EXPECT_TRUE(t.isVisible());
    Paina("Command1");
    EXPECT_TRUE(Tilanneosa("akkuna")->isHidden());
    const auto kysymyksiä = vui.viestit.size();
    Paina("Command10");
    EXPECT_EQ(vui.viestit.size(), kysymyksiä);
    EXPECT_TRUE(t.isVisible());
    EXPECT_TRUE(Tilanneosa("Tarina")->isVisible());
}

TEST_F(TilanneTesti, TarinanSuljeSijoittaaJaListanSuljeLopettaa)
{
    Tilanne& t = Avaa();
    peli->m.Raha = 10000 + 100 * 500; // 500 points
    vui.vastaukset = {"Kyllä"};
    Paina("Command4");
    vui.syötteet = {"Mestari"};
    Paina("Command7");
    Topten& lista = topten();
    EXPECT_TRUE(lista.isVisible());
    EXPECT_FALSE(t.isEnabled());
    EXPECT_EQ(lista.Otsikko(), "Vapaan uran parhaat 10 maajussia");
    EXPECT_EQ(Sisältö(Osa("Topten", "n1")), "Mestari");
    EXPECT_EQ(Sisältö(Osa("Topten", "p1")), "500");
    EXPECT_EQ(Sisältö(Osa("Topten", "p10")), "20");
    Kuvaa("topten");

    Napsauta("Topten", "Command1");
    EXPECT_EQ(vui.lopetukset, 1);
    EXPECT_EQ(LueLista(peli->kansio, Listamoodit[0]).lista, lista.Näkyvä());
    EXPECT_EQ(Lue("Topten.dat").substr(0, 9), "Phvwdul\r\n");
    EXPECT_TRUE(Tilanneosa("Tarina")->isHidden());
}

TEST_F(TilanneTesti, EnnätyslistojenKatseluEiKirjoita)
{
    Tilanne& t = Avaa("Kerää miljoonasta käteistä");
    ASSERT_EQ(peli->m.Tavoite, "Miljoona");
    const std::string ennen = Lue("Topmilj.dat");
    Paina("Command8");
    Topten& lista = topten();
    EXPECT_TRUE(lista.isVisible());
    EXPECT_FALSE(t.isEnabled());
    EXPECT_EQ(lista.Otsikko(), "Nopeiten miljoonan keränneiden top 10");
    EXPECT_EQ(Sisältö(Osa("Topten", "p1")), "365");
    EXPECT_TRUE(vui.ilmoitukset.empty());

    peli->m.Raha = 30000;
    Napsauta("Topten", "Command1");
    EXPECT_FALSE(lista.isVisible());
    EXPECT_TRUE(t.isVisible());
    EXPECT_TRUE(t.isEnabled());
    EXPECT_EQ(t.Arkki()[3], "      Nettokäteinen : 30000");
    EXPECT_EQ(Lue("Topmilj.dat"), ennen);
    EXPECT_EQ(vui.lopetukset, 0);
}

// The lists opened while the story shows rank the career, as the story's own "Sulje" does.
TEST_F(TilanneTesti, EnnätyslistatTarinanAikanaSijoittaa)
{
    Avaa();
    peli->m.Raha = 10000 + 100 * 95;
    vui.vastaukset = {"Kyllä"};
    Paina("Command4");
    vui.syötteet = {"Toinen"};
    Paina("Command8");
    EXPECT_EQ(vui.kehotteet.size(), 1u);
    EXPECT_EQ(Sisältö(Osa("Topten", "n2")), "Toinen");
}

TEST_F(TilanneTesti, TyhjennäListatKirjoittaaOletukset)
{
    Avaa();
    Ennätyslista oma = OletusLista(Listamoodit[0]);
    oma.nimet[0] = "Oma";
    KirjoitaLista(peli->kansio, Listamoodit[0], oma);
    Paina("Command8");
    EXPECT_EQ(Sisältö(Osa("Topten", "n1")), "Oma");
    vui.vastaukset = {"Kyllä"};
    Napsauta("Topten", "Command2");
    EXPECT_EQ(Sisältö(Osa("Topten", "n1")), "Testi");
    EXPECT_EQ(LueLista(peli->kansio, Listamoodit[0]).lista, OletusLista(Listamoodit[0]));
}

TEST_F(TilanneTesti, UusiTilanneNäyttääAlkuruudunAsetuksetLuettuina)
{
    Tilanne& t = Avaa();
    t.alkuavaus.esittely = false;
    vui.vastaukset = {"Ei"};
    Paina("Command10");
    EXPECT_TRUE(t.isVisible());
    EXPECT_EQ(peli->m.PelaajanNimi, "Testaaja");

    Kirjoita("Data/Asetukset.dat", "0\r\n0\r\n25\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
    const QPointer<PeliIkkuna> käyrät = &pohja.Ikkuna<Kayrat>();
    vui.vastaukset = {"Kyllä"};
    Paina("Command10");
    EXPECT_FALSE(t.isVisible());
    ASSERT_NE(Näyttö(), nullptr);
    EXPECT_TRUE(Näyttö()->isVisible());
    EXPECT_EQ(peli->m.AnimaatioNopeus, 25);
    EXPECT_EQ(peli->m.PelaajanNimi, "");
    EXPECT_TRUE(käyrät.isNull()); // loads afresh on its next touch
}

// "Uusi tilanne" leaves none of the windows that hold the old game in their controls: each is
// made afresh on its next touch.
TEST_F(TilanneTesti, UusiTilanneEiJätäVanhaaTilaaIkkunoihin)
{
    Tilanne& t = Avaa();
    t.alkuavaus.esittely = false;
    const QPointer<PeliIkkuna> vanhat[] = {&pohja.Ikkuna<Tarvikkeet>(), &pohja.Ikkuna<Elaimet>(),
                                           &pohja.Ikkuna<Kayrat>(),     &pohja.Ikkuna<Rakennukset>(),
                                           &pohja.Ikkuna<Sopimukset>(), &pohja.Ikkuna<Tuotteet>(),
                                           &pohja.Ikkuna<Tyovoima>()};
    std::vector<std::string> nimet;
    for (const auto& w : vanhat)
        nimet.push_back(w->objectName().toStdString());
    vui.vastaukset = {"Kyllä"};
    Paina("Command10");
    ASSERT_NE(Näyttö(), nullptr);
    EXPECT_TRUE(Näyttö()->isVisible());
    for (std::size_t i = 0; i < std::size(vanhat); ++i)
        EXPECT_TRUE(vanhat[i].isNull()) << nimet[i] << " was left with the old game";
    EXPECT_EQ(pohja.Tehty<Tilanne>(), &t);
}

// The status window is gone before the start screen begins to load, so the player sees the
// start screen's own opening and not the old game standing over it.
TEST_F(TilanneTesti, UusiTilannePiilottaaIkkunanEnsin)
{
    Tilanne& t = Avaa();
    t.alkuavaus.esittely = false;
    // The status window as each new window lands on the backdrop, the start screen among them.
    struct Lapset : QObject {
        Tilanne* tilanne = nullptr;
        std::vector<bool> tilanneNäkyvissä;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::ChildAdded)
                tilanneNäkyvissä.push_back(tilanne->isVisible());
            return false;
        }
    } lapset;
    lapset.tilanne = &t;
    pohja.installEventFilter(&lapset);
    vui.vastaukset = {"Kyllä"};
    Paina("Command10");
    pohja.removeEventFilter(&lapset);
    ASSERT_NE(Näyttö(), nullptr);
    EXPECT_TRUE(Näyttö()->isVisible());
    EXPECT_FALSE(t.isVisible());
    ASSERT_FALSE(lapset.tilanneNäkyvissä.empty());
    EXPECT_EQ(std::count(lapset.tilanneNäkyvissä.begin(), lapset.tilanneNäkyvissä.end(), true), 0);
}

TEST_F(TilanneTesti, TavoiteNäyttääTilanteenJaTarinan)
{
    Avaa("Kerää miljoonasta käteistä");
    PalaaPääikkunaan(tilanne());
    ASSERT_FALSE(tilanne().isVisible());
    peli->m.Raha = 1000000;
    TavoiteTarkistus(*peli);
    EXPECT_EQ(vui.ilmoitukset.back(), "Torpi: " + std::string(MiljoonaSaavutettu));
    EXPECT_TRUE(tilanne().isVisible());
    EXPECT_TRUE(Tilanneosa("Tarina")->isVisible());
    EXPECT_NE(Tilanneosa<QPlainTextEdit>("Tarinateksti")->toPlainText().indexOf("Ehdit kerätä miljoonan"), -1);
}

} // namespace
} // namespace torpi::testi
