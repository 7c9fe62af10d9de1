// The advertising window as a player uses it: the media, the locks, an order and a
// cancellation, the hover header and Esc.
#include <QtTest/QTest>

#include "business/windows/Mainonta.h"
#include "land/windows/MaaKuori.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/Kuvalaatikko.h"

namespace torpi::testi {
namespace {

// A new game with one star and 1000 in cash, so radio and television are locked and the poster
// order fits the money.
struct MainontaTesti : MaaKuori {
    void SetUp() override
    {
        UusiPeli("Helppo", true);
        peli->m.Tähdet = 1;
        peli->m.Raha = 1000;
    }
    // Visibility relative to the advertising window, so a panel's own shown or hidden state is
    // read. A missing widget counts as not visible.
    bool Näkyvä(const char* nimi) const
    {
        QWidget* w = Osa("Mainonta", nimi);
        return w && w->isVisibleTo(pohja.Etsi("Mainonta"));
    }
    // The picture box's image as pixels, so two pictures are compared by what they show.
    QImage Kuva(const char* nimi) const { return Osa<Kuvalaatikko>("Mainonta", nimi)->Kuva().toImage(); }
};

TEST_F(MainontaTesti, OrderPostersAndCancelThem)
{
    Avaa<Mainonta>();
    ASSERT_TRUE(Näkyy("Mainonta"));
    EXPECT_EQ(Teksti("Mainonta", "otsikko"), "Sopimukset:");
    EXPECT_FALSE(Näkyvä("akkuna"));
    EXPECT_EQ(Kuva("Image3"), Kuva("Image4")) << "radio and television are locked at one star";
    EXPECT_NE(Kuva("Image2"), Kuva("Image3"));

    // Posters cost 8 a day: the first period totals 8 × 7 = 56.
    Napsauta("Mainonta", "Image1");
    ASSERT_TRUE(Näkyvä("akkuna"));
    EXPECT_EQ(Teksti("Mainonta", "otsikko2"), "Julistemainonta");
    EXPECT_EQ(Teksti("Mainonta", "Hinta"), "8");
    EXPECT_EQ(Teksti("Mainonta", "Yhteensä"), "56");
    // A month totals 8 × 30 = 240, and ordering it takes 1000 - 240 = 760 and books 30 poster days
    // in slot 0.
    Napsauta("Mainonta", "plus");
    EXPECT_EQ(Teksti("Mainonta", "Määrä"), "Kuukausi");
    EXPECT_EQ(Teksti("Mainonta", "Yhteensä"), "240");
    Napsauta("Mainonta", "Command7");
    EXPECT_EQ(peli->m.Raha, 760);
    EXPECT_EQ(peli->m.MainosPäivät[0], 30);
    EXPECT_EQ(Teksti("Mainonta", "Julistemainos"), "30");
    EXPECT_EQ(Teksti("Mainonta", "Mainosta"), "30");
    EXPECT_EQ(Osa<QPushButton>("Mainonta", "Command8")->text(), "Pura sopimus");

    // The step answering yes to the confirmation is held in askel, so it is in place when the
    // cancel click raises the message.
    auto askel = Kun([this] { return Näkyy("Message"); }, [this] { Napsauta("Message", "kyllä"); });
    Napsauta("Mainonta", "Command8");
    // Cancelling gives back 120 of the 240, 760 + 120 = 880, and empties the poster days.
    EXPECT_EQ(peli->m.Raha, 880);
    EXPECT_EQ(Teksti("Mainonta", "Julistemainos"), "0");
    EXPECT_EQ(Osa<QPushButton>("Mainonta", "Command8")->text(), "Ei sopimusta");
    EXPECT_TRUE(tui.viat.empty());
}

TEST_F(MainontaTesti, ALockedMediumRefusesTheOrder)
{
    Avaa<Mainonta>();
    // Image4 is the television, booked in slot 3. Its price still shows, but ordering it only
    // brings the lock message, with the money and days unchanged.
    Napsauta("Mainonta", "Image4");
    EXPECT_TRUE(Osa<QWidget>("Mainonta", "Info")->property("plainText").toString().startsWith(
        "Televisiomainonta on lukittuna."));
    EXPECT_EQ(Teksti("Mainonta", "Hinta"), "300");
    std::string viesti;
    auto askel = SuljeViesti(viesti);
    Napsauta("Mainonta", "Command7");
    EXPECT_TRUE(viesti.starts_with("Kohde on lukittuna"));
    EXPECT_EQ(peli->m.Raha, 1000);
    EXPECT_EQ(peli->m.MainosPäivät[3], 0);
}

TEST_F(MainontaTesti, HoverMarksAPictureAndEscClosesFromThePanel)
{
    Avaa<Mainonta>();
    // A second move inside the picture makes it a pointer moving over it, not only one that
    // entered.
    QTest::mouseMove(Osa("Mainonta", "Image2"), QPoint(10, 10));
    QTest::mouseMove(Osa("Mainonta", "Image2"), QPoint(12, 12));
    EXPECT_EQ(Teksti("Mainonta", "otsikko"), "Mainonta : Lehtimainonta");
    EXPECT_TRUE(Osa<Kuvalaatikko>("Mainonta", "Image2")->Kehys());
    // Leaving through a label onto the bare surface clears the header's medium name and the
    // picture's frame.
    QTest::mouseMove(Osa("Mainonta", "Label2"), QPoint(2, 2));
    QTest::mouseMove(pohja.Etsi("Mainonta")->Pinta(), QPoint(700, 300));
    EXPECT_EQ(Teksti("Mainonta", "otsikko"), "Mainonta : ");
    EXPECT_FALSE(Osa<Kuvalaatikko>("Mainonta", "Image2")->Kehys());

    Napsauta("Mainonta", "Image1");
    // With the order panel open, Esc on its button closes the whole window, panel included.
    QTest::keyClick(Osa("Mainonta", "Command7"), Qt::Key_Escape);
    EXPECT_FALSE(Näkyy("Mainonta"));
    EXPECT_FALSE(Näkyvä("akkuna"));
}

} // namespace
} // namespace torpi::testi

namespace torpi::testi {
namespace {

TEST_F(MainontaTesti, TheCloseButtonReturnsToItsSizeWhenThePointerGoesStraightOntoAPicture)
{
    Avaa<Mainonta>();
    auto* sulje = Osa<KuvaNappi>("Mainonta", "Command1");
    // Checked for an open medium and a locked one: the grown close button returns to size 10 even
    // when the pointer leaves it straight for a picture, and the picture still gets its frame and
    // header.
    for (const char* kuva : {"Image1", "Image4"}) {
        SCOPED_TRACE(kuva);
        QTest::mouseMove(sulje, sulje->rect().center());
        ASSERT_GT(sulje->Koko(), 10);
        QTest::mouseMove(Osa("Mainonta", kuva), QPoint(10, 10));
        QTest::mouseMove(Osa("Mainonta", kuva), QPoint(12, 12));
        EXPECT_EQ(sulje->Koko(), 10);
        EXPECT_TRUE(Osa<Kuvalaatikko>("Mainonta", kuva)->Kehys());
        EXPECT_NE(Teksti("Mainonta", "otsikko"), "Mainonta : ");
    }
}

} // namespace
} // namespace torpi::testi
