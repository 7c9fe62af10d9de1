// The statistics window as a player uses it: a graph on the paper with its scale, the two
// product tables, the report's picture and its notice, the hover sizes and Esc, in a program
// folder of the test's own.
#include <QLabel>
#include <QMouseEvent>

#include <string>
#include <vector>

#include "gamestate/Lajit.h"
#include "shell/windows/Kuori.h"
#include "shell/windows/Kuvalaatikko.h"
#include "status/windows/Kayrat.h"

namespace torpi::testi {
namespace {

struct KäyrätTesti : Kuori {
    KäyrätTesti()
    {
        for (int i = 1; i <= 3; ++i)
            Kuva(kansio / ("Kuvat/otsikko" + std::to_string(i) + ".jpg"), 49, 3, QColor(0x40, 0x60, 0x30));
        Kuva(kansio / "Kuvat/ikkunat/Taulu.jpg", 58, 35, QColor(0xf4, 0xf0, 0xe0));
        peli->m.Päivä = 1;
        peli->m.Kuukausi = 7;
        peli->m.Vuosi = 1981;
    }

    Kayrat& Avaa()
    {
        Kayrat& k = pohja.Ikkuna<Kayrat>();
        k.show();
        k.AvauksenJälkeen();
        QApplication::processEvents();
        return k;
    }

