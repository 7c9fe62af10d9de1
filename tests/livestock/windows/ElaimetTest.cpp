// The animal window as a player uses it: opening it, choosing a kind with the hover frame,
// stepping the quantity, buying, selling and slaughtering, the order panels, keys and return.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include "gamestate/Maararajat.h"
#include "livestock/Teuraspainot.h"
#include "livestock/windows/Elaimet.h"
#include "platform/qt/Kuvat.h"
#include "shell/windows/Kuori.h"

namespace torpi::testi {
namespace {

// A picture the game loads, written as PNG whatever its name says: the reader goes by content.
void Kuvatiedosto(const std::filesystem::path& polku, int leveys, int korkeus, QColor väri)
{
    std::filesystem::create_directories(polku.parent_path());
    QImage kuva(leveys, korkeus, QImage::Format_ARGB32);
    kuva.fill(väri);
    ASSERT_TRUE(kuva.save(QString::fromStdString(polku.string()), "PNG")) << polku;
}

void Liiku(QWidget* w, QPoint kohta = {3, 3})
{
    QMouseEvent e(QEvent::MouseMove, kohta, w->mapToGlobal(kohta), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

struct ElaimetTesti : Kuori {
    ElaimetTesti()
    {
        const auto k = kansio / "Kuvat";
        for (int n = 1; n <= 3; ++n)
            Kuvatiedosto(k / ("otsikko" + std::to_string(n) + ".jpg"), 490, 33, QColor(60, 40, 20));
        for (int n = 1; n <= 5; ++n)
            Kuvatiedosto(k / ("Valotausta" + std::to_string(n) + ".jpg"), 400, 300, QColor(230, 220, 190));
        Kuvatiedosto(k / "ihmiset/teurastaja.jpg", 81, 97, QColor(200, 120, 120));
        Kuvatiedosto(k / "ihmiset/nahkuri.jpg", 81, 97, QColor(120, 120, 200));
        Kuvatiedosto(k / "Kohdistin.gif", 105, 89, QColor(255, 200, 0, 120));
        Kuvatiedosto(k / "Eläimet/Kana.gif", 105, 89, QColor(250, 250, 250));
        AsetaTeuraspainot(*peli);
        Muuttujat& m = peli->m;
        m.Raha = 100000;
        m.NavetanKoko = 1000;
        m.VarastonKoko = 10000;
        m.EläinMäärät[Eläinlaji::Nauta] = {{2, 3, 0, 1}};
        m.EläinMäärät[Eläinlaji::Lammas] = {{0, 0, 1, 0}};
        m.EläinMäärät[Eläinlaji::Hevonen] = {{0, 0, 0, 1}};
        m.EläinMäärät[Eläinlaji::Siipikarja] = {{5, 0, 0, 0}};
    }

    Elaimet& Avaa()
    {
        Elaimet& e = pohja.Ikkuna<Elaimet>();
        e.AsetaEläinkuva("Image4", LataaKuva(peli->kansio, "\\Kuvat\\Eläimet\\Kana.gif"));
        e.EnnenAvausta();
        e.show();
        e.AvauksenJälkeen();
        return e;
    }
    QString Teksti(const char* nimi) const { return Osa<QLabel>("Eläimet", nimi)->text(); }
    QWidget* W(const char* nimi) const { return Osa("Eläimet", nimi); }
    void Klikkaa(const char* nimi)
    {
        ASSERT_NE(W(nimi), nullptr) << nimi;
        QTest::mouseClick(W(nimi), Qt::LeftButton, {}, QPoint(5, 5));
    }
};

TEST_F(ElaimetTesti, OpeningShowsTheHerdAndAPickedKind)
{
    peli->m.Työläiset[Ammatti::Teurastaja] = 1; // no slaughterhouse: its picture stays hidden
    peli->m.Työläiset[Ammatti::Nahkuri] = 1;
    Elaimet& e = Avaa();
    EXPECT_EQ(Teksti("lehmäz"), "2");
    EXPECT_EQ(Teksti("lehmä1z"), "3");
    EXPECT_EQ(Teksti("lammas2z"), "1");
    EXPECT_EQ(Teksti("oriz"), "1");
    EXPECT_EQ(Teksti("Aikuisia_Eläimiä"), "9");
    EXPECT_EQ(Teksti("Pienet_Eläimet"), "4");
    EXPECT_TRUE(W("akkuna")->isHidden());
    EXPECT_TRUE(W("Teuraskuva")->isHidden());
    EXPECT_FALSE(W("NahkuriKuva")->isHidden());
    EXPECT_TRUE(W("Ohje")->isHidden()) << "help mode is off";
    EXPECT_FALSE(Osa<QLabel>("Eläimet", "ots(0)")->pixmap().isNull());
    EXPECT_EQ(e.width(), 800);
    EXPECT_EQ(e.height(), 600);

    // The pointer over the hen's picture brings the frame; its count label gets a border;
    // a click on the label selects nothing, a click on the frame selects the hen.
    Liiku(W("Image4"));
    EXPECT_EQ(W("Kohdistin")->pos(), W("Image4")->pos());
    EXPECT_EQ(Teksti("aihe"), "Eläimet : Kana");
    Liiku(W("kanaz"));
    EXPECT_EQ(Osa<QLabel>("Eläimet", "kanaz")->frameShape(), QFrame::Box);
    Klikkaa("kanaz");
    EXPECT_TRUE(W("akkuna")->isHidden());
    ui.äänet.clear();
    Klikkaa("Kohdistin");
    EXPECT_FALSE(W("akkuna")->isHidden());
    EXPECT_EQ(Teksti("otsikko"), "Kana");
    EXPECT_EQ(Teksti("lihaa"), "10");
    EXPECT_EQ(Teksti("yhtosto"), "500");
    EXPECT_FALSE(Osa<QLabel>("Eläimet", "Elukka")->pixmap().isNull());
    EXPECT_TRUE(Osa<QPlainTextEdit>("Eläimet", "Info")->toPlainText().startsWith("Tuottaa munia"));
    EXPECT_EQ(ui.äänet, std::vector<std::string>{"siirto"});

    // The cow's count label moves the frame onto the cow instead.
    Liiku(W("lehmäz"));
    EXPECT_EQ(W("Kohdistin")->pos(), W("Image1")->pos());

    // The bare window clears every mark.
    Liiku(W("Pinta"), QPoint(395, 580));
    EXPECT_LT(W("Kohdistin")->x(), 0);
    EXPECT_EQ(Teksti("aihe"), "Eläimet :");
    EXPECT_EQ(Osa<QLabel>("Eläimet", "kanaz")->frameShape(), QFrame::NoFrame);

    // The steppers, with no sound.
    ui.äänet.clear();
    Klikkaa("määräplus");
    Klikkaa("määräplus");
    EXPECT_EQ(Teksti("Määrä"), "100");
    EXPECT_EQ(Teksti("yhtmyynti"), "30000");
    Klikkaa("määrämiinus");
    EXPECT_EQ(Teksti("Määrä"), "10");
    EXPECT_TRUE(ui.äänet.empty());
}

TEST_F(ElaimetTesti, BuySellAndSlaughterThroughThePanel)
{
    peli->ik.Eläimet.TeurasKana = 1;
    peli->ik.Eläimet.TeurasKanaRaja = "12";
    Avaa();
    EXPECT_TRUE(Osa<QCheckBox>("Eläimet", "TeurasKana")->isChecked());
    Klikkaa("Image4");
    Klikkaa("määräplus");

    Klikkaa("Command4"); // ten hens: 15, above the ticked limit of 12
    EXPECT_EQ(peli->m.EläinMäärät[Eläinlaji::Siipikarja][Eläinluokka::Naaras], 15);
    EXPECT_EQ(Teksti("kanaz"), "15");
    EXPECT_EQ(Teksti("Aikuisia_Eläimiä"), "19");
    EXPECT_EQ(peli->m.Raha, 95000);
    EXPECT_FALSE(W("Teuras")->isHidden());
    EXPECT_EQ(W("TeurasKana")->palette().color(QPalette::Window), QColor(180, 100, 100));

    Klikkaa("Command3"); // sell ten
    EXPECT_EQ(Teksti("kanaz"), "5");
    EXPECT_EQ(peli->m.Raha, 98000);

    Klikkaa("määrämiinus");
    Klikkaa("Command2"); // slaughter one
    EXPECT_EQ(Teksti("kanaz"), "4");
    EXPECT_EQ(Teksti("Aikuisia_Eläimiä"), "8");
    EXPECT_EQ(peli->m.TuoteVarasto[Tuote::Liha], 10);

    // Ten more than owned: the notice, and nothing changes.
    Klikkaa("määräplus");
    std::string viesti;
    auto askel = SuljeViesti(viesti);
    Klikkaa("Command3");
    EXPECT_EQ(viesti, "Tarkasta eläinten määrä!\n\nOlet myymässä 10 eläintä\n\n");
    EXPECT_EQ(Teksti("kanaz"), "4");

    // Leaving: the warning colour goes, the panels close, and the hygiene is recomputed.
    peli->m.Hygienia = 7;
    Klikkaa("Command1");
    EXPECT_FALSE(Näkyy("Eläimet"));
    EXPECT_TRUE(W("Teuras")->isHidden());
    EXPECT_TRUE(W("akkuna")->isHidden());
    EXPECT_EQ(W("TeurasKana")->palette().color(QPalette::Window), QColor(224, 224, 224));
    EXPECT_EQ(peli->m.Hygienia, 0) << "nine animals and no cleaners";
}

TEST_F(ElaimetTesti, OrderPanelsKeepTheirLimits)
{
    peli->m.Työläiset[Ammatti::Teurastaja] = 1;
    peli->m.RakennusKoko[LaitosKohta(Rakennuslaji::Teurastamo)] = 1;
    Avaa();
    ASSERT_FALSE(W("Teuraskuva")->isHidden());
    ui.äänet.clear();
    Klikkaa("Teuraskuva");
    EXPECT_FALSE(W("Teuras")->isHidden());
    EXPECT_TRUE(W("Nylky")->isHidden());

    // A pasted text and each keystroke alike: the box keeps a whole number of 0 or more.
    auto* raja = Osa<QLineEdit>("Eläimet", "TeurasSikaRaja");
    for (auto [syöte, tulos] : {std::pair{"-", "0"}, {"2,9", "2"}, {"05", "5"}, {"", "0"}, {"x7", "0"}}) {
        raja->setText(syöte);
        EXPECT_EQ(raja->text().toStdString(), tulos) << syöte;
        EXPECT_EQ(peli->ik.Eläimet.TeurasSikaRaja, tulos);
    }
    raja->selectAll();
    QTest::keyClicks(raja, "-");
    EXPECT_EQ(raja->text(), "0");
    QTest::keyClicks(raja, "5");
    EXPECT_EQ(raja->text(), "5") << "the leading zero goes";
    EXPECT_EQ(peli->ik.Eläimet.TeurasSikaRaja, "5");
    QTest::mouseClick(W("TeurasSika"), Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(peli->ik.Eläimet.TeurasSika, 1);
    Klikkaa("Command5");
    EXPECT_TRUE(W("Teuras")->isHidden());
    EXPECT_EQ(ui.äänet, (std::vector<std::string>{"siirto", "siirto", "klik"}));

    // A loaded game's orders show at the next opening, silently.
    peli->ik.Eläimet.TeurasKettu = 1;
    peli->ik.Eläimet.TeurasKettuRaja = "3";
    ui.äänet.clear();
    Avaa();
    EXPECT_TRUE(Osa<QCheckBox>("Eläimet", "TeurasKettu")->isChecked());
    EXPECT_EQ(Osa<QLineEdit>("Eläimet", "TeurasKettuRaja")->text(), "3");
    EXPECT_TRUE(ui.äänet.empty());
}

TEST_F(ElaimetTesti, KeysCloseThePanelThenTheWindow)
{
    peli->m.OhjeTila = true;
    Elaimet& e = Avaa();
    e.Aktivoitu();
    EXPECT_FALSE(W("Ohje")->isHidden());
    EXPECT_EQ(Teksti("Ohje"), "Tervetuloa ostamaan eläimiä.");
    Liiku(W("Image8"));
    EXPECT_TRUE(Teksti("Ohje").startsWith("Nuoret ja poikaset"));

    Klikkaa("Image4");
    QTest::keyClick(W("määräplus"), Qt::Key_Escape);
    EXPECT_TRUE(W("akkuna")->isHidden());
    Klikkaa("Image4");
    QTest::keyClick(W("Command1"), Qt::Key_A);
    EXPECT_TRUE(W("akkuna")->isHidden());
    EXPECT_TRUE(Näkyy("Eläimet"));
    QTest::keyClick(W("Command1"), Qt::Key_A);
    EXPECT_FALSE(Näkyy("Eläimet"));
}

} // namespace
} // namespace torpi::testi

namespace torpi::testi {
namespace {

// "Osta" at the largest herd: the notice, and nothing bought or paid.
TEST_F(ElaimetTesti, NoPurchasePastTheLargestHerd)
{
    Muuttujat& m = peli->m;
    m.NavetanKoko = 1e9f;
    m.EläinMäärät[Eläinlaji::Siipikarja][Eläinluokka::Nuori] = EläimiäEnintään - 13 - 9; // nine places beside the 13 animals
    Avaa();
    Klikkaa("Image4");
    Klikkaa("määräplus");
    std::string viesti;
    auto askel = SuljeViesti(viesti);
    Klikkaa("Command4"); // ten hens where nine fit
    EXPECT_EQ(viesti, "Tilallasi voi olla enintään 100000 eläintä.");
    EXPECT_EQ(Teksti("kanaz"), "5");
    EXPECT_EQ(m.Raha, 100000);

    Klikkaa("määrämiinus");
    Klikkaa("Command4"); // one goes
    EXPECT_EQ(Teksti("kanaz"), "6");
    EXPECT_EQ(m.Raha, 99500);
}

} // namespace
} // namespace torpi::testi
