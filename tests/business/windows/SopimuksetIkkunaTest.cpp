// The contracts window as a player uses it: the phone's offer, the call, accepting, the
// contracts panel and a cancellation.
#include <QListWidget>
#include <QtTest/QTest>

#include "business/Sopimuspuhelut.h"
#include "business/windows/Sopimukset.h"
#include "land/windows/MaaKuori.h"

namespace torpi::testi {
namespace {

// A game on day 5 with 10 cows and a store of 1000, offered a milk and a wool contract in that
// order.
struct SopimuksetTesti : MaaKuori {
    void SetUp() override
    {
        UusiPeli();
        Muuttujat& m = peli->m;
        m.Päivä = 5;
        m.EläinMäärät[Eläinlaji::Nauta][Eläinluokka::Naaras] = 10;
        m.VarastonKoko = 1000;
        peli->ik.Sopimukset.Sopimuksia = {"Maito", "Villa"};
    }
    // Visibility relative to the contracts window, false for a widget that is not found.
    bool Näkyvä(const char* nimi) const
    {
        QWidget* w = Osa("Sopimukset", nimi);
        return w && w->isVisibleTo(pohja.Etsi("Sopimukset"));
    }
    // Clicks the middle of a row on the list's viewport, where the list takes its mouse events.
    void Klikkaa(int rivi)
    {
        auto* lista = Osa<QListWidget>("Sopimukset", "Sopimuksia");
        const QRect alue = lista->visualItemRect(lista->item(rivi));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, alue.center());
    }
};

TEST_F(SopimuksetTesti, CallAcceptAndCancel)
{
    Avaa<Sopimukset>();
    ASSERT_TRUE(Näkyy("Sopimukset"));
    EXPECT_FALSE(Näkyvä("Picture1"));
    // Command5 shows the offers panel, whose list holds both offers.
    Napsauta("Sopimukset", "Command5");
    ASSERT_TRUE(Näkyvä("Picture1"));
    EXPECT_TRUE(Teksti("Sopimukset", "infoa(0)").startsWith("Sopimus listalla on sinulle"));
    auto* lista = Osa<QListWidget>("Sopimukset", "Sopimuksia");
    ASSERT_EQ(lista->count(), 2);

    // Clicking a row calls that firm: the call flag is set and both info texts show the same words
    // about the milk contract.
    Klikkaa(0);
    EXPECT_TRUE(peli->ik.Sopimukset.Yhteydessä);
    EXPECT_TRUE(Teksti("Sopimukset", "infoa(0)").contains("Maito-sopimuksen"));
    EXPECT_EQ(Teksti("Sopimukset", "infoa(0)"), Teksti("Sopimukset", "infoa(1)"));

    // Another firm must wait, and the window stays until the firm is answered.
    std::string viesti;
    // During the call another row only brings the call-in-progress message, and the selection
    // stays on the called row.
    auto askel = SuljeViesti(viesti);
    Klikkaa(1);
    EXPECT_EQ(viesti, PuheluKeskenOhje);
    EXPECT_EQ(lista->currentRow(), 0);
    askel = SuljeViesti(viesti);
    // Closing is refused too while a firm waits for its answer.
    Napsauta("Sopimukset", "Command1");
    EXPECT_TRUE(Näkyy("Sopimukset"));

    // The offer's penalty is read before accepting, because the offer is gone afterwards and the
    // contract panel must show this same sum.
    const Long sakko = peli->ik.Sopimukset.TarjousSakko;
    askel = SuljeViesti(viesti);
    // Accepting puts milk into slot 1, shown as s1, takes the offer off the list and ends the
    // call.
    Napsauta("Sopimukset", "Command3");
    EXPECT_EQ(viesti, "Teit juuri Maito sopimuksen.");
    EXPECT_EQ(peli->m.SopimusPaikka[1].SopimusTuote, "Maito");
    EXPECT_EQ(lista->count(), 1);
    EXPECT_FALSE(peli->ik.Sopimukset.Yhteydessä);

    Napsauta("Sopimukset", "Command6");
    ASSERT_TRUE(Näkyvä("Picture2"));
    EXPECT_EQ(Teksti("Sopimukset", "s1tuotez"), "Maito");
    EXPECT_EQ(Teksti("Sopimukset", "s1sakkoz").toStdString(), std::to_string(sakko));
    // The unused second slot shows an empty product and a term of 0.
    EXPECT_EQ(Teksti("Sopimukset", "s2tuotez"), "");
    EXPECT_EQ(Teksti("Sopimukset", "s2kestoz"), "0");

    // Clicking the slot's product names it as the one to cancel. The confirmation is answered yes
    // and the money falls by the penalty.
    Napsauta("Sopimukset", "s1tuotez");
    EXPECT_EQ(Teksti("Sopimukset", "Peruttava"), "Maito");
    const Single raha = peli->m.Raha;
    askel = Kun([this] { return Näkyy("Message"); }, [this] { Napsauta("Message", "kyllä"); });
    Napsauta("Sopimukset", "Command7");
    // Raha is a Single, so the Long penalty is cast for the comparison.
    EXPECT_EQ(peli->m.Raha, raha - static_cast<Single>(sakko));
    EXPECT_EQ(Teksti("Sopimukset", "s1tuotez"), "");
    EXPECT_EQ(Teksti("Sopimukset", "sopimusepäz"), "1");
    EXPECT_EQ(Teksti("Sopimukset", "Peruttava"), "");

    // With no call open, closing now shuts the window.
    Napsauta("Sopimukset", "Command1");
    EXPECT_FALSE(Näkyy("Sopimukset"));
    EXPECT_TRUE(tui.viat.empty());
}

TEST_F(SopimuksetTesti, RejectingEndsTheCallAndEscClosesPanelsFirst)
{
    Avaa<Sopimukset>();
    Napsauta("Sopimukset", "Command5");
    // The wool row is called and then rejected: the call ends, only the milk offer remains and the
    // info text clears.
    Klikkaa(1);
    Napsauta("Sopimukset", "Command2");
    EXPECT_FALSE(peli->ik.Sopimukset.Yhteydessä);
    EXPECT_EQ(peli->ik.Sopimukset.Sopimuksia, std::vector<String>{"Maito"});
    EXPECT_EQ(Teksti("Sopimukset", "infoa(0)"), "");
    // Command9 hides the offers panel. Then the first Esc hides the contracts panel and only the
    // second one closes the window.
    Napsauta("Sopimukset", "Command9");
    EXPECT_FALSE(Näkyvä("Picture1"));
    Napsauta("Sopimukset", "Command6");
    QTest::keyClick(Osa("Sopimukset", "Command6"), Qt::Key_Escape);
    EXPECT_TRUE(Näkyy("Sopimukset"));
    EXPECT_FALSE(Näkyvä("Picture2"));
    QTest::keyClick(Osa("Sopimukset", "Command6"), Qt::Key_Escape);
    EXPECT_FALSE(Näkyy("Sopimukset"));
}

TEST_F(SopimuksetTesti, ACallKeepsItsRowItsPanelAndTheWindow)
{
    Avaa<Sopimukset>();
    // Row 1, the wool offer, is called, so the accepted contract below can be told from the first
    // row's.
    Napsauta("Sopimukset", "Command5");
    Klikkaa(1);
    ASSERT_TRUE(peli->ik.Sopimukset.Yhteydessä);
    auto* lista = Osa<QListWidget>("Sopimukset", "Sopimuksia");

    // A ctrl-click on the called row leaves it chosen.
    const QRect alue = lista->visualItemRect(lista->item(1));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::ControlModifier, alue.center());
    EXPECT_EQ(lista->currentRow(), 1);
    EXPECT_TRUE(lista->item(1)->isSelected());