    QString Teksti(const char* nimi) const { return Osa<QLabel>("Käyrät", nimi)->text(); }
    QImage Paperi() const { return Osa("Käyrät", "Taulu")->grab().toImage(); }
    double Koko(const char* nimi) const { return Osa<KuvaNappi>("Käyrät", nimi)->Koko(); }
    void Liiku(QWidget* w, QPoint kohta = {3, 3})
    {
        QMouseEvent e(QEvent::MouseMove, kohta, w->mapToGlobal(kohta), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    // Red ink, also where the text's edges blend it with the paper.
    static bool Punertava(QColor c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; }
    static int Punertavia(const QImage& kuva)
    {
        int n = 0;
        for (int y = 0; y < kuva.height(); ++y)
            for (int x = 0; x < kuva.width(); ++x)
                n += Punertava(kuva.pixelColor(x, y));
        return n;
    }
    static bool Punainen(const QImage& kuva, int x, int y0, int y1)
    {
        for (int y = y0; y <= y1; ++y)
            if (kuva.pixelColor(x, y) == QColor(255, 0, 0))
                return true;
        return false;
    }
};

// The wages graph: a month of 101 goes past the 100 step, so the scale tops at 500 and the
// line stands at a fifth of the paper's height.
TEST_F(KäyrätTesti, KäyräJaAsteikko)
{
    Avaa();
    peli->ik.Käyrät.YHTPalkat = {"101", "101"};
    Napsauta("Käyrät", "Command1");
    EXPECT_EQ(Teksti("Otsikko"), "Kokonais palkat");
    EXPECT_EQ(Teksti("Maximi"), "500;-");
    EXPECT_EQ(Teksti("Puoli"), "250;-");
    EXPECT_EQ(Teksti("Minimi"), "0;-");
    EXPECT_EQ(ui.äänet.back(), "siirto");

    // Inside its 2-pixel edge the paper has 549 × 289 pixels; the line's 287 rows go from 0 to 500.
    const QImage paperi = Paperi();
    ASSERT_EQ(paperi.size(), QSize(553, 293));
    const int y = 2 + static_cast<int>(287 - 101 * 287.0 / 500);
    for (int x : {3, 276, 549})
        EXPECT_TRUE(Punainen(paperi, x, y - 1, y + 2)) << x;
    EXPECT_FALSE(Punainen(paperi, 276, 0, y - 3));

    // Months of nothing lie on the bottom edge, in sight.
    peli->ik.Käyrät.Eläimiä = {"0", "0"};
    Napsauta("Käyrät", "Command3");
    EXPECT_EQ(Teksti("Maximi"), "10 eläintä");
    EXPECT_TRUE(Punainen(Paperi(), 276, 289, 290));
    EXPECT_GT(Osa("Käyrät", "ala")->y(), Osa("Käyrät", "Taulu")->y() + 290); // not under the time axis
    EXPECT_TRUE(ui.viat.empty());
}

// The net table clears the scale and prints its rows, a loss in red; the gross table takes the
// title of its own.
TEST_F(KäyrätTesti, Tuotetaulukot)
{
    Avaa();
    peli->ik.Käyrät.Rahatila = {"15000"};
    Napsauta("Käyrät", "Command6");
    ASSERT_EQ(Teksti("Maximi"), "50000;-");

    peli->m.Palkka[Ammatti::Metsuri] = 1500;
    peli->m.Työläiset[Ammatti::Metsuri] = 1;
    Napsauta("Käyrät", "Command9");
    EXPECT_EQ(Teksti("Otsikko"), "Viime kk:n tuotteiden netto tulot");
    for (const char* nimi : {"Maximi", "Puoli", "Minimi"})
        EXPECT_EQ(Teksti(nimi), "") << nimi;
    EXPECT_GT(Punertavia(Paperi()), 10); // "Raakapuu : -1500"

    Napsauta("Käyrät", "Command8");
    EXPECT_EQ(Teksti("Otsikko"), "Viime kk:n tuotteiden brutto myynti");
    // The long title shows whole.
    auto* otsikko = Osa<QLabel>("Käyrät", "Otsikko");
    EXPECT_GE(otsikko->width(), otsikko->fontMetrics().horizontalAdvance(otsikko->text()));
    EXPECT_EQ(Punertavia(Paperi()), 0);
}

// Before a month end the box tells there is no report yet; after one it shows the picture.
// A click or any key takes it away.
TEST_F(KäyrätTesti, KuukaudenvaihteenKuva)
{
    Kayrat& k = Avaa();
    auto* kuva = Osa<Kuvalaatikko>("Käyrät", "KuukaudenvaihdeKuva");
    auto* ilmoitus = Osa<QLabel>("Käyrät", "Ilmoitusteksti");
    ASSERT_TRUE(kuva->isHidden());
    const std::size_t äänet = ui.äänet.size();

    Napsauta("Käyrät", "Command10");
    EXPECT_TRUE(kuva->isVisible());
    EXPECT_TRUE(ilmoitus->isVisible());
    EXPECT_EQ(ilmoitus->text(), "Kuukausiraportti ei saatavilla, ennen kuukaudenvaihdetta");
    EXPECT_EQ(ui.äänet.size(), äänet); // no sound
    QTest::mouseClick(ilmoitus, Qt::LeftButton);
    EXPECT_TRUE(kuva->isHidden());

    QPixmap raportti(359, 416);
    raportti.fill(QColor(0x20, 0x60, 0x20));
    k.AsetaKuukaudenvaihdeKuva(raportti);
    Napsauta("Käyrät", "Command10");
    EXPECT_TRUE(kuva->isVisible());
    EXPECT_FALSE(ilmoitus->isVisible());
    const QImage näkymä = kuva->grab().toImage();
    EXPECT_EQ(näkymä.pixelColor(400, 300), QColor(0x20, 0x60, 0x20));
    EXPECT_EQ(näkymä.pixelColor(5, 5), QColor(Qt::black));
    QTest::keyClick(kuva, Qt::Key_A);
    EXPECT_TRUE(kuva->isHidden());
    EXPECT_TRUE(k.isVisible());
}

// Each caption at every size the hover rules give it lies whole inside its button, clear of
// the edge and of the focus frame's dots four pixels in.
TEST_F(KäyrätTesti, KuvatekstitKokonaisinaJokaisessaKoossa)
{
    Kayrat& k = Avaa();
    for (KuvaNappi* nappi : k.findChildren<KuvaNappi*>()) {
        const bool sulje = nappi->objectName() == "Command2";
        for (const double koko : sulje ? std::vector<double>{10, 12} : std::vector<double>{8, 8.25, 9, 10}) {
            SCOPED_TRACE(nappi->text().toStdString() + " " + std::to_string(koko));
            nappi->AsetaKoko(koko);
            nappi->clearFocus(); // the focus frame's dots are no caption
            const QImage kuva = nappi->grab().toImage();
            QRect muste;
            for (int y = 2; y < kuva.height() - 2; ++y)
                for (int x = 2; x < kuva.width() - 2; ++x)
                    if (qGray(kuva.pixel(x, y)) < 150)
                        muste |= QRect(x, y, 1, 1);
            ASSERT_FALSE(muste.isEmpty());
            EXPECT_TRUE(nappi->rect().adjusted(5, 5, -5, -5).contains(muste))
                << muste.x() << "," << muste.y() << " " << muste.width() << "x" << muste.height() << " in "
                << nappi->width() << "x" << nappi->height();
        }
    }
}

TEST_F(KäyrätTesti, KorostusJaEsc)
{
    Kayrat& k = Avaa();
    k.HiiriNapilla(*Osa<KuvaNappi>("Käyrät", "Command6"));
    EXPECT_EQ(Koko("Command6"), 10);
    for (const char* nimi : {"Command1", "Command5", "Command10"})
        EXPECT_EQ(Koko(nimi), 8) << nimi;
    EXPECT_EQ(Koko("Command4"), 8.25);

    // The background brings the raised one down to 9; a lowering never raises the others.
    Liiku(Osa("Käyrät", "Pinta"), {20, 580});
    EXPECT_EQ(Koko("Command6"), 9);
    EXPECT_EQ(Koko("Command1"), 8);
    EXPECT_EQ(Koko("Command4"), 8.25);
    EXPECT_EQ(Koko("Command2"), 10);

    k.HiiriNapilla(*Osa<KuvaNappi>("Käyrät", "Command2"));
    EXPECT_EQ(Koko("Command2"), 12);

    // Esc on "Kuukauden vaihde" does nothing; on "Tuotteiden netto" it leaves like "Sulje".
    auto* vaihde = Osa<KuvaNappi>("Käyrät", "Command10");
    vaihde->setFocus();
    QTest::keyClick(vaihde, Qt::Key_Escape);
    EXPECT_TRUE(k.isVisible());
    auto* netto = Osa<KuvaNappi>("Käyrät", "Command9");
    netto->setFocus();
    QTest::keyClick(netto, Qt::Key_Escape);
    EXPECT_TRUE(k.isHidden());
    EXPECT_EQ(ui.äänet.back(), "klik");
}

} // namespace
} // namespace torpi::testi
