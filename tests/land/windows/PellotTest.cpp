// The land window as a player uses it: trading land, the lumberjack panel, and a sowing from
// its plan to its harvest.
#include <QCheckBox>
#include <QKeyEvent>
#include <QListWidget>

#include "core/Luvut.h"
#include "daycycle/Kuukausilaskelma.h"

#include "land/Kylvosuunnitelma.h"
#include "land/Maakauppa.h"
#include "land/windows/Kylvo.h"
#include "land/windows/MaaKuori.h"
#include "land/windows/Nosto.h"
#include "land/windows/Pellot.h"
#include "shell/windows/Tulostealue.h"

namespace torpi::testi {
namespace {

// Fixture for the land window tests. Each test starts a new game with 200000 in cash, so purchases
// and sowings are never refused for money. Every expected cash figure below is an offset from that
// 200000.
struct PellotTesti : MaaKuori {
    void SetUp() override
    {
        UusiPeli();
        peli->m.Raha = 200000;
    }
    // Returns false both when no widget of that name is found and when the widget or a parent
    // panel is hidden. It does not depend on whether the window itself is on screen, because
    // isVisibleTo judges against the window.
    bool Näkyvä(const char* ikkuna, const char* nimi) const
    {
        QWidget* w = Osa(ikkuna, nimi);
        return w && w->isVisibleTo(pohja.Etsi(QString::fromUtf8(ikkuna)));
    }
};

TEST_F(PellotTesti, FieldsAreBoughtAndPastureUnderAStableIsKept)
{
    Muuttujat& m = peli->m;
    // The field area is read before the purchase, so the check below measures only the 10 hectares
    // bought.
    const Single pelto = m.PeltoHa;
    Avaa<Pellot>();
    EXPECT_TRUE(Näkyy("Pellot"));
    EXPECT_EQ(Teksti("Pellot", "otsikko"), "Maa-alueet");
    // The trade panel stays hidden until a land kind's picture is clicked.
    EXPECT_FALSE(Näkyvä("Pellot", "akkuna"));

    Napsauta("Pellot", "Image2");
    ASSERT_TRUE(Näkyvä("Pellot", "akkuna"));
    EXPECT_EQ(Teksti("Pellot", "otsikko2"), "Pelto");
    // The expected price comes from the same rule function, applied to the same state, rather than
    // from a fixed number.
    const Long hinta = MaanHinta(m, Maalaji::Pelto);
    EXPECT_EQ(Teksti("Pellot", "Hinta").toStdString(), std::to_string(hinta));
    Napsauta("Pellot", "plus");
    Napsauta("Pellot", "plus");
    Napsauta("Pellot", "plus");
    // Three clicks on plus leave the quantity at 100, which shows the stepper stops there. One
    // minus then brings it back to 10.
    EXPECT_EQ(Teksti("Pellot", "Määrä"), "100");
    Napsauta("Pellot", "miinus");
    EXPECT_EQ(Teksti("Pellot", "Määrä"), "10");
    // The total is the unit price times the current quantity of 10.
    EXPECT_EQ(Teksti("Pellot", "Yhteensä").toStdString(), std::to_string(hinta * 10));

    // Command7 buys the quantity shown. The area grows by 10, and the cash drops by 10 times the
    // price.
    Napsauta("Pellot", "Command7");
    EXPECT_EQ(m.PeltoHa, pelto + 10);
    EXPECT_EQ(m.Raha, 200000 - 10 * hinta);
    EXPECT_EQ(Teksti("Pellot", "Peltoz").toStdString(), torpi::Teksti(m.PeltoHa));
    EXPECT_EQ(Teksti("Pellot", "Maavero").toStdString(), torpi::Teksti(Maavero(m, Maalaji::Pelto)));
    EXPECT_FALSE(Näkyvä("Pellot", "Image4")); // nothing in play offers the sowing
    EXPECT_FALSE(Näkyvä("Pellot", "Image5"));

    // One hectare of pasture under a stable. Selling it is refused with LaidunTalliTeksti, and the
    // pasture stays at 1.
    m.LaidunmaaHa = 1;
    m.RakennusKoko[LaitosKohta(Rakennuslaji::Hevostalli)] = 1;
    Napsauta("Pellot", "Image6");
    Napsauta("Pellot", "miinus");
    std::string viesti;
    // SuljeViesti routes the message raised by the sale into viesti, which the check below reads.
    auto askel = SuljeViesti(viesti);
    Napsauta("Pellot", "Command8");
    EXPECT_EQ(viesti, LaidunTalliTeksti);
    EXPECT_EQ(m.LaidunmaaHa, 1);
    // A run through the window must leave the fake interface's viat list empty.
    EXPECT_TRUE(tui.viat.empty());
}

TEST_F(PellotTesti, TheLumberjackPanelSwapsTasksAndEscClosesPanelsThenTheWindow)
{
    Muuttujat& m = peli->m;
    // A saw and one lumberjack make the lumberjack picture visible, which the next assertion
    // relies on.
    m.RakennusKoko[LaitosKohta(Rakennuslaji::Saha)] = 1;
    m.Työläiset[Ammatti::Metsuri] = 1;
    Avaa<Pellot>();
    ASSERT_TRUE(Näkyvä("Pellot", "MetsuriKuva"));
    Napsauta("Pellot", "MetsuriKuva");
    ASSERT_TRUE(Näkyvä("Pellot", "MetsuriValikko"));

    auto* lista = Osa<QListWidget>("Pellot", "Metsuri_Prioriteetti");
    // The panel lists exactly four tasks. Clicking row 0 and then row 3 swaps them: the task that
    // was last comes first and the first goes last.
    ASSERT_EQ(lista->count(), 4);
    for (int rivi : {0, 3}) {
        const QRect alue = lista->visualItemRect(lista->item(rivi));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, alue.center());
    }
    // The game state's task order follows the swap, not only the list widget's text.
    EXPECT_EQ(peli->ik.Pellot.Metsuri_Prioriteetti,
              (std::vector<String>{"Hakkuun raivaus", "Puiden istutus", "Istutusten hoito", "Puunhakkuu"}));
    EXPECT_EQ(lista->item(0)->text(), "Hakkuun raivaus");

