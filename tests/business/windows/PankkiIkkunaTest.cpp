// The bank window as a player uses it: a loan, a deposit, the insurance sheet, the market
// printout and the keys.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest/QTest>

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
        // The text fills the box's width, where the bar stood.
        EXPECT_EQ(info->viewport()->width(), info->contentsRect().width());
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
    EXPECT_TRUE(tui.viat.empty());
}

} // namespace
} // namespace torpi::testi
