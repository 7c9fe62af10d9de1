// The horse stable and the race window as a player uses them.
#include <QLineEdit>
#include <QScrollBar>

#include "assetgen/Tallikuva.h"
#include "livestock/Raviarvonta.h"
#include "livestock/Talli.h"
#include "livestock/windows/Hevostalli.h"
#include "land/windows/MaaKuori.h"
#include "livestock/windows/Ravit.h"
#include "shell/windows/RahaKyltti.h"
#include "shell/windows/SiirtymaIkkuna.h"
#include "shell/windows/Tulostealue.h"
#include "shell/windows/ikkuna.h"

namespace torpi::testi {
namespace {

struct HevostalliTesti : MaaKuori {
    void SetUp() override
    {
        UusiPeli();
        Muuttujat& m = peli->m;
        m.EläinMäärät[Eläinlaji::Hevonen][Eläinluokka::Naaras] = 2;
        m.EläinMäärät[Eläinlaji::Hevonen][Eläinluokka::Uros] = 1;
        m.LaidunmaaHa = 1;
        m.RatsastusTulot = 720;
    }
    bool Näkyvä(const char* ikkuna, const char* nimi) const
    {
        QWidget* w = Osa(ikkuna, nimi);
        return w && w->isVisibleTo(pohja.Etsi(QString::fromUtf8(ikkuna)));
    }
};

TEST_F(HevostalliTesti, ThePastureLoadThePriceListAndItsBar)
{
    Avaa<Hevostalli>();
    ASSERT_TRUE(Näkyy("Hevostalli"));
    EXPECT_EQ(Teksti("Hevostalli", "tunnitz"), "720");
    EXPECT_EQ(Teksti("Hevostalli", "Hevonenz"), "3");
    EXPECT_EQ(Teksti("Hevostalli", "KapasiteettiZ"), "75");
    EXPECT_EQ(Osa<QLabel>("Hevostalli", "KapasiteettiZ")->palette().color(QPalette::Window), QColor(200, 200, 80));
    EXPECT_EQ(Teksti("Hevostalli", "summa"), "60");
    EXPECT_FALSE(Näkyvä("Hevostalli", "Hinnasto"));
    EXPECT_FALSE(Näkyvä("Hevostalli", "Command2"));

    Napsauta("Hevostalli", "Command3");
    ASSERT_TRUE(Näkyvä("Hevostalli", "Hinnasto"));
    auto* rulla = Osa<QScrollBar>("Hevostalli", "rulla");
    rulla->setValue(4);
    EXPECT_EQ(peli->m.RatsastusTuntihinta, 100);
    EXPECT_EQ(Teksti("Hevostalli", "summa"), "100");
    rulla->triggerAction(QAbstractSlider::SliderSingleStepSub); // the bar's left arrow
    EXPECT_EQ(peli->ik.Hevostalli.rulla, 3);
    EXPECT_EQ(Teksti("Hevostalli", "summa"), "80");

    Napsauta("Hevostalli", "Command1");
    EXPECT_FALSE(Näkyy("Hevostalli"));
    EXPECT_FALSE(Näkyvä("Hevostalli", "Hinnasto"));
    EXPECT_TRUE(tui.viat.empty());
}

// The price list's button stands clear below the money sign in the screen's corner, and the
// price bar is the game's wooden slider, whose arrow the pointer presses.
TEST_F(HevostalliTesti, ThePriceButtonClearsTheMoneySignAndItsBarIsWooden)
{
    Avaa<Hevostalli>();
    const QRect kyltti = pohja.Ikkuna<RahaKyltti>().geometry();
    QWidget* nappi = Osa("Hevostalli", "Command3");
    const QRect paikka(nappi->mapTo(&pohja, QPoint(0, 0)), nappi->size());
    ASSERT_TRUE(paikka.right() >= kyltti.left()); // under the sign, not beside it
    EXPECT_GE(paikka.top(), kyltti.bottom() + 5);

    Napsauta("Hevostalli", "Command3");
    auto* rulla = Osa<QScrollBar>("Hevostalli", "rulla");
    ASSERT_EQ(rulla->value(), 2); // the thumb in the middle
    const QImage kuva = rulla->grab().toImage();
    EXPECT_EQ(kuva.pixelColor(rulla->width() * 7 / 8, rulla->height() / 2), QColor(244, 236, 208)); // the groove
    QTest::mouseClick(rulla, Qt::LeftButton, {}, QPoint(rulla->width() - 6, rulla->height() / 2));
    EXPECT_EQ(peli->ik.Hevostalli.rulla, 3);
    EXPECT_EQ(Teksti("Hevostalli", "summa"), "80");
}

// The horses of the stable's picture lie where no control of the window ever comes: none is
// covered by a button or cut by a panel's edge, with the price list and the race cost shown.
TEST_F(HevostalliTesti, ThePicturesHorsesLieClearOfEveryControl)
{
    Hevostalli& talli = Avaa<Hevostalli>();
    // The picture lies on the window's surface pixel for pixel.
    const QPixmap kuva = LataaKuva(peli->kansio, "\\Kuvat\\PeltoTaloja.jpg");
    ASSERT_EQ(kuva.size(), talli.Pinta()->size());
    const auto ohjaimet = talli.Pinta()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_GE(ohjaimet.size(), 6);
    for (const assetgen::tallikuva::Ruutu& h : assetgen::tallikuva::Hevoset) {
        const QRect hevonen(h.x, h.y, h.leveys, h.korkeus);
        EXPECT_TRUE(talli.Pinta()->rect().contains(hevonen));
        for (const QWidget* w : ohjaimet)
            EXPECT_FALSE(w->geometry().intersects(hevonen))
                << w->objectName().toStdString() << " at " << w->x() << "," << w->y() << " over the horse at "
                << h.x << "," << h.y;
    }
}

TEST_F(HevostalliTesti, ABetFromTheStableToTheResultAndBack)
{
    Hevostalli& talli = Avaa<Hevostalli>();
    auto* ravit = Osa<QPushButton>("Hevostalli", "Command2");
    ravit->show(); // nothing in play shows it
    const Single raha = peli->m.Raha;
    Napsauta("Hevostalli", "Command2");
    ASSERT_TRUE(Näkyy("Ravit"));
    EXPECT_FALSE(talli.isVisible());
    ASSERT_FALSE(tui.ilmoitukset.empty());
    EXPECT_EQ(tui.ilmoitukset.back(), "Torpi: " + std::string(RaviHuomautus));

    Napsauta("Ravit", "Command10"); // Trio: a new deal from the names file
    Napsauta("Ravit", "Rivi(2)");
    const Ravitila& t = pohja.Ikkuna<Ravit>().Tila();
    EXPECT_EQ(Teksti("Ravit", "otsikko"), " Rivi : 3");
    EXPECT_EQ(Teksti("Ravit", "RaviNimi(4)").toStdString(), t.LähtöNimet[2][4]);
    EXPECT_NE(t.LähtöNimet[2][4], "");
    for (const char* rivi : {"RaviNimi(4)", "RaviNimi(0)", "RaviNimi(7)"})
        Napsauta("Ravit", rivi);
    EXPECT_EQ(Osa<QLineEdit>("Ravit", "Ruutu(4)")->text(), "1");
    EXPECT_EQ(Osa<QLineEdit>("Ravit", "Ruutu(7)")->text(), "3");

    Napsauta("Ravit", "Command7");
    Napsauta("Ravit", "Command7");
    auto* panos = Osa<QLineEdit>("Ravit", "Panosz");
    QTest::keyClicks(panos, "999");
    EXPECT_EQ(panos->text(), "110");
    EXPECT_EQ(t.Panos, 110);

    Napsauta("Ravit", "Command4");
    ASSERT_TRUE(Näkyvä("Ravit", "Tulos"));
    EXPECT_FALSE(Näkyvä("Ravit", "Picture1"));
    const QString tulos = pohja.Etsi("Ravit")->findChild<Tulostealue*>()->Teksti();
    EXPECT_NE(tulos.indexOf("Voittajahevonen oli nro "), -1) << tulos.toStdString();
    EXPECT_EQ(peli->m.Raha, raha);

    Napsauta("Ravit", "Command8");
    EXPECT_FALSE(Näkyvä("Ravit", "Tulos"));
    Napsauta("Ravit", "Command2");
    EXPECT_TRUE(Näkyvä("Ravit", "Picture1"));
    Napsauta("Ravit", "Command1");
    EXPECT_FALSE(Näkyy("Ravit"));
    EXPECT_TRUE(Näkyy("Hevostalli"));
    EXPECT_TRUE(tui.viat.empty());
}

TEST_F(HevostalliTesti, ANamesFileWithoutNamesIsToldAndDealsNothing)
{
    Kirjoita("Data/RaviHevoset.txt", "Hevosten nimet\r\n");
    Ravit& ravit = pohja.Ikkuna<Ravit>();
    VaihdaIkkunaa(Avaa<Hevostalli>(), ravit);
    Napsauta("Ravit", "Command9");
    ASSERT_FALSE(tui.ilmoitukset.empty());
    EXPECT_EQ(tui.ilmoitukset.back(), "Torpi: " + std::string(EiNimiäTeksti));
    EXPECT_EQ(ravit.Tila().VetoLaji, Voittajaveto);
    EXPECT_EQ(ravit.Tila().LähtöNimet[0][0], "");
}

} // namespace
} // namespace torpi::testi

