// The bank window as a player uses it: a loan, a deposit, the insurance sheet, the market
// printout and the keys.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest/QTest>

#include <algorithm>

#include "business/windows/Pankki.h"
#include "business/windows/PankkiKuori.h"
#include "platform/Aineistot.h"
#include "shell/windows/Raportti.h"

namespace torpi::testi {
namespace {

struct PankkiTesti : PankkiKuori {
    bool Näkyvä(const char* nimi) const
    {
        QWidget* w = Osa("Pankki", nimi);
        return w && w->isVisibleTo(pohja.Etsi("Pankki"));
    }
    void Kirjoita(const char* summa)
    {
        auto* laatikko = Osa<QLineEdit>("Pankki", "Summa");
        laatikko->selectAll();
        QTest::keyClicks(laatikko, QString::fromUtf8(summa));
    }
};

TEST_F(PankkiTesti, BorrowThenDepositThroughTheSheet)
{
    Avaa<Pankki>();
    ASSERT_TRUE(Näkyy("Pankki"));
    EXPECT_FALSE(Näkyvä("Lappu"));
    Napsauta("Pankki", "Command2");
    ASSERT_TRUE(Näkyvä("Lappu"));
    EXPECT_EQ(Teksti("Pankki", "otsikko"), "Ota lainaa");
    EXPECT_EQ(Teksti("Pankki", "aika"), "6 kk");
    EXPECT_EQ(Teksti("Pankki", "prossa"), "4");
    Napsauta("Pankki", "Command10");
    Napsauta("Pankki", "Command10");
    Napsauta("Pankki", "Command10");
    EXPECT_EQ(Teksti("Pankki", "aika"), "2 vuotta");
    EXPECT_EQ(Teksti("Pankki", "prossa"), "6");

    std::string viesti;
    Kirjoita("7000");
    auto askel = SuljeViesti(viesti);
    Napsauta("Pankki", "Command8");
    EXPECT_EQ(viesti, "Pankki ei suostu lainaamaan sinulle noin paljoa, miten olisi 6600 ?");
    EXPECT_EQ(Osa<QLineEdit>("Pankki", "Summa")->text(), "6600");
    Napsauta("Pankki", "Command8");
    EXPECT_EQ(peli->m.Laina, 6600);
    EXPECT_EQ(peli->m.Maksuaika, 24);
    EXPECT_EQ(Teksti("Pankki", "lainaz"), "6600");
    EXPECT_EQ(Teksti("Pankki", "Maksuaikaz"), "24");
    EXPECT_FALSE(Osa("Pankki", "Command8")->isEnabled());
    EXPECT_EQ(Osa<QPlainTextEdit>("Pankki", "info")->toPlainText(), "Pankki lainasi sinulle juuri 6600 rahaa.");

    Napsauta("Pankki", "Command4");
    EXPECT_EQ(Teksti("Pankki", "otsikko"), "Talleta rahaa");
    EXPECT_FALSE(Näkyvä("aika")) << "no term for a deposit";
    EXPECT_TRUE(Osa("Pankki", "Command8")->isEnabled());
    EXPECT_EQ(Osa<QLineEdit>("Pankki", "Summa")->text(), "5800");
    Napsauta("Pankki", "Command8");
    EXPECT_EQ(peli->m.Tili, 5800);
    EXPECT_EQ(Teksti("Pankki", "tiliz"), "5800");
    Napsauta("Pankki", "Command5");
    EXPECT_EQ(peli->m.Tili, 0);
    EXPECT_EQ(peli->m.Raha, 11600);
    EXPECT_TRUE(tui.viat.empty());
}

// The edge of the cash: all of it may go to the account, a mark more is refused with the
// sheet set back to what there is.
TEST_F(PankkiTesti, DepositAllTheCashButNoMore)
{
    Avaa<Pankki>();
    Napsauta("Pankki", "Command4");
    ASSERT_TRUE(Näkyvä("Lappu"));
    ASSERT_EQ(Teksti("Pankki", "otsikko"), "Talleta rahaa");

    std::string viesti;
    Kirjoita("5001");
    {
        auto askel = SuljeViesti(viesti);
        Napsauta("Pankki", "Command8");
    }
    EXPECT_EQ(viesti, "Ei sinulla ole noin paljoa rahaa!");
    EXPECT_EQ(Osa<QLineEdit>("Pankki", "Summa")->text(), "5000");
    EXPECT_EQ(peli->m.Raha, 5000);
    EXPECT_EQ(peli->m.Tili, 0);

    Kirjoita("5000");
    Napsauta("Pankki", "Command8");
    EXPECT_EQ(peli->m.Raha, 0);
    EXPECT_EQ(peli->m.Tili, 5000);
    EXPECT_EQ(Teksti("Pankki", "tiliz"), "5000");
    EXPECT_EQ(Osa<QPlainTextEdit>("Pankki", "info")->toPlainText(), "Talletit tilillesi juuri 5000 rahaa.");
    EXPECT_TRUE(tui.viat.empty());
}

// The sheet's text box shows a scroll bar only for a text it cannot hold: its short texts
// stand in a plain box.
TEST_F(PankkiTesti, TheSheetsTextShowsNoEmptyScrollBar)
{
    Avaa<Pankki>();
    for (const char* nappi : {"Command2", "Command4"}) {
        SCOPED_TRACE(nappi);
        Napsauta("Pankki", nappi);
        ASSERT_TRUE(Näkyvä("Lappu"));
        auto* info = Osa<QPlainTextEdit>("Pankki", "info");
        ASSERT_FALSE(info->toPlainText().isEmpty());
        EXPECT_FALSE(info->verticalScrollBar()->isVisible());
        // The text fills the box's width, where the bar stood: as far from its right edge as
        // from its left.
        const QRect teksti = info->viewport()->geometry();
        EXPECT_EQ(info->width() - 1 - teksti.right(), teksti.left());
    }
    auto* info = Osa<QPlainTextEdit>("Pankki", "info");
    info->setPlainText(QString("Rivi\n").repeated(20));
    QCoreApplication::processEvents();
    EXPECT_TRUE(info->verticalScrollBar()->isVisible());
}

// The insurance sheet's controls stand right of its notebook's red margin.
TEST_F(PankkiTesti, TheInsuranceSheetStandsRightOfItsMargin)
{
    Avaa<Pankki>();
    Napsauta("Pankki", "vaku");
    ASSERT_TRUE(Näkyvä("VakuLappu"));
    QWidget* lappu = Osa("Pankki", "VakuLappu");
    const double marginaali = double(aineistot::VihkonMarginaali) * lappu->width() / aineistot::VihkonLeveys;
    for (QWidget* w : lappu->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(lappu))
            EXPECT_GT(w->x(), marginaali + 2) << w->objectName().toStdString();
}

// The insurance sheet is a page of the report's notebook, written as the report is: no rule
// crosses a text, a box or the help under them, the picture is ruled where the texts expect
// it, and the page ends in edges of its own at its right and its bottom.
TEST_F(PankkiTesti, TheInsuranceSheetsTextsStandBetweenItsRules)
{
    using namespace aineistot;
    Avaa<Pankki>();
    Napsauta("Pankki", "vaku");
    ASSERT_TRUE(Näkyvä("VakuLappu"));
    Napsauta("Pankki", "VakuutusPalo"); // a box with its tick
    QTest::mouseMove(Osa("Pankki", "VakuutusEläin"));
    ASSERT_FALSE(Teksti("Pankki", "Vakuinfo").isEmpty());
    Osa("Pankki", "Command11")->setFocus(); // the focus mark crosses the rules where it lies
    QWidget* lappu = Osa("Pankki", "VakuLappu");
    ASSERT_EQ(lappu->height(), VihkonKorkeus);
    const QImage kuva = lappu->grab().toImage();
    const QRect sulje = Osa("Pankki", "Command11")->geometry();
    const int marginaali = VihkonMarginaali * lappu->width() / VihkonLeveys;
    // Ink is the core of a letter or a box's edge; paper, rules, margin and holes are lighter.
    const auto muste = [&](int x, int y) {
        const QColor c = kuva.pixelColor(x, y);
        return std::min({c.red(), c.green(), c.blue()}) < 110;
    };
    int viivoja = 0;
    for (int y = VihkonEnsimmäinenViiva; y < lappu->height() - 2; y += VihkonRivi, ++viivoja) {
        SCOPED_TRACE(y);
        const QColor viiva = kuva.pixelColor(kuva.width() - 5, y);
        EXPECT_GT(viiva.blue(), viiva.red() + 30);
        for (int x = marginaali + 2; x < kuva.width() - 2; ++x)
            if (!sulje.contains(x, y))
                ASSERT_FALSE(muste(x, y)) << x;
    }
    EXPECT_EQ(viivoja, (VihkonKorkeus - VihkonEnsimmäinenViiva - 3) / VihkonRivi + 1);
    // The texts the rules were held against were all on the page.
    for (const char* nimi : {"Label3", "Label4", "VakuutusPalo", "VakuTarvike", "Vakuinfo", "Label5"}) {
        QWidget* w = Osa("Pankki", nimi);
        ASSERT_NE(w, nullptr) << nimi;
        EXPECT_TRUE(w->isVisible()) << nimi;
    }
    // The edges: darker than the paper along the whole right side and bottom.
    for (int y = 0; y < kuva.height(); y += 7)
        EXPECT_LT(kuva.pixelColor(kuva.width() - 1, y).lightness(), 150) << y;
    for (int x = 0; x < kuva.width(); x += 7)
        EXPECT_LT(kuva.pixelColor(x, kuva.height() - 1).lightness(), 150) << x;
}

TEST_F(PankkiTesti, InsuranceBoxesPriceAndTotal)
{
    peli->m.NavetanKoko = 6;
    peli->m.Raha = 10000;
    peli->m.PeltoHa = 0;
    Avaa<Pankki>();
    Napsauta("Pankki", "vaku");
    ASSERT_TRUE(Näkyvä("VakuLappu"));
    EXPECT_EQ(Teksti("Pankki", "VakuPalo"), "33");
    EXPECT_EQ(Teksti("Pankki", "VakuTyö"), "100");
    EXPECT_EQ(Teksti("Pankki", "Vakusummaz"), "0");
    Napsauta("Pankki", "VakuutusPalo");
    Napsauta("Pankki", "VakuutusTyö");
    EXPECT_EQ(peli->ik.Pankki.VakuutusPalo, 1);
    EXPECT_EQ(peli->ik.Pankki.VakuutusTyö, 1);
    EXPECT_EQ(Teksti("Pankki", "Vakusummaz"), "133");
    EXPECT_EQ(peli->m.Vakuutusmaksut, 133);

    QTest::mouseMove(Osa("Pankki", "VakuutusEläin"));
    EXPECT_TRUE(Teksti("Pankki", "Vakuinfo").startsWith("Tämä vakuutus korvaa eläinten"));

    // The loan sheet and the insurance sheet never show together; Esc hides both, then closes.
    Napsauta("Pankki", "Command2");
    EXPECT_FALSE(Näkyvä("VakuLappu"));
    EXPECT_TRUE(Näkyvä("Lappu"));
    QTest::keyClick(Osa("Pankki", "Summa"), Qt::Key_Escape);
    EXPECT_TRUE(Näkyy("Pankki"));
    EXPECT_FALSE(Näkyvä("Lappu"));
    QTest::keyClick(Osa("Pankki", "Command2"), Qt::Key_Escape);
    EXPECT_FALSE(Näkyy("Pankki"));
    EXPECT_TRUE(tui.viat.empty());
}

TEST_F(PankkiTesti, TheMarketPrintoutReturnsToTheBank)
{
    peli->m.TuoteKurssi[Tuote::Maito] = 19 * 7;
    Avaa<Pankki>();
    Napsauta("Pankki", "Command6");
    ASSERT_TRUE(Näkyy("Raportti"));
    EXPECT_FALSE(pohja.Etsi("Pankki")->isEnabled());
    Napsauta("Raportti", "Command1");
    EXPECT_FALSE(Näkyy("Raportti"));
    EXPECT_TRUE(Näkyy("Pankki"));
    EXPECT_TRUE(pohja.Etsi("Pankki")->isEnabled());

    // The return is used once: the next month's report goes back to the main window, in use.
    Paina(Qt::Key_Escape);
    ASSERT_FALSE(Näkyy("Pankki"));
    ASSERT_TRUE(Näkyy("Torpi"));
    tui.Raportti("Testaaja - Kuukausiraportti : 1.7.1980", {{"Tulot :", 0, 5}});
    ASSERT_TRUE(Näkyy("Raportti"));
    Napsauta("Raportti", "Command1");
    EXPECT_FALSE(Näkyy("Raportti"));
    EXPECT_FALSE(Näkyy("Pankki")) << "the month's report brought the bank back";
    EXPECT_TRUE(Näkyy("Torpi"));
    EXPECT_TRUE(pohja.Etsi("Torpi")->isEnabled());
    EXPECT_EQ(pohja.focusWidget(), Osa("Torpi", "Command4"));
    EXPECT_TRUE(tui.viat.empty());
}

} // namespace
} // namespace torpi::testi