    // Neither "Sulje" nor Esc leaves the firm waiting, and Esc keeps the offers panel.
    std::string viesti;
    auto askel = SuljeViesti(viesti);
    Napsauta("Sopimukset", "Command1");
    EXPECT_EQ(viesti, PuheluKeskenOhje);
    EXPECT_TRUE(Näkyy("Sopimukset"));
    // Cleared so the first refusal's message cannot satisfy the check after Esc.
    viesti.clear();
    askel = SuljeViesti(viesti);
    QTest::keyClick(Osa("Sopimukset", "Command5"), Qt::Key_Escape);
    EXPECT_TRUE(Näkyvä("Picture1"));
    EXPECT_TRUE(Näkyy("Sopimukset"));
    EXPECT_EQ(viesti, PuheluKeskenOhje);

    // Accepting makes the called offer's contract, on its own terms.
    const Long tulot = peli->ik.Sopimukset.TarjousTulot;
    askel = SuljeViesti(viesti);
    Napsauta("Sopimukset", "Command3");
    EXPECT_EQ(peli->m.SopimusPaikka[1].SopimusTuote, "Villa");
    EXPECT_EQ(peli->m.SopimusPaikka[1].SopimusTulot, tulot);
    EXPECT_TRUE(tui.viat.empty());
}

} // namespace
} // namespace torpi::testi
