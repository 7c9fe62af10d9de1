// "Seuraava päivä", its menu, and the month's report on the main window.
#include <QMouseEvent>

#include "platform/Aineistot.h"
#include "platform/qt/Kuvat.h"
#include "shell/windows/Fokusmerkki.h"
#include "shell/windows/Odottaminen.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/Raportti.h"
#include "shell/windows/SiirtymaIkkuna.h"
#include "game/windows/TorpiKuori.h"
#include "status/windows/Kayrat.h"

namespace torpi::testi {
namespace {

struct TorpiPäiväTesti : TorpiKuori {
    // The day button's runs are what these tests watch: no random event may stop them.
    TorpiPäiväTesti() { rnd.aina = 0.5; }

    void Valitse(const char* rivi)
    {
        QTest::mouseClick(Nappi("Command4"), Qt::RightButton);
        ASSERT_TRUE(Valikko()->isVisible());
        const auto osumat = Valikko()->findItems(QString::fromUtf8(rivi), Qt::MatchExactly);
        ASSERT_EQ(osumat.size(), 1);
        QTest::mouseClick(Valikko()->viewport(), Qt::LeftButton, {},
                          Valikko()->visualItemRect(osumat.front()).center());
    }
};

TEST_F(TorpiPäiväTesti, AskelSiirtääPäivääJaOtsikotNäkyvät)
{
    UusiPeli();
    QTest::keyClick(Nappi("Command4"), Qt::Key_Space);
    EXPECT_EQ(Päivämäärä(), "2.6.1980");
    QTest::keyClick(Nappi("Command4"), Qt::Key_Return);
    EXPECT_EQ(Päivämäärä(), "3.6.1980");
    QTest::mousePress(Nappi("Command4"), Qt::LeftButton); // on the press, not on release
    EXPECT_EQ(Päivämäärä(), "4.6.1980");
    QTest::mouseRelease(Nappi("Command4"), Qt::LeftButton);
    EXPECT_EQ(Päivämäärä(), "4.6.1980");
    EXPECT_TRUE(Lista()->isHidden());

    // A full store is told in the day's headlines.
    peli->m.TuoteVarasto[Tuote::Maito] = peli->m.VarastonKoko;
    QTest::keyClick(Nappi("Command4"), Qt::Key_Space);
    EXPECT_EQ(Päivämäärä(), "5.6.1980");
    ASSERT_TRUE(Lista()->isVisible());
    ASSERT_GE(Lista()->count(), 1);
    EXPECT_EQ(Lista()->item(Lista()->count() - 1)->text(), "Varastosi on täynnä! Myy tuotteitasi.");
    EXPECT_EQ(Lista()->currentRow(), Lista()->count() - 1);
    EXPECT_EQ(Osa("Torpi", "Mittari2")->height(), 80); // the store gauge reads full

    // The next day starts with the list hidden again.
    peli->m.TuoteVarasto[Tuote::Maito] = 0;
    QTest::keyClick(Nappi("Command4"), Qt::Key_Space);
    EXPECT_TRUE(Lista()->isHidden());
}

// The month's headlines build up in the list; the newest one is always in sight, not only
// selected below the visible rows.
TEST_F(TorpiPäiväTesti, UusinOtsikkoNäkyy)
{
    UusiPeli();
    peli->m.TuoteVarasto[Tuote::Maito] = peli->m.VarastonKoko;
    for (int päivä = 0; päivä < 8; ++päivä) {
        SCOPED_TRACE(päivä);
        QTest::keyClick(Nappi("Command4"), Qt::Key_Space);
        ASSERT_TRUE(Lista()->isVisible());
        QListWidgetItem* uusin = Lista()->item(Lista()->count() - 1);
        EXPECT_TRUE(Lista()->viewport()->rect().contains(Lista()->visualItemRect(uusin)));
    }
    EXPECT_GT(Lista()->count(), 5); // more than the list has room for
}

TEST_F(TorpiPäiväTesti, ValikkoKulutaViikkoJaPeruuta)
{
    UusiPeli();
    QListWidget* valikko = Valikko();
    const QRect nappi = Nappi("Command4")->geometry();
    // As wide as the button, whole on the screen, its bottom on the button's bottom.
    EXPECT_EQ(valikko->width(), nappi.width());
    EXPECT_EQ(valikko->x(), nappi.x());
    EXPECT_EQ(valikko->geometry().bottom(), nappi.bottom());
    EXPECT_GE(valikko->height(), 3 * valikko->sizeHintForRow(0));
    EXPECT_TRUE(Osa("Torpi", "Pinta")->rect().contains(valikko->geometry()));
    EXPECT_EQ(valikko->item(0)->text(), "Kuluta viikko");
    EXPECT_EQ(valikko->item(2)->text(), "Peruuta");

    Valitse("Peruuta");
    EXPECT_TRUE(valikko->isHidden());
    EXPECT_EQ(Päivämäärä(), "1.6.1980");

    Valitse("Kuluta viikko");
    EXPECT_TRUE(valikko->isHidden());
    EXPECT_EQ(Päivämäärä(), "9.6.1980");

    // Enter on the menu runs the chosen entry; Esc there asks nothing.
    QTest::mouseClick(Nappi("Command4"), Qt::RightButton);
    valikko->setCurrentRow(2);
    QTest::keyClick(valikko, Qt::Key_Escape);
    EXPECT_FALSE(Näkyy("Message"));
    EXPECT_TRUE(valikko->isVisible());
    QTest::keyClick(valikko, Qt::Key_Return);
    EXPECT_TRUE(valikko->isHidden());
    EXPECT_EQ(Päivämäärä(), "9.6.1980");
}

TEST_F(TorpiPäiväTesti, IlmanRehuaValikkoKieltäytyy)
{
    UusiPeli();
    peli->m.TuoteVarasto[Tuote::Rehu] = 0.5f;
    auto askel = Kun([&] { return Näkyy("Message"); },
                     [&] {
                         EXPECT_EQ(peli->m.ViestiTeksti.rfind("Et voi kuluttaa päiviä", 0), 0u);
                         Napsauta("Message", "sulje");
                     });
    Valitse("Kuluta kuukausi");
    EXPECT_EQ(Päivämäärä(), "1.6.1980");
    EXPECT_TRUE(Valikko()->isHidden());
}

// A month of days from 1 June stops at the month end's report on 1 July; the main window waits
// under it until "Sulje raportti", and the finished report's picture is kept.
TEST_F(TorpiPäiväTesti, KuukausiPysähtyyRaporttiin)
{
    UusiPeli();
    Valitse("Kuluta kuukausi");
    EXPECT_EQ(Päivämäärä(), "1.7.1980");
    ASSERT_TRUE(Näkyy("Raportti"));
    EXPECT_FALSE(torpi().isEnabled());

    auto& raportti = static_cast<Raportti&>(*pohja.Etsi("Raportti"));
    EXPECT_EQ(peli->m.Liikevaihto, 0) << "the month end took the turnover with its report";
    EXPECT_EQ(raportti.Otsikko(), "Testaaja - Kuukausiraportti : 30.6.1980");
    ASSERT_FALSE(raportti.Painetut().empty());
    EXPECT_EQ(raportti.Painetut().front().teksti, "Kuukauden tapahtumat :");
    EXPECT_TRUE(raportti.Painetut().back().teksti.startsWith("Netto liikevaihto :"));

    const QPixmap& kuva = pohja.Ikkuna<Kayrat>().KuukaudenvaihdeKuva();
    ASSERT_FALSE(kuva.isNull());
    EXPECT_EQ(kuva.size(), raportti.size());
    EXPECT_EQ(kuva.toImage(), Fokusmerkki::IlmanMerkkiä(raportti).toImage());

    // The sheet's button has the focus: the key that ran the days closes it and steps no day
    // itself; the next press steps one.
    Paina(Qt::Key_Space);
    EXPECT_FALSE(Näkyy("Raportti"));
    EXPECT_EQ(Päivämäärä(), "1.7.1980");
    EXPECT_TRUE(torpi().isEnabled());
    Paina(Qt::Key_Space);
    EXPECT_EQ(Päivämäärä(), "2.7.1980");
}

// The month's report lies below the main window's money and, with an accountant, turnover
// readouts, so the player reads its figures against them.
TEST_F(TorpiPäiväTesti, RaporttiEiPeitäRahaaEikäLiikevaihtoa)
{
    UusiPeli();
    peli->m.Työläiset[Ammatti::Kirjanpitäjä] = 1;
    Valitse("Kuluta kuukausi");
    ASSERT_TRUE(Näkyy("Raportti"));
    const QRect raportti = pohja.Etsi("Raportti")->geometry();
    for (const char* nimi : {"Label1", "Rahaz", "liikevaihtozz", "liikevaihtoz"}) {
        QWidget* w = Osa("Torpi", nimi);
        ASSERT_TRUE(w->isVisible()) << nimi;
        const QRect paikka(w->mapTo(&pohja, QPoint(0, 0)), w->size());
        EXPECT_FALSE(paikka.intersects(raportti)) << nimi;
    }
    // Still across the middle of the screen (its edges in the gaps of the buttons below), and
    // whole on it.
    EXPECT_NEAR(raportti.center().x(), Pohja::Leveys / 2, 8);
    EXPECT_LE(raportti.bottom(), Pohja::Korkeus - 1);
}

// Over the main window's lower row the report covers whole buttons or none: no caption is
// left cut at its edge.
TEST_F(TorpiPäiväTesti, RaporttiEiLeikkaaNappeja)
{
    UusiPeli("Normaali", false); // every button open
    Valitse("Kuluta kuukausi");
    ASSERT_TRUE(Näkyy("Raportti"));
    const QRect raportti = pohja.Etsi("Raportti")->geometry();
    int peitetyt = 0;
    for (KuvaNappi* nappi : torpi().findChildren<KuvaNappi*>()) {
        if (!nappi->isVisible())
            continue;
        const QRect paikka(nappi->mapTo(&pohja, QPoint(0, 0)), nappi->size());
        EXPECT_TRUE(!paikka.intersects(raportti) || raportti.contains(paikka)) << nappi->objectName().toStdString();
        peitetyt += raportti.contains(paikka);
    }
    EXPECT_EQ(peitetyt, 3); // "Tuotteet", "Maa-alueet", "Pankkiasiat"
}

// The notebook is ruled at the report's pitch: every printed line of a month's report lies
// between two rules and right of the red margin, the total's underline too.
TEST_F(TorpiPäiväTesti, RaportinRivitViivojenVälissä)
{
    using namespace aineistot;
    UusiPeli();
    Valitse("Kuluta kuukausi");
    ASSERT_TRUE(Näkyy("Raportti"));
    auto& raportti = static_cast<Raportti&>(*pohja.Etsi("Raportti"));
    // The notebook as the start of a game puts it on the report.
    raportti.AsetaTaustakuva(LataaKuva(peli->kansio, "\\Kuvat\\Vihko.gif"));
    ASSERT_GE(raportti.Painetut().size(), 6u);
    const QImage kuva = raportti.Pinta()->grab().toImage();
    const int ala = Osa("Raportti", "Command1")->y();
    // Ink is the core of a black or red letter; paper, rules, margin and holes are all lighter.
    const auto muste = [&](int x, int y) {
        const QColor c = kuva.pixelColor(x, y);
        return std::min({c.red(), c.green(), c.blue()}) < 110;
    };
    for (int y = VihkonEnsimmäinenViiva; y < ala; y += VihkonRivi) {
        SCOPED_TRACE(y);
        const QColor viiva = kuva.pixelColor(kuva.width() - 3, y);
        EXPECT_GT(viiva.blue(), viiva.red() + 30); // the picture is ruled where the lines expect it
        for (int x = VihkonMarginaali + 1; x < kuva.width(); ++x)
            ASSERT_FALSE(muste(x, y)) << x;
    }
    for (int y = 0; y < ala; ++y)
        for (int x = 0; x < VihkonTekstinAlku; ++x)
            ASSERT_FALSE(muste(x, y)) << x << ", " << y;
    // Each line's letters are printed right of the margin; the total lines are indented further.
    for (const Raportti::Painettu& rivi : raportti.Painetut())
        EXPECT_GE(rivi.kohta.x(), VihkonTekstinAlku) << rivi.teksti.toStdString();
}

// Space and Enter step a day wherever the player has been: after a run of days from the menu
// and after a window of a main-window button has returned.
TEST_F(TorpiPäiväTesti, VälilyöntiJaEnterAskeltavatValikonJaIkkunanJälkeen)
{
    UusiPeli();
    Valitse("Kuluta viikko");
    EXPECT_EQ(Päivämäärä(), "9.6.1980");
    Paina(Qt::Key_Space);
    EXPECT_EQ(Päivämäärä(), "10.6.1980");
    Valitse("Peruuta");
    Paina(Qt::Key_Return);
    EXPECT_EQ(Päivämäärä(), "11.6.1980");

    int päivä = 11;
    for (const char* nappi : {"Command3", "Stat", "Command1"}) {
        SCOPED_TRACE(nappi);
        QTest::mouseClick(Nappi(nappi), Qt::LeftButton); // the click gives the button the focus
        ASSERT_FALSE(Näkyy("Torpi"));
        auto* ikkuna = qobject_cast<SiirtymaIkkuna*>(pohja.Aktiivinen());
        ASSERT_NE(ikkuna, nullptr);
        PalaaPääikkunaan(*ikkuna);
        ASSERT_TRUE(Näkyy("Torpi"));
        Paina(Qt::Key_Enter);
        EXPECT_EQ(Päivämäärä(), std::to_string(++päivä) + ".6.1980");
    }
}

// A window whose own return steps leave the focus on one of its controls: the main window
// takes it back once it is the active window again, whatever the order of the steps.
class Karkaava : public SiirtymaIkkuna {
public:
    explicit Karkaava(Pohja& pohja)
        : SiirtymaIkkuna(pohja, "Karkaava", 6000, 4000), nappi_(Luo<KuvaNappi>("Command1", 0, 0, 1500, 495, "X"))
    {
    }
    void PaluunJälkeen() override { nappi_->setFocus(); }

private:
    KuvaNappi* nappi_;
};

TEST_F(TorpiPäiväTesti, FokusPalaaVaikkaIkkunaVieSen)
{
    UusiPeli();
    auto& karkaava = *new Karkaava(pohja);
    AvaaPääikkunasta(torpi(), karkaava, "Testi.");
    PalaaPääikkunaan(karkaava);
    Paina(Qt::Key_Space);
    EXPECT_EQ(Päivämäärä(), "2.6.1980");

    // Anything that later hands the focus to a window off the screen hands it back.
    Osa("Karkaava", "Command1")->setFocus();
    Paina(Qt::Key_Space);
    EXPECT_EQ(Päivämäärä(), "3.6.1980");
}

} // namespace
} // namespace torpi::testi