namespace torpi::testi {
namespace {

// Esc in the race leaves for the stable it came from, as "Sulje" does, and the stable then
// has the keys: a second Esc leaves the stable for the main window.
TEST_F(HevostalliTesti, EscInTheRaceGoesBackToTheStable)
{
    Avaa<Hevostalli>();
    Osa<QPushButton>("Hevostalli", "Command2")->show();
    Napsauta("Hevostalli", "Command2");
    ASSERT_TRUE(Näkyy("Ravit"));
    QTest::keyClick(pohja.windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(Näkyy("Ravit"));
    EXPECT_TRUE(Näkyy("Hevostalli"));
    EXPECT_FALSE(Näkyy("Torpi"));
    QTest::keyClick(pohja.windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(Näkyy("Hevostalli"));
    EXPECT_TRUE(Näkyy("Torpi"));
}

// An event shown while the race window grows in is the window in front, and it keeps the keys:
// the race under it does not take them as its grow ends.
TEST_F(HevostalliTesti, AnEventDuringTheSwitchToTheRaceKeepsTheKeys)
{
    Avaa<Hevostalli>();
    Osa<QPushButton>("Hevostalli", "Command2")->show();
    peli->m.Animaatiot = true;
    peli->m.AnimaatioNopeus = 100;
    bool näytetty = false;
    struct Tauottaja {
        SiirtymänTauottaja vanha;
        ~Tauottaja() { AsetaSiirtymänTauottaja(vanha); }
    } tauottaja{AsetaSiirtymänTauottaja([&](const Tauko&) {
        const Ravit* ravit = pohja.Tehty<Ravit>();
        if (näytetty || !ravit || ravit->isHidden() || Näkyy("Hevostalli"))
            return;
        näytetty = true;
        tui.Tapahtuma("\\Kuvat\\sattumat\\Onnittelu.jpg", "Onnittelut!", false);
    })};
    Napsauta("Hevostalli", "Command2");
    ASSERT_TRUE(näytetty) << "the race window grew without a pause";
    ASSERT_TRUE(Näkyy("Ravit"));
    ASSERT_TRUE(Näkyy("ikkuna"));
    EXPECT_EQ(pohja.Aktiivinen(), pohja.Tehty<ikkuna>());
    QWidget* fokus = pohja.focusWidget();
    EXPECT_EQ(fokus, Osa("ikkuna", "Command1"))
        << "the keys went to " << (fokus ? fokus->objectName().toStdString() : "nothing");
    EXPECT_TRUE(tui.viat.empty());
}

} // namespace
} // namespace torpi::testi