    Napsauta("Pellot", "Metsitä");
    EXPECT_EQ(peli->ik.Pellot.Metsitä, 1);

    // The first Esc closes only the open panel. The second Esc closes the land window and returns
    // to the main window.
    QTest::keyClick(Osa("Pellot", "Command1"), Qt::Key_Escape);
    EXPECT_FALSE(Näkyvä("Pellot", "MetsuriValikko"));
    EXPECT_TRUE(Näkyy("Pellot"));
    QTest::keyClick(Osa("Pellot", "Command1"), Qt::Key_Escape);
    EXPECT_FALSE(Näkyy("Pellot"));
    EXPECT_TRUE(Näkyy("Torpi"));
}

TEST_F(PellotTesti, ASowingFromItsPlanToItsHarvest)
{
    Muuttujat& m = peli->m;
    // Ten hectares in summer. The picture is then forced visible, because play never shows it.
    m.PeltoHa = 10;
    m.Vuodenaika = "Kesä";
    Avaa<Pellot>();
    Osa("Pellot", "Image4")->show(); // nothing in play shows it
    Napsauta("Pellot", "Image4");
    ASSERT_TRUE(Näkyy("Kylvö"));
    EXPECT_FALSE(Näkyy("Pellot"));
    // Before any plan, all 10 hectares count as unsown.
    EXPECT_EQ(Teksti("Kylvö", "eikylvetä"), "10");

    Napsauta("Kylvö", "Picture3");
    ASSERT_TRUE(Näkyvä("Kylvö", "akkuna"));
    EXPECT_EQ(Teksti("Kylvö", "otsikko"), "Rypsi");
    Napsauta("Kylvö", "plus");
    Napsauta("Kylvö", "plus");
    EXPECT_EQ(Teksti("Kylvö", "Määrä"), "2");
    // Command3 adds the 2 hectares of rapeseed to the plan. The sown and unsown figures move from
    // 0/10 to 2/8.
    Napsauta("Kylvö", "Command3");
    EXPECT_EQ(Teksti("Kylvö", "rypsiäz"), "2");
    EXPECT_EQ(Teksti("Kylvö", "kylvetään"), "2");
    EXPECT_EQ(Teksti("Kylvö", "eikylvetä"), "8");
    const QString arvio = Osa<Tulostealue>("Kylvö", "Kustannukset")->Teksti();
    EXPECT_TRUE(arvio.startsWith("Siemeniin : 349")) << arvio.toStdString();
    EXPECT_TRUE(arvio.endsWith("Kokonais kustannus : 2549")) << arvio.toStdString();

    // Command2 confirms the plan. It charges the estimate's 2549, records 2 sown hectares, closes
    // the sowing window, and swaps the sowing picture for the harvest picture.
    Napsauta("Kylvö", "Command2");
    EXPECT_FALSE(Näkyy("Kylvö"));
    ASSERT_TRUE(Näkyy("Pellot"));
    EXPECT_EQ(m.Raha, 200000 - 2549);
    EXPECT_EQ(m.KylvettyAla, 2);
    EXPECT_FALSE(Näkyvä("Pellot", "Image4"));
    ASSERT_TRUE(Näkyvä("Pellot", "Image5"));

    Napsauta("Pellot", "Image5");
    ASSERT_TRUE(Näkyy("Nosto"));
    EXPECT_EQ(Teksti("Nosto", "rypsiäz"), "2");
    const QString lasku = Osa<Tulostealue>("Nosto", "Kustannukset")->Teksti();
    EXPECT_NE(lasku.indexOf("Sadon nosto kustannus : 7700"), -1) << lasku.toStdString();
    // -10249 is minus the sum of 2549 and 7700. The harvest statement counts both costs and no
    // yield.
    EXPECT_TRUE(lasku.endsWith("Sadon brutto tuotto : -10249")) << lasku.toStdString();

    // Command2 harvests. It charges 7700 more, clears the sown area and turns the pictures back.
    Napsauta("Nosto", "Command2");
    EXPECT_FALSE(Näkyy("Nosto"));
    ASSERT_TRUE(Näkyy("Pellot"));
    EXPECT_EQ(m.Raha, 200000 - 2549 - 7700);
    EXPECT_EQ(m.KylvettyAla, 0);
    EXPECT_TRUE(Näkyvä("Pellot", "Image4"));
    EXPECT_FALSE(Näkyvä("Pellot", "Image5"));
    EXPECT_TRUE(tui.viat.empty());
}

TEST_F(PellotTesti, AnEmptyPlanIsRefusedAndCancellingClearsTheEstimate)
{
    peli->m.PeltoHa = 5;
    Avaa<Pellot>();
    Osa("Pellot", "Image4")->show(); // nothing in play shows it
    Napsauta("Pellot", "Image4");
    std::string viesti;
    auto askel = SuljeViesti(viesti);
    // Confirming with nothing planned shows TyhjäKylvöTeksti, and the sowing window stays open.
    Napsauta("Kylvö", "Command2");
    EXPECT_EQ(viesti, TyhjäKylvöTeksti);
    EXPECT_TRUE(Näkyy("Kylvö"));

    Napsauta("Kylvö", "Picture2");
    Napsauta("Kylvö", "plus");
    Napsauta("Kylvö", "Command3");
    // The estimate is checked as a plain sum of its three parts.
    EXPECT_EQ(peli->ik.Kylvö.KustannusArvio, 3000 + 100 + 1000);
    // Command1 cancels the sowing. It closes the window, zeroes the estimate, empties the printed
    // rows, and sows nothing.
    Napsauta("Kylvö", "Command1");
    EXPECT_FALSE(Näkyy("Kylvö"));
    EXPECT_EQ(peli->ik.Kylvö.KustannusArvio, 0);
    EXPECT_TRUE(Osa<Tulostealue>("Kylvö", "Kustannukset")->Rivit().empty());
    EXPECT_EQ(peli->m.KylvettyAla, 0);
}

// Opened from the main window in every growing season, with or without a sowing standing
// from an older game, and through trades, the land window never offers the sowing or the
// harvest: both windows lose money and grow nothing.
TEST_F(PellotTesti, PlayNeverOffersTheSowingOrTheHarvest)
{
    Muuttujat& m = peli->m;
    m.PeltoHa = 10;
    m.Tähdet = 1; // the land window's button opens with the first star
    // Aktivoitu is called so the main window takes up the star before its button is clicked.
    torpi().Aktivoitu();
    for (const char* kausi : {"Kevät", "Kesä", "Syksy"})
        for (Long kylvetty : {0, 4}) {
            SCOPED_TRACE(std::string(kausi) + " " + std::to_string(kylvetty));
            m.Vuodenaika = kausi;
            m.KylvettyAla = kylvetty;
            // Each season and sown area is entered through the main window's button, the way a
            // player opens the land window.
            Napsauta("Torpi", "Command5");
            ASSERT_TRUE(Näkyy("Pellot"));
            EXPECT_FALSE(Näkyvä("Pellot", "Image4"));
            EXPECT_FALSE(Näkyvä("Pellot", "Image5"));
            Napsauta("Pellot", "Image2");
            Napsauta("Pellot", "Command7");
            Napsauta("Pellot", "Command8");
            // Buying and then selling the same quantity leaves the fields at 10, while the
            // pictures stay hidden through both trades.
            EXPECT_EQ(m.PeltoHa, 10);
            EXPECT_FALSE(Näkyvä("Pellot", "Image4"));
            EXPECT_FALSE(Näkyvä("Pellot", "Image5"));
            // Closing back to the main window lets the next pass open the land window afresh.
            Napsauta("Pellot", "Command1");
            ASSERT_TRUE(Näkyy("Torpi"));
        }
    EXPECT_TRUE(tui.viat.empty());
}

// A sowing's pictures, once shown, still go when the fields are sold or winter comes.
TEST_F(PellotTesti, NoFieldsOrWinterHideTheSowingPictures)
{
    Muuttujat& m = peli->m;
    m.PeltoHa = 1;
    m.Vuodenaika = "Kesä";
    Pellot& pellot = Avaa<Pellot>();
    // SatoKorjattu is what makes the sowing picture appear here.
    pellot.SatoKorjattu();
    ASSERT_TRUE(Näkyvä("Pellot", "Image4"));
    Napsauta("Pellot", "Image2");
    // Selling the only hectare leaves no fields, and the sowing picture goes with them.
    Napsauta("Pellot", "Command8");
    EXPECT_EQ(m.PeltoHa, 0);
    EXPECT_FALSE(Näkyvä("Pellot", "Image4"));

    m.PeltoHa = 10;
    // A sowing is started on 10 hectares, then the window is closed. It is reopened in winter
    // through the main window.
    pellot.KylvöAloitettu();
    Napsauta("Pellot", "Command1");
    m.Vuodenaika = "Talvi";
    m.Tähdet = 1;
    torpi().Aktivoitu();
    Napsauta("Torpi", "Command5");
    ASSERT_TRUE(Näkyy("Pellot"));
    EXPECT_FALSE(Näkyvä("Pellot", "Image4"));
    EXPECT_FALSE(Näkyvä("Pellot", "Image5"));
}

// The tax figure is what the month end will take: nothing while the whole tax of the holding
// stays under the threshold, the kind's share once it passes.
TEST_F(PellotTesti, TheTaxFigureIsZeroUntilTheMonthEndCharges)
{
    Muuttujat& m = peli->m;
    m.MetsäHa = 0;
    m.JoutomaaHa = 0;
    m.PeltoHa = 22;     // 48.4 a month
    m.LaidunmaaHa = 10; // 1
    // The holding's whole tax starts at 49. All three panels show 0 while it stays there.
    ASSERT_EQ(Omaisuusvero(m), 49);
    m.Tähdet = 1;
    torpi().Aktivoitu();
    Napsauta("Torpi", "Command5");
    ASSERT_TRUE(Näkyy("Pellot"));
    for (const char* kuva : {"Image2", "Image6", "Image1"}) {
        Napsauta("Pellot", kuva);
        EXPECT_EQ(Teksti("Pellot", "Maavero"), "0") << kuva;
    }
    Napsauta("Pellot", "Image2");
    Napsauta("Pellot", "Command7"); // 23 ha: 52.9
    // 52.9 for 23 hectares shows as 53 once the total has passed the threshold.
    EXPECT_EQ(Teksti("Pellot", "Maavero"), "53");
    Napsauta("Pellot", "Image6");
    // With the total over the threshold, the pasture panel shows its own share of 1.
    EXPECT_EQ(Teksti("Pellot", "Maavero"), "1");
    Napsauta("Pellot", "Image2");
    // Selling the hectare back drops the total to 49 again, and the figure returns to 0.
    Napsauta("Pellot", "Command8");
    EXPECT_EQ(Teksti("Pellot", "Maavero"), "0");
    EXPECT_TRUE(tui.viat.empty());
}

} // namespace
} // namespace torpi::testi
