// The focus mark's rules, each where the game has it: on the animals window's small check
// boxes, on a control that changes size, not on a panel of controls but on the control in it,
// clear of a list's rows, and on no control while its window is locked.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "land/windows/MaaKuori.h"
#include "shell/windows/Kultamerkki.h"

namespace torpi::testi {
namespace {

struct MerkinSäännöt : MaaKuori {
    void SetUp() override
    {
        UusiPeli("Normaali", false); // the supplies window open from the start
        peli->m.Animaatiot = false;
    }

    QImage Kuva() { return pohja.grab().toImage(); }

    // Black ink inside a button's edge: its caption as an enabled button draws it.
    int Mustaa(const QImage& kuva, const QWidget& nappi) const
    {
        const QRect sisä = QRect(nappi.mapTo(&pohja, QPoint(0, 0)), nappi.size()).adjusted(6, 4, -6, -4);
        int n = 0;
        for (int y = sisä.top(); y <= sisä.bottom(); ++y)
            for (int x = sisä.left(); x <= sisä.right(); ++x)
                n += QColor(kuva.pixel(x, y)).lightness() < 40;
        return n;
    }

    // The backdrop with the mark and without it.
    std::pair<QImage, QImage> MerkilläJaIlman()
    {
        QWidget* merkki = pohja.findChild<QWidget*>("Fokusmerkki");
        EXPECT_TRUE(merkki && merkki->isVisible());
        if (!merkki)
            return {};
        const QImage merkillä = Kuva();
        merkki->hide();
        const QImage ilman = Kuva();
        merkki->show();
        return {merkillä, ilman};
    }

