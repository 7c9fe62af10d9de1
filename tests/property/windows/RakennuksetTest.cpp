// The buildings window as the player uses it: opening, choosing, ordering, the day step
// finishing the order, hover, keys and the limit bar.
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "core/Luvut.h"
#include "gamestate/Tallennekohteet.h"
#include "property/windows/OmaisuusKuori.h"
#include "property/windows/RakennusKuva.h"

namespace torpi::testi {
namespace {

constexpr const char* R = "Rakennukset";

struct RakennuksetTesti : OmaisuusKuori {
    void Avaa()
    {
        QTest::mouseClick(Nappi("Command2"), Qt::LeftButton);
        ASSERT_TRUE(Näkyy(R));
        ASSERT_FALSE(Näkyy("Torpi"));
    }
    void Napauta(const char* nimi) { QTest::mouseClick(Ohjain(R, nimi), Qt::LeftButton); }
    void Liiku(const char* nimi)
    {
        QWidget* w = Ohjain(R, nimi);
        QMouseEvent e(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    // A silo `vajaa` below its saved top, money to spare, and the window open on a 1000 order.
    void TilaaSiilo(double vajaa)
    {
        UusiPeli("Normaali", false);
        peli->m.SiilonKoko = SingleArvo(välit::SiilonKoko.ylä - vajaa);
        peli->m.Raha = 1e8f;
        Avaa();
        Napauta("Picture2");
        Napauta("määräplus");
        Napauta("määräplus");
        ASSERT_EQ(Teksti(R, "Määrä"), "1000");
    }
    // Carpenters with boards finish an order in a day.
    void RakennaPäivässä()
    {
        peli->m.Työläiset[Ammatti::Kirvesmies] = 200;
        peli->m.KäytäLautoja = true;
        peli->m.VarastonKoko = 100000;
        peli->m.TuoteVarasto[Tuote::Lauta] = 5000;
        SeuraavaPäivä();
    }
};

TEST_F(RakennuksetTesti, NavettaTilataanJaValmistuuPäiväaskelissa)
{
    UusiPeli("Normaali", false);
    const Single raha = peli->m.Raha;
    const Single navetta = peli->m.NavetanKoko;
    Avaa();
    EXPECT_TRUE(Ohjain(R, "akkuna")->isHidden());
    EXPECT_EQ(Teksti(R, "navettaz"), QString::number(navetta));
    EXPECT_FALSE(static_cast<RakennusKuva*>(Ohjain(R, "Picture1"))->Kuva().isNull());

    Napauta("Picture1");
    EXPECT_TRUE(Ohjain(R, "akkuna")->isVisible());
    EXPECT_EQ(Teksti(R, "kohde"), "Navetta");
    EXPECT_EQ(Teksti(R, "hintanäky"), "2000");
    EXPECT_EQ(Teksti(R, "Kesto"), "7");
    Napauta("määräplus");
    EXPECT_EQ(Teksti(R, "Määrä"), "10");
    EXPECT_EQ(Teksti(R, "Kesto"), "50");
    Napauta("määrämiinus");
    EXPECT_EQ(Teksti(R, "Määrä"), "1");

    Napauta("Command2");
    EXPECT_EQ(peli->m.Raha, raha - 2000);
    EXPECT_EQ(Teksti(R, "RakenneNavettaz"), "7päivää");
    EXPECT_TRUE(Ohjain(R, "RakenneNavettaz")->isVisible());
    EXPECT_EQ(Teksti(R, "Kesto"), "3");
    EXPECT_TRUE(Ohjain<QPlainTextEdit>(R, "info")->toPlainText().startsWith("Rakennusmääräys kyseisestä"));

    Napauta("Command1");
    ASSERT_TRUE(Näkyy("Torpi"));
    EXPECT_FALSE(Näkyy(R));
    EXPECT_TRUE(Ohjain(R, "akkuna")->isHidden());
    for (int päivä = 0; päivä < 7; ++päivä)
        SeuraavaPäivä();
    EXPECT_EQ(peli->m.NavetanKoko, navetta + 1);
    ASSERT_GE(Lista()->count(), 1);
    EXPECT_EQ(Lista()->item(Lista()->count() - 1)->text(), "Navettasi laajennustyö on nyt valmis!");

    Avaa();
    EXPECT_EQ(Teksti(R, "navettaz"), QString::number(navetta + 1));
    EXPECT_TRUE(Ohjain(R, "RakenneNavettaz")->isHidden());
    EXPECT_EQ(Teksti(R, "kohde"), "Navetta"); // the last choice stays; the panel waits for a new one
    EXPECT_TRUE(Ohjain(R, "akkuna")->isHidden());
    EXPECT_TRUE(tui.viat.empty());
}

TEST_F(RakennuksetTesti, LukotRahaJaViesti)
{
    UusiPeli("Normaali", true);
    Avaa();
    EXPECT_EQ(Teksti(R, "RakenneSahaz"), "Lukittu");
    EXPECT_TRUE(Ohjain(R, "RakenneSahaz")->isVisible());
    EXPECT_TRUE(Ohjain(R, "RakenneSiiloz")->isHidden());

    // The days label takes the click for its picture.
    QTest::mouseClick(Ohjain(R, "RakenneSahaz"), Qt::LeftButton);
    EXPECT_EQ(Teksti(R, "kohde"), "Saha");
    EXPECT_TRUE(Ohjain(R, "Rakennus_Tuotanto")->isHidden());
    peli->m.Raha = 100000;
    auto askel = SuljeViesti();
    Napauta("Command2");
    EXPECT_EQ(peli->m.ViestiTeksti.substr(0, 37), "Et voi rakentaa lukittua rakennusta!\n");
    EXPECT_EQ(peli->m.Raha, 100000);
    EXPECT_EQ(peli->m.RakennusMääräys[6], 0);
}

TEST_F(RakennuksetTesti, PalkkiHiiriJaNäppäimet)
{
    UusiPeli("Normaali", false);
    peli->m.RakennusKoko[0] = 1; // a sawmill, at full production
    peli->m.TuotantoProsentti[0] = 100;
    Avaa();
    Napauta("picture4");
    auto* palkki = Ohjain<QScrollBar>(R, "Rakennus_Tuotanto");
    ASSERT_TRUE(palkki->isVisible());
    EXPECT_EQ(palkki->value(), 10);
    EXPECT_EQ(Teksti(R, "Laajennus"), "1 / 5");
    EXPECT_EQ(Ohjain<KuvaNappi>(R, "Command2")->text(), "Laajenna");
    palkki->setValue(3);
    EXPECT_EQ(Teksti(R, "Prosentti"), "30");
    EXPECT_EQ(peli->m.TuotantoProsentti[0], 30);
    EXPECT_TRUE(Ohjain<QPlainTextEdit>(R, "info")->toPlainText().startsWith("Sahan tämän kk:n tuotto"));

    Liiku("Picture13");
    EXPECT_EQ(Teksti(R, "aihe"), "Rakennus : Hevostalli");
    EXPECT_TRUE(static_cast<RakennusKuva*>(Ohjain(R, "Picture13"))->Kehys());
    Liiku("Picture14");
    EXPECT_EQ(Teksti(R, "aihe"), "Rakennus : Viinin valmistamo");
    EXPECT_TRUE(static_cast<RakennusKuva*>(Ohjain(R, "Picture14"))->Kehys());
    Liiku("navettaz"); // a label passes the move on to the window's surface
    EXPECT_EQ(Teksti(R, "aihe"), "Rakennukset : ");
    EXPECT_FALSE(static_cast<RakennusKuva*>(Ohjain(R, "Picture13"))->Kehys());

    // In help mode the window greets on activation and the pictures tell their help sentence.
    EXPECT_TRUE(Ohjain(R, "Ohje")->isHidden());
    peli->m.OhjeTila = true;
    QTest::keyClick(Ohjain(R, "Command1"), Qt::Key_Escape);
    Avaa();
    EXPECT_TRUE(Ohjain(R, "Ohje")->isVisible());
    EXPECT_TRUE(Teksti(R, "Ohje").startsWith("Rakennus valikossa voit ostaa"));
    Liiku("Picture2");
    EXPECT_TRUE(Teksti(R, "Ohje").startsWith("Siilo on sinun rehuvarastosi."));
    Liiku("Picture16");
    EXPECT_EQ(Teksti(R, "Ohje"), "");
    EXPECT_TRUE(Ohjain(R, "Ohje")->isVisible());

    // Any key on "Takaisin" goes back; Esc on the window too.
    QTest::keyClick(Ohjain(R, "Command1"), Qt::Key_A);
    ASSERT_TRUE(Näkyy("Torpi"));
    Avaa();
    QTest::keyClick(pohja.Etsi(R), Qt::Key_Escape);
    EXPECT_TRUE(Näkyy("Torpi"));
    EXPECT_TRUE(tui.viat.empty());
}

// From a rich holding the silo orders once reached 3 000 100, and no save of it opened again.
TEST_F(RakennuksetTesti, CapacityOrdersStopWhereTheSaveHoldsThem)
{
    const double ylä = välit::SiilonKoko.ylä;
    TilaaSiilo(600);
    ASSERT_FALSE(HasFatalFailure());
    {
        std::string viesti;
        auto askel = SuljeViesti(viesti);
        Napauta("Command2");
        askel.Lopeta();
        EXPECT_EQ(viesti, "Et voi laajentaa enempää!\n\nSiilosi voi olla enintään " + torpi::Teksti(ylä) +
                              " kokoinen.");
    }
    EXPECT_EQ(peli->m.Raha, 1e8f);
    EXPECT_EQ(peli->m.RakennusMääräys[2 * static_cast<int>(Rakennuslaji::Siilo) + 1], 0);

    // What fits is ordered, and the silo the days build saves and opens again.
    Napauta("määrämiinus");
    ASSERT_EQ(Teksti(R, "Määrä"), "500");
    Napauta("Command2");
    EXPECT_EQ(peli->m.RakennusMääräys[2 * static_cast<int>(Rakennuslaji::Siilo) + 1], 500);
    Napauta("Command1");
    RakennaPäivässä();
    EXPECT_EQ(peli->m.RakennusMääräys[2 * static_cast<int>(Rakennuslaji::Siilo)], 0);
    EXPECT_EQ(peli->m.SiilonKoko, SingleArvo(ylä - 100));
    EXPECT_EQ(RajanYlittäväKohde(peli->m, peli->ik), nullptr);
    EXPECT_TRUE(tui.viat.empty());
}

// An order that brings the silo exactly to its top is taken, and the silo built saves and opens.
TEST_F(RakennuksetTesti, AnOrderReachingTheTopExactlyIsTaken)
{
    const double ylä = välit::SiilonKoko.ylä;
    TilaaSiilo(1000);
    ASSERT_FALSE(HasFatalFailure());
    Napauta("Command2");
    EXPECT_EQ(peli->m.RakennusMääräys[2 * static_cast<int>(Rakennuslaji::Siilo) + 1], 1000);
    EXPECT_LT(peli->m.Raha, 1e8f);
    Napauta("Command1");
    RakennaPäivässä();
    EXPECT_EQ(peli->m.RakennusMääräys[2 * static_cast<int>(Rakennuslaji::Siilo)], 0);
    EXPECT_EQ(peli->m.SiilonKoko, SingleArvo(ylä));
    EXPECT_EQ(RajanYlittäväKohde(peli->m, peli->ik), nullptr);
    EXPECT_TRUE(tui.viat.empty());
}

// A dairy at level 4 with one level already on order has no room for another.
TEST_F(RakennuksetTesti, APlantIsNotOrderedPastItsTopLevel)
{
    UusiPeli("Normaali", false);
    const int meijeri = static_cast<int>(Rakennuslaji::Meijeri);
    peli->m.RakennusKoko[LaitosKohta(Rakennuslaji::Meijeri)] = 4;
    peli->m.RakennusMääräys[2 * meijeri + 1] = 1;
    peli->m.Raha = 1e7f;
    Avaa();
    Napauta("Picture6");
    ASSERT_EQ(Teksti(R, "kohde"), "Meijeri");
    ASSERT_TRUE(Ohjain(R, "Command2")->isEnabled());
    std::string viesti;
    auto askel = SuljeViesti(viesti);
    Napauta("Command2");
    askel.Lopeta();
    EXPECT_EQ(viesti, "Et voi laajentaa enempää!\n\nRakennuksen taso voi olla enintään 5.");
    EXPECT_EQ(peli->m.Raha, 1e7f);
    EXPECT_EQ(peli->m.RakennusMääräys[2 * meijeri], 0);
    EXPECT_EQ(peli->m.RakennusMääräys[2 * meijeri + 1], 1);
}

// The raised frame follows the pointer from picture to picture, also when the pointer goes
// straight from one to its neighbour (or to a neighbour's days label) without touching the
// window between them: one frame at a time, and none left drawn on the picture it left.
TEST_F(RakennuksetTesti, KehysSeuraaOsoitintaKuvastaToiseen)
{
    UusiPeli("Normaali", true); // the sawmill locked: its days label shows
    Avaa();
    const auto kuva = [this](const char* nimi) { return static_cast<RakennusKuva*>(Ohjain(R, nimi)); };
    const char* reitti[][2] = {{"Picture6", "Picture6"}, {"Picture15", "Picture15"}, {"Picture5", "Picture5"},
                               {"RakenneSahaz", "picture4"}, {"Picture1", "Picture1"}};
    const char* edellinen = nullptr;
    for (const auto& [osoitettu, kehystetty] : reitti) {
        SCOPED_TRACE(osoitettu);
        Liiku(osoitettu);
        int kehyksiä = 0;
        for (RakennusKuva* k : Ohjain(R, "Pinta")->findChildren<RakennusKuva*>())
            kehyksiä += k->Kehys();
        EXPECT_EQ(kehyksiä, 1);
        EXPECT_TRUE(kuva(kehystetty)->Kehys());
        if (edellinen) {
            // The left picture shows its own top row again, not the frame's white line.
            RakennusKuva* vanha = kuva(edellinen);
            const QImage piirretty = vanha->grab().toImage();
            const QImage oma = vanha->Kuva().toImage();
            for (int x = 4; x < vanha->width() - 4; x += 8)
                EXPECT_EQ(piirretty.pixel(x, 0), oma.pixel(x, 0)) << x;
        }
        edellinen = kehystetty;
    }
}

} // namespace
} // namespace torpi::testi
