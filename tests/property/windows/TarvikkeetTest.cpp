// The equipment shop as the player uses it: pages, buying, refusing, selling back, closing, and
// the supply lists by keys.
#include <QLabel>
#include <QListWidget>

#include "property/Tarvikelajit.h"
#include "property/windows/OmaisuusKuori.h"

namespace torpi::testi {
namespace {

constexpr const char* T = "Tarvikkeet";

struct TarvikkeetTesti : OmaisuusKuori {
    void Napauta(const char* nimi) { QTest::mouseClick(Ohjain(T, nimi), Qt::LeftButton); }
    QListWidget* Lista() const { return Ohjain<QListWidget>(T, "Lista"); }
};

TEST_F(TarvikkeetTesti, OstaJaMyyTakaisin)
{
    UusiPeli("Normaali", false);
    peli->m.Raha = 20000;
    QTest::mouseClick(Nappi("Command9"), Qt::LeftButton);
    ASSERT_TRUE(Näkyy(T));
    EXPECT_TRUE(Ohjain(T, "akkuna")->isHidden());
    EXPECT_TRUE(Ohjain(T, "Command2")->isHidden());

    Napauta("Command4");
    EXPECT_TRUE(Ohjain(T, "akkuna")->isVisible());
    EXPECT_EQ(Teksti(T, "otsikko"), "Yleiset tarvikkeet");
    EXPECT_EQ(Lista()->count(), 9);
    ValitseRivi(Lista(), "Kaivo");
    EXPECT_EQ(Teksti(T, "tn"), "Kaivo");
    EXPECT_EQ(Teksti(T, "hinta"), "8000");
    EXPECT_EQ(Teksti(T, "Hinta2"), "8000");
    EXPECT_TRUE(Teksti(T, "info2").startsWith("Porauttamalla kaivon"));
    EXPECT_TRUE(Ohjain(T, "Command5")->hasFocus());
    Napauta("Command5");
    EXPECT_EQ(peli->m.Raha, 12000);
    EXPECT_TRUE(peli->m.TarvikeOstettu[Tarvikelaji::Kaivo]);
    EXPECT_EQ(Lista()->count(), 8);
    EXPECT_EQ(Teksti(T, "hinta"), "0");
    EXPECT_TRUE(Lista()->hasFocus());
    EXPECT_EQ(Lista()->currentRow(), -1);

    // Too dear: the notice, and the shop stays usable under it.
    Napauta("Command3");
    ValitseRivi(Lista(), "Pakkaamon liukuhihna");
    auto askel = SuljeViesti();
    Napauta("Command5");
    EXPECT_EQ(peli->m.ViestiTeksti, "Rahasi eivät riitä!\n\nRahatilanteesi on 12000\nTarvike maksaa 20000\n"
                                    "Sinulta puuttuu 8000");
    EXPECT_EQ(peli->m.Raha, 12000);
    EXPECT_EQ(Lista()->count(), 19);

    Napauta("Command6");
    EXPECT_EQ(Teksti(T, "otsikko"), "Ostetut laitteet, koneet ja tarvikkeet");
    EXPECT_EQ(Ohjain<KuvaNappi>(T, "Command5")->text(), "Myy");
    EXPECT_EQ(Teksti(T, "hinta"), "");
    ValitseRivi(Lista(), "Kaivo");
    EXPECT_EQ(Teksti(T, "hinta"), "6000");
    Napauta("Command5");
    EXPECT_EQ(peli->m.Raha, 18000);
    EXPECT_FALSE(peli->m.TarvikeOstettu[Tarvikelaji::Kaivo]);
    EXPECT_EQ(Lista()->count(), 0);
    EXPECT_EQ(peli->ik.Tarvikkeet.Tarvikkeita.back(), "Kaivo");

    // A click on the description changes nothing.
    QTest::mouseClick(Ohjain(T, "info2"), Qt::LeftButton);
    EXPECT_EQ(peli->ik.Tarvikkeet.Lisälaitteet.size(), 19u);

    Napauta("Command1");
    EXPECT_TRUE(Näkyy("Torpi"));
    EXPECT_FALSE(Näkyy(T));
    EXPECT_TRUE(Ohjain(T, "akkuna")->isHidden());
    EXPECT_TRUE(tui.viat.empty());
}

// A player without a mouse: Tab into the list chooses nothing, each Down moves the choice with
// the keys staying on the list and the entry's price and text shown, and Return hands the keys
// to "Osta", which buys the entry. A click on an entry hands them on too.
TEST_F(TarvikkeetTesti, ListaNäppäimillä)
{
    UusiPeli("Normaali", false);
    peli->m.Raha = 100000;
    QTest::mouseClick(Nappi("Command9"), Qt::LeftButton);
    ASSERT_TRUE(Näkyy(T));
    QWidget* osta = Ohjain(T, "Command5");
    const tila::Tarvikkeet& t = peli->ik.Tarvikkeet;
    for (int n : {1, 2, 5, 9}) {
        SCOPED_TRACE(n);
        Napauta("Command4"); // the page afresh: nothing chosen
        ASSERT_EQ(t.valittu, -1);
        ASSERT_GE(Lista()->count(), n);
        for (int i = 0; i < 30 && pohja.focusWidget() != Lista(); ++i)
            Paina(Qt::Key_Tab);
        ASSERT_EQ(pohja.focusWidget(), Lista());
        EXPECT_EQ(t.valittu, -1) << "Tab chose an entry";
        EXPECT_EQ(Teksti(T, "tn"), "");
        for (int i = 1; i <= n; ++i) {
            Paina(Qt::Key_Down);
            ASSERT_EQ(pohja.focusWidget(), Lista()) << "Down " << i << " took the keys away";
            EXPECT_EQ(t.valittu, i - 1);
        }
        const QString nimi = Lista()->item(n - 1)->text();
        const auto laji = TarvikeNimellä(nimi.toStdString());
        ASSERT_TRUE(laji.has_value());
        EXPECT_EQ(Teksti(T, "tn"), nimi);
        EXPECT_EQ(Teksti(T, "hinta"), QString::number(TarvikeHinta(*laji)));
        EXPECT_EQ(Teksti(T, "info2"), QString::fromUtf8(Tarvikekuvaukset[*laji].kuvaus));
        Paina(Qt::Key_Return);
        EXPECT_EQ(pohja.focusWidget(), osta);
        EXPECT_EQ(t.valittu, n - 1);
        EXPECT_FALSE(peli->m.TarvikeOstettu[*laji]);
        if (n == 9) {
            Paina(Qt::Key_Return);
            EXPECT_TRUE(peli->m.TarvikeOstettu[*laji]);
        }
    }

    Napauta("Command4");
    const QString toinen = Lista()->item(1)->text();
    ValitseRivi(Lista(), toinen.toUtf8().constData());
    EXPECT_EQ(t.valittu, 1);
    EXPECT_EQ(Teksti(T, "tn"), toinen);
    EXPECT_EQ(pohja.focusWidget(), osta);
    EXPECT_TRUE(tui.viat.empty());
}

} // namespace
} // namespace torpi::testi