    // Tab in the window in front until `kohde` has the keys.
    void TabKohteeseen(const QWidget* kohde)
    {
        for (int i = 0; i < 60 && pohja.focusWidget() != kohde; ++i)
            Paina(Qt::Key_Tab);
        ASSERT_EQ(pohja.focusWidget(), kohde) << "Tab never reached " << kohde->objectName().toStdString();
    }
};

// A check box one row high still wears a whole frame, as a button does.
TEST_F(MerkinSäännöt, PieniOhjainSaaMerkin)
{
    Napsauta("Torpi", "Command1");
    Napsauta("Eläimet", "Teuraskuva");
    QList<QCheckBox*> ruudut = pohja.Etsi("Eläimet")->findChildren<QCheckBox*>();
    ruudut.removeIf([](const QCheckBox* r) { return !r->isVisible(); });
    ASSERT_FALSE(ruudut.isEmpty());
    QCheckBox* ruutu = ruudut.front();
    EXPECT_LE(ruutu->height(), 24);
    TabKohteeseen(ruutu);
    const QImage kuva = Kuva();
    EXPECT_GE(Kultaa(kuva, *ruutu, pohja), Kehyksen(*ruutu));
    // Gold along its top and its bottom alike.
    EXPECT_GT(Kultaa(kuva, *ruutu, pohja, QRect(20, 0, ruutu->width() - 40, 5)), ruutu->width() / 2);
    EXPECT_GT(Kultaa(kuva, *ruutu, pohja, QRect(20, ruutu->height() - 5, ruutu->width() - 40, 5)), ruutu->width() / 2);
}

// A neighbour's rect alone takes nothing from the mark; what it shows does, at once as it
// shows it and no longer once it is gone: a label across the bottom of the workforce list's mark,
// empty, then with a text through the band, then empty again.
TEST_F(MerkinSäännöt, MerkkiVäistääVainNäkyvääNaapuria)
{
    Napsauta("Torpi", "Command8");
    QWidget* lista = Osa("Työvoima", "Lista");
    ASSERT_TRUE(lista && lista->isVisible());
    auto* nimike = new QLabel(lista->parentWidget());
    nimike->setGeometry(lista->x() - 10, lista->geometry().bottom() - 3, lista->width() + 20, 18);
    nimike->setAlignment(Qt::AlignCenter);
    QFont fontti = nimike->font();
    fontti.setPixelSize(18);
    nimike->setFont(fontti);
    nimike->show();
    TabKohteeseen(lista);
    const QWidget* merkki = pohja.findChild<QWidget*>("Fokusmerkki");
    ASSERT_TRUE(merkki && merkki->isVisible());
    const QRect kaista(merkki->mapTo(&pohja, QPoint(0, 0)), merkki->size());
    for (const char* teksti : {"", "Wmw", ""}) {
        SCOPED_TRACE(std::string("\"") + teksti + "\"");
        nimike->setText(teksti);
        QCoreApplication::processEvents();
        const auto [merkillä, ilman] = MerkilläJaIlman();
        JokaSivuPuoliksi(merkillä, ilman, kaista);
        const std::vector<QPoint> näkyvät = Näyttämät(pohja, *nimike, kaista);
        EXPECT_EQ(näkyvät.empty(), *teksti == 0);
        int muuttuneita = 0;
        for (const QPoint& p : näkyvät)
            muuttuneita += merkillä.pixel(p) != ilman.pixel(p);
        EXPECT_EQ(muuttuneita, 0) << "the mark lies over the label's text";
        // Along the bottom, the gold gives way to the letters only.
        const int ala = Sivuittain(merkillä, ilman, kaista)[2].kultaa;
        if (*teksti == 0)
            EXPECT_GE(ala, kaista.width() - 12) << "the mark gives way to an empty label";
        else
            EXPECT_LT(ala, kaista.width() - 12) << "the text stands in no band";
    }
    delete nimike;
}

// The mark follows a control that grows and shrinks: its frame lies along the new edges.
TEST_F(MerkinSäännöt, MerkkiSeuraaKokoa)
{
    QWidget* nappi = Osa("Torpi", "Command4");
    ASSERT_EQ(pohja.focusWidget(), nappi);
    const QRect alussa = nappi->geometry();
    for (int leveämpi : {20, -40}) { // clear of the neighbours
        SCOPED_TRACE(leveämpi);
        nappi->resize(alussa.width() + leveämpi, alussa.height());
        const QImage kuva = Kuva();
        const int oikea = nappi->width() - 5;
        EXPECT_GE(Kultaa(kuva, *nappi, pohja, QRect(oikea, 6, 5, nappi->height() - 12)), nappi->height() - 14)
            << "no gold along the new right edge";
        EXPECT_GE(Kultaa(kuva, *nappi, pohja), Kehyksen(*nappi));
    }
    nappi->setGeometry(alussa);
}

// The music player holds controls of its own: the click on its note picture hands the keys
// to its list, which wears the mark and answers the keys at once; a click on the panel's face
// leaves the keys where they are.
TEST_F(MerkinSäännöt, SoittimenAvausAntaaNäppäimetListalleMerkin)
{
    Napsauta("Torpi", "PlayerLogo");
    QWidget* soitin = Osa("Torpi", "Player");
    auto* lista = Osa<QListWidget>("Torpi", "MidiFile");
    ASSERT_TRUE(soitin && lista && soitin->isVisible());
    ASSERT_GT(lista->count(), 1);
    ASSERT_EQ(pohja.focusWidget(), lista);
    EXPECT_GE(Kultaa(Kuva(), *lista, pohja), Kehyksen(*lista) / 2);
    const int ennen = lista->currentRow();
    Paina(Qt::Key_Down);
    EXPECT_NE(lista->currentRow(), ennen) << "the list did not answer its keys";
    Paina(Qt::Key_Tab);
    QWidget* nappi = pohja.focusWidget();
    ASSERT_TRUE(nappi && soitin->isAncestorOf(nappi) && nappi != lista);
    QTest::mouseClick(soitin, Qt::LeftButton, {}, QPoint(soitin->width() - 4, soitin->height() - 4));
    EXPECT_EQ(pohja.focusWidget(), nappi) << "a click on the panel's face took the keys";
    EXPECT_GE(Kultaa(Kuva(), *nappi, pohja), Kehyksen(*nappi));
}

// A caption right above a control with the keys reads whole: the mark round the control
// changes none of its pixels, and nothing covers its text (raised over its neighbours, it
// shows no more of it). The music player's title over its list, a plant's production caption
// and value over its bar.
TEST_F(MerkinSäännöt, OtsikkoLuettavissaMerkinVieressä)
{
    struct Tapaus {
        const char* nimi;
        std::function<QWidget*()> avaa; // the control that gets the keys
        std::vector<const char*> nimikkeet;
    };
    const Tapaus tapaukset[] = {
        {"the music player",
         [&] {
             Napsauta("Torpi", "PlayerLogo");
             return pohja.focusWidget();
         },
         {"SoivaBiisi"}},
        {"a plant",
         [&] {
             peli->m.RakennusKoko[0] = 1; // a sawmill, at full production
             peli->m.TuotantoProsentti[0] = 100;
             Napsauta("Torpi", "Command2");
             QTest::mouseClick(Osa("Rakennukset", "picture4"), Qt::LeftButton);
             QWidget* palkki = Osa("Rakennukset", "Rakennus_Tuotanto");
             QTest::mouseClick(palkki, Qt::LeftButton, {}, QPoint(palkki->width() / 2, palkki->height() / 2));
             return palkki;
         },
         {"Tuotanto_txt", "Prosentti"}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        QWidget* ohjain = t.avaa();
        ASSERT_TRUE(ohjain && ohjain->isVisible());
        ASSERT_EQ(pohja.focusWidget(), ohjain);
        const auto [merkillä, ilman] = MerkilläJaIlman();
        KuvatekstitKokonaan(pohja, *ohjain, merkillä, ilman, t.nimikkeet);
    }
}

// A control that had the keys and shows again after they moved on to what wears no mark (the
// window itself) shows no mark: only the control with the keys wears one.
TEST_F(MerkinSäännöt, UudelleenNäytettyEntinenOhjainEiSaaMerkkiä)
{
    Napsauta("Torpi", "PlayerLogo");
    auto* lista = Osa<QListWidget>("Torpi", "MidiFile");
    ASSERT_TRUE(lista && lista->isVisible());
    TabKohteeseen(lista);
    QWidget* merkki = pohja.findChild<QWidget*>("Fokusmerkki");
    ASSERT_TRUE(merkki && merkki->isVisible());
    QWidget* torpi = pohja.Etsi("Torpi");
    torpi->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(pohja.focusWidget(), torpi);
    EXPECT_FALSE(merkki->isVisible());
    lista->hide();
    lista->show();
    EXPECT_FALSE(merkki->isVisible()) << "the mark came back on a control without the keys";
    EXPECT_EQ(Kultaa(Kuva(), *lista, pohja), 0);
}

// A list's rows begin where its frame ends: the mark on the list changes no pixel of them.
TEST_F(MerkinSäännöt, ListanRivitJäävätMerkinAlta)
{
    struct Lista {
        const char* nappi;
        const char* ikkuna;
        const char* sivu; // the button that shows the list, or nullptr
    };
    for (const Lista& t : {Lista{"Command8", "Työvoima", nullptr}, Lista{"Command9", "Tarvikkeet", "Command3"}}) {
        SCOPED_TRACE(t.ikkuna);
        Napsauta("Torpi", t.nappi);
        if (t.sivu)
            Napsauta(t.ikkuna, t.sivu);
        auto* lista = Osa<QListWidget>(t.ikkuna, "Lista");
        ASSERT_TRUE(lista && lista->isVisible());
        ASSERT_GT(lista->count(), 0);
        TabKohteeseen(lista);
        QWidget* merkki = pohja.findChild<QWidget*>("Fokusmerkki");
        ASSERT_TRUE(merkki && merkki->isVisible());
        const QImage merkillä = Kuva();
        EXPECT_GE(Kultaa(merkillä, *lista, pohja), Kehyksen(*lista));
        merkki->hide();
        const QImage ilman = Kuva();
        merkki->show();
        // The rows are drawn in the viewport: the mark stays out of it.
        const QWidget* rivit = lista->viewport();
        const QRect alue(rivit->mapTo(&pohja, QPoint(0, 0)), rivit->size());
        int peitetty = 0;
        for (int y = alue.top(); y <= alue.bottom(); ++y)
            for (int x = alue.left(); x <= alue.right(); ++x)
                peitetty += merkillä.pixel(x, y) != ilman.pixel(x, y);
        EXPECT_EQ(peitetty, 0) << "the mark lies over the rows";
        EXPECT_EQ(lista->visualItemRect(lista->item(0)).top(), 0);
        Napsauta(t.ikkuna, "Command1");
        ASSERT_TRUE(Näkyy("Torpi"));
    }
}

// Under the month's report the main window is locked: its day button keeps the keys for
// later, but shows no mark until the report goes, and its caption is drawn disabled, as
// under the quit box. On a display that never makes the game's
// window active, nothing moves the keys off the locked button.
TEST_F(MerkinSäännöt, LukitussaIkkunassaEiMerkkiä)
{
    QWidget muu; // another program's window, the active one
    muu.setGeometry(0, 0, 50, 50);
    muu.show();
    QApplication::setActiveWindow(&muu);
    ASSERT_FALSE(pohja.isActiveWindow());
    QWidget* päivä = Osa("Torpi", "Command4");
    ASSERT_EQ(pohja.focusWidget(), päivä);
    ASSERT_GE(Kultaa(Kuva(), *päivä, pohja), Kehyksen(*päivä));
    ASSERT_GT(Mustaa(Kuva(), *päivä), 50);
    tui.Raportti("Kesäkuu", {RaporttiRivi{"Rivi"}});
    ASSERT_TRUE(Näkyy("Raportti"));
    ASSERT_FALSE(päivä->isEnabled());
    // The skin's own corner dots are a few gold pixels; a frame is hundreds.
    EXPECT_LT(Kultaa(Kuva(), *päivä, pohja), Kehyksen(*päivä) / 8);
    EXPECT_EQ(Mustaa(Kuva(), *päivä), 0);
    Napsauta("Raportti", "Command1");
    ASSERT_FALSE(Näkyy("Raportti"));
    EXPECT_EQ(pohja.focusWidget(), päivä);
    EXPECT_GE(Kultaa(Kuva(), *päivä, pohja), Kehyksen(*päivä));

    // Under the quit box the same.
    int mustaa = -1;
    auto askel = Kun([&] { return Näkyy("Message"); },
                     [&] {
                         mustaa = Mustaa(Kuva(), *päivä);
                         Napsauta("Message", "ei");
                     });
    Napsauta("Torpi", "Lopetus");
    EXPECT_EQ(mustaa, 0);
    EXPECT_EQ(tui.lopetukset, 0);
}

// The accountant's amount box with the keys shows five and six wide digits whole, the cursor
// after them or, after Home, before them: as wide as a plain field of its face shows them with
// room to spare, and the mark lies round it.
TEST_F(MerkinSäännöt, MääräruutuNäyttääNumerotKokonaan)
{
    peli->m.Työläiset[Ammatti::Kirjanpitäjä] = 1;
    Napsauta("Torpi", "Command3");
    Napsauta("Tuotteet", "KirjanpitäjäKuva");
    QTest::mouseClick(Osa("Tuotteet", "MyyVilla"), Qt::LeftButton, {}, QPoint(6, 8));
    while (Osa<QLabel>("Tuotteet", "MyyVillaTyyli")->text() != QString::fromUtf8("Enemmän kuin"))
        Napsauta("Tuotteet", "Command9");
    auto* määrä = Osa<QLineEdit>("Tuotteet", "MyyVillaMäärä");
    ASSERT_TRUE(määrä && määrä->isVisible());
    TabKohteeseen(määrä);

    // The columns the digits take between two pictures.
    const auto leveys = [](const QImage& a, const QImage& b, QRect r) {
        int vasen = r.right() + 1, oikea = r.left() - 1;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    vasen = std::min(vasen, x);
                    oikea = std::max(oikea, x);
                }
        return oikea - vasen + 1;
    };
    for (const int numeroita : {5, 6}) {
        const QString luku = QString("9").repeated(numeroita);
        QLineEdit tavallinen;
        tavallinen.setFont(määrä->font());
        tavallinen.setAlignment(määrä->alignment());
        tavallinen.resize(määrä->width() + 100, määrä->height());
        const QImage t0 = tavallinen.grab().toImage();
        tavallinen.setText(luku);
        const QImage t1 = tavallinen.grab().toImage();
        const int kokonaan = leveys(t0, t1, t0.rect());
        ASSERT_GT(kokonaan, 4 * numeroita);

        for (const bool alkuun : {false, true}) {
            SCOPED_TRACE(luku.toStdString() + (alkuun ? ", after Home" : ""));
            määrä->selectAll();
            Paina(Qt::Key_Delete);
            for (int i = 0; i < numeroita; ++i)
                Paina(Qt::Key_9);
            if (alkuun)
                Paina(Qt::Key_Home);
            ASSERT_EQ(määrä->text(), luku);
            määrä->setReadOnly(true); // the cursor out of the picture, the text where the keys left it
            const QImage kirjoitettu = Kuva();
            {
                const QSignalBlocker hiljaa(määrä);
                määrä->setText(QString());
            }
            const QImage tyhjä = Kuva();
            {
                const QSignalBlocker hiljaa(määrä);
                määrä->setText(luku);
            }
            määrä->setReadOnly(false);
            EXPECT_GE(leveys(kirjoitettu, tyhjä, QRect(määrä->mapTo(&pohja, QPoint(0, 0)), määrä->size())), kokonaan)
                << "a digit is cut";
        }
    }
    const auto [merkillä, ilman] = MerkilläJaIlman();
    EXPECT_EQ(Eroja(merkillä, ilman, *määrä, pohja), 0) << "the mark lies over the box";
    EXPECT_GE(Kultaa(merkillä, *määrä, pohja), Kehyksen(*määrä));
}

// The day menu with the keys shows its three rows whole, also after End has chosen
// "Peruuta", its last: the first stays in view and the mark lies round the menu.
TEST_F(MerkinSäännöt, PäivävalikonKolmeRiviäNäkyvätEndinJälkeen)
{
    QTest::mouseClick(Osa("Torpi", "Command4"), Qt::RightButton);
    auto* valikko = Osa<QListWidget>("Torpi", "Päivävalikko");
    ASSERT_TRUE(valikko && valikko->isVisible());
    ASSERT_EQ(pohja.focusWidget(), valikko);
    ASSERT_EQ(valikko->count(), 3);
    Paina(Qt::Key_End);
    ASSERT_EQ(valikko->currentRow(), 2);
    QCoreApplication::processEvents();
    const QRect näkyvä = valikko->viewport()->rect();
    for (int i = 0; i < valikko->count(); ++i) {
        SCOPED_TRACE(valikko->item(i)->text().toStdString());
        const QRect rivi = valikko->visualItemRect(valikko->item(i));
        EXPECT_TRUE(näkyvä.contains(rivi)) << "row at " << rivi.top() << ".." << rivi.bottom() << " in "
                                            << näkyvä.height();
    }
    const auto [merkillä, ilman] = MerkilläJaIlman();
    EXPECT_EQ(Eroja(merkillä, ilman, *valikko, pohja), 0) << "the mark lies over the menu";
    EXPECT_GE(Kultaa(merkillä, *valikko, pohja), Kehyksen(*valikko));
    Paina(Qt::Key_Return);
    EXPECT_FALSE(valikko->isVisible());
}

// A thin slider with the keys, the accountant's sale period, keeps its arrows and its thumb as
// they are drawn without the mark, and without the keys.
TEST_F(MerkinSäännöt, OhuenSäätimenNuoletNäkyvätMerkinKanssa)
{
    peli->m.Työläiset[Ammatti::Kirjanpitäjä] = 1;
    Napsauta("Torpi", "Command3");
    Napsauta("Tuotteet", "KirjanpitäjäKuva");
    auto* rulla = Osa<QScrollBar>("Tuotteet", "rulla");
    ASSERT_TRUE(rulla && rulla->isVisible());
    ASSERT_LE(rulla->height(), 20);
    TabKohteeseen(rulla);
    const auto [merkillä, ilman] = MerkilläJaIlman();
    EXPECT_EQ(Eroja(merkillä, ilman, *rulla, pohja), 0) << "the mark lies over the slider";
    EXPECT_GE(Kultaa(merkillä, *rulla, pohja), Kehyksen(*rulla));
    // The arrows' dark wood at either end.
    const auto nuolta = [&](int x) {
        int n = 0;
        const QPoint kulma = rulla->mapTo(&pohja, QPoint(x - 4, 0));
        for (int y = 0; y < rulla->height(); ++y)
            for (int dx = 0; dx < 8; ++dx)
                n += QColor(merkillä.pixel(kulma + QPoint(dx, y))).lightness() < 60;
        return n;
    };
    EXPECT_GE(nuolta(8), 12);
    EXPECT_GE(nuolta(rulla->width() - 8), 12);
    // The thumb keeps its wood with the keys: the slider draws itself as it does without them.
    const QImage keskellä = rulla->grab().toImage();
    Paina(Qt::Key_Tab);
    ASSERT_NE(pohja.focusWidget(), rulla);
    EXPECT_TRUE(keskellä == rulla->grab().toImage()) << "the slider looks other with the keys";
}

} // namespace
} // namespace torpi::testi
