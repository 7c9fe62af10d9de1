// The products window as a player uses it: the catalogue and its stocks, a sale, a half sale,
// a fodder purchase and a donation by clicks, the accountant's panel, the two-stage Esc and
// the hover marks, in a program folder of the test's own.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>

#include <fstream>
#include <string>

#include "game/Avaus.h"
#include "gamestate/Tallennus.h"
#include "gamestate/TallennusMuoto.h"
#include "market/MyyAutomaattisesti.h"
#include "market/Perushinnat.h"
#include "shell/windows/Kuvalaatikko.h"
#include "market/windows/Tuoteluettelo.h"
#include "market/windows/Tuotteet.h"
#include "shell/windows/Kuori.h"

namespace torpi::testi {
namespace {

// Product pictures as our own coloured squares; Qt writes no GIF, and reads these by content.
void Tuotekuvat(const std::filesystem::path& kansio, std::string_view puuttuu = "")
{
    // n counts every catalogue row, skipped ones included, so each picture's hue stays tied to its
    // row's place.
    int n = 0;
    for (const Luettelorivi& r : Tuoteluettelo) {
        // One folder "Kuvat", as the other pictures of the fixture lie in.
        std::string polku = "Kuvat" + std::string(r.tiedosto.substr(6));
        // Backslashes become slashes so that the path splits into folders on every platform.
        for (char& c : polku)
            if (c == '\\')
                c = '/';
        ++n;
        // A row whose path ends with puuttuu is left unwritten, so a test can open the window with
        // that one picture missing.
        if (!puuttuu.empty() && polku.ends_with(puuttuu))
            continue;
        const std::filesystem::path tiedosto = kansio / std::filesystem::u8path(polku);
        std::filesystem::create_directories(tiedosto.parent_path());
        QImage kuva(49, 49, QImage::Format_RGB32);
        kuva.fill(QColor::fromHsv(n * 18, 160, 220));
        // On a failed save, the ASSERT returns only from this helper, not from the calling test.
        ASSERT_TRUE(kuva.save(QString::fromStdString(tiedosto.string()), "PNG"));
    }
}

// Fixture over Kuori that writes every picture the window loads into the test's own program folder
// and sets up a known farm. Cash is 1000, and a silo of 500 holds 400.5 fodder. Meat is at -3 to
// exercise the shortage display. Every product has a demand of 1000, so demand never limits these
// sales.
struct TuotteetTesti : Kuori {
    TuotteetTesti()
    {
        Tuotekuvat(kansio);
        for (int i = 1; i <= 5; ++i)
            Kuva(kansio / ("Kuvat/Valotausta" + std::to_string(i) + ".jpg"), 40, 30, QColor(0xf0, 0xe8, 0xc0));
        for (int i = 1; i <= 3; ++i)
            Kuva(kansio / ("Kuvat/otsikko" + std::to_string(i) + ".jpg"), 49, 3, QColor(0x40, 0x60, 0x30));
        Kuva(kansio / "Kuvat/ihmiset/kirjanpitäjä.jpg", 27, 32, QColor(0x90, 0x70, 0x50));
        Muuttujat& m = peli->m;
        m.Vaikeustaso = 0;
        m.Vuodenaika = "Kevät";
        m.Raha = 1000;
        m.SiilonKoko = 500;
        m.TuoteVarasto[Tuote::Rehu] = 400.5f;
        m.TuoteVarasto[Tuote::Maito] = 120;
        m.TuoteVarasto[Tuote::Villa] = 7;
        m.TuoteVarasto[Tuote::Kananmuna] = 250;
        m.TuoteVarasto[Tuote::Liha] = -3;
        for (Single& kysyntä : m.TuoteKysyntä)
            kysyntä = 1000;
    }

    // As the main window's products button leaves it.
    Tuotteet& Avaa()
    {
        Tuotteet& t = pohja.Ikkuna<Tuotteet>();
        t.show();
        t.AvauksenJälkeen();
        // processEvents runs the work queued by the opening before any test reads a widget.
        QApplication::processEvents();
        return t;
    }

    // These helpers find widgets by object name inside the window named Tuotteet. Liiku sends a
    // mouse move with no buttons to a point inside the widget, 3,3 by default, in both local and
    // global coordinates.
    QString Teksti(const char* nimi) const { return Osa<QLabel>("Tuotteet", nimi)->text(); }
    bool Näkyvissä(const char* nimi) const { return Osa("Tuotteet", nimi)->isVisible(); }
    void Paina(const char* nimi) { Napsauta("Tuotteet", nimi); }
    void Liiku(const char* nimi, QPoint kohta = {3, 3})
    {
        QWidget* w = Osa("Tuotteet", nimi);
        QMouseEvent e(QEvent::MouseMove, kohta, w->mapToGlobal(kohta), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    double Koko(const char* nimi) const { return Osa<KuvaNappi>("Tuotteet", nimi)->Koko(); }
};

// Opening loads a picture for every catalogue row and fills the stock labels. The 400.5 fodder
// shows as 400, rounded to even, and the meat shortage is set to 0 in the state as well as shown
// as 0. Both panels and the accountant's picture stay hidden, and nothing is reported.
TEST_F(TuotteetTesti, TheCatalogueShowsEveryPictureAndStock)
{
    Avaa();
    for (const Luettelorivi& r : Tuoteluettelo)
        EXPECT_FALSE(Osa<Kuvalaatikko>("Tuotteet", std::string(r.kuva).c_str())->Kuva().isNull()) << r.kuva;
    EXPECT_EQ(Teksti("maitoz"), "120");
    EXPECT_EQ(Teksti("rehuz"), "400");
    EXPECT_EQ(Teksti("lihaz"), "0");
    EXPECT_EQ(peli->m.TuoteVarasto[Tuote::Liha], 0);
    EXPECT_FALSE(Näkyvissä("akkuna"));
    EXPECT_FALSE(Näkyvissä("taulu"));
    EXPECT_FALSE(Näkyvissä("KirjanpitäjäKuva"));
    EXPECT_EQ(Osa("Tuotteet", "Pinta")->size(), QSize(796, 596));
    EXPECT_TRUE(ui.ilmoitukset.empty());
    EXPECT_TRUE(ui.viat.empty()) << (ui.viat.empty() ? "" : ui.viat[0]);
}

// With the picture behind Picture20 removed, opening gives exactly one notice and leaves that box
// empty. Picture19 still loads, and no error is counted.
TEST_F(TuotteetTesti, AMissingPictureIsToldOnceAndTheRestLoad)
{
    std::filesystem::remove(kansio / "Kuvat/tuotteet/hunaja.gif");
    Tuotteet& t = Avaa();
    (void)t;
    EXPECT_EQ(ui.ilmoitukset,
              std::vector<std::string>{"Torpi: Tuotteiden kuvien latauksessa ongelma. Kuvaa ei löytynyt"});
    EXPECT_TRUE(Osa<Kuvalaatikko>("Tuotteet", "Picture20")->Kuva().isNull());
    EXPECT_FALSE(Osa<Kuvalaatikko>("Tuotteet", "Picture19")->Kuva().isNull());
    EXPECT_EQ(peli->m.VirheMäärä, 0);
}

// With the law on and demand at 50, milk at 5 shows 600 for 120 units. The sale sells 50, adds 250
// to cash, and refreshes both the catalogue label and the panel, whose total and demand fall to 0.
TEST_F(TuotteetTesti, PickingAndSellingAProduct)
{
    peli->m.KysyntäLaki = true;
    peli->m.TuoteKysyntä[Tuote::Maito] = 50;
    Avaa();
    Paina("Picture2");
    ASSERT_TRUE(Näkyvissä("akkuna"));
    EXPECT_EQ(Teksti("tuote"), "Maito");
    EXPECT_EQ(Teksti("Hinta"), "5");
    EXPECT_EQ(Teksti("kpl"), "120");
    EXPECT_EQ(Teksti("yhinta"), "5");
    EXPECT_EQ(Teksti("Yhthinta"), "600");
    EXPECT_EQ(Teksti("Kysyntä_määrä"), "50");
    EXPECT_EQ(Teksti("laatu"), "0/7");
    EXPECT_EQ(Osa<KuvaNappi>("Tuotteet", "Command3")->text(), "Lahjoita");
    EXPECT_FALSE(Osa<Kuvalaatikko>("Tuotteet", "kuva")->Kuva().isNull());

    Paina("Command2");
    EXPECT_EQ(peli->m.TuoteVarasto[Tuote::Maito], 70);
    EXPECT_EQ(peli->m.Raha, 1250);
    EXPECT_EQ(Teksti("maitoz"), "70");
    EXPECT_EQ(Teksti("kpl"), "70");
    EXPECT_EQ(Teksti("Yhthinta"), "0");
    EXPECT_EQ(Teksti("Kysyntä_määrä"), "0");
}

// Command6 halves wool's 7 units: 3 sell at 5 and 4 remain, and the panel total shows the 15 just
// paid.
TEST_F(TuotteetTesti, AHalfSaleByClick)
{
    Avaa();
    Paina("Picture4");
    Paina("Command6");
    EXPECT_EQ(peli->m.TuoteVarasto[Tuote::Villa], 4);
    EXPECT_EQ(peli->m.Raha, 1000 + 3 * 5);
    EXPECT_EQ(Teksti("villaz"), "4");
    EXPECT_EQ(Teksti("Yhthinta"), "15");
    EXPECT_EQ(Teksti("kpl"), "4");
}

// Fodder costs 3 with a room of 99.5. The panel rounds the room and the total of 298.5 to even,
// yet buying fills the silo to 500 and charges the exact 298.5.
TEST_F(TuotteetTesti, BuyingFodderByClick)
{
    Avaa();
    Paina("Picture6");
    EXPECT_EQ(Osa<KuvaNappi>("Tuotteet", "Command3")->text(), "Osta");
    EXPECT_EQ(Teksti("kpl"), "100"); // 99.5 rounds to the even 100
    EXPECT_EQ(Teksti("Yhthinta"), "298");
    Paina("Command3");
    EXPECT_EQ(peli->m.TuoteVarasto[Tuote::Rehu], 500);
    EXPECT_FLOAT_EQ(peli->m.Raha, 1000 - 298.5f);
    EXPECT_EQ(Teksti("rehuz"), "500");
    EXPECT_EQ(Teksti("Yhthinta"), "0");
}

// For eggs, Command3 donates: all 250 go, awareness rises to 2.5, and both labels show 0.
TEST_F(TuotteetTesti, DonatingByClick)
{
    Avaa();
    Paina("Picture1");
    EXPECT_EQ(Osa<KuvaNappi>("Tuotteet", "Command3")->text(), "Lahjoita");
    Paina("Command3");
    EXPECT_EQ(peli->m.TuoteVarasto[Tuote::Kananmuna], 0);
    EXPECT_FLOAT_EQ(peli->m.Tunnettuus, 2.5f);
    EXPECT_EQ(Teksti("munaz"), "0");
    EXPECT_EQ(Teksti("kpl"), "0");
}

// Picture16 shows manure's extra setting. A click near the box's left edge turns Lannoitus on and
// leaves KäytäLautoja off, and picking boards without a carpenter hides the checkbox.
TEST_F(TuotteetTesti, TheExtraSettingTurnsItsOwnOptionOnly)
{
    Avaa();
    Paina("Picture16");
    auto* lisä = Osa<QCheckBox>("Tuotteet", "Tuotelisäasetus");
    ASSERT_TRUE(lisä->isVisible());
    EXPECT_EQ(lisä->text(), "Käytä lannoitetta pelloissasi.");
    QTest::mouseClick(lisä, Qt::LeftButton, {}, QPoint(6, lisä->height() / 2));
    EXPECT_TRUE(peli->m.Lannoitus);
    EXPECT_FALSE(peli->m.KäytäLautoja);
    Paina("Picture14"); // boards without a carpenter
    EXPECT_FALSE(lisä->isVisible());
}

// The accountant's panel appears only when an accountant is employed. Command9 steps wool's sale
// style from Kaikki through Puolet and Enemmän kuin and round again, and the amount box shows only
// for Enemmän kuin. Typing into the box keeps only digits, so -12,a5 leaves 125. The settings live
// in peli->ik, so they survive hiding and reopening the window as well as saving and loading.
// After a reset, Aktivoitu redraws the defaults.
TEST_F(TuotteetTesti, TheAccountantsPanelKeepsItsSettings)
{
    peli->m.Työläiset[Ammatti::Kirjanpitäjä] = 1;
    Avaa();
    ASSERT_TRUE(Näkyvissä("KirjanpitäjäKuva"));
    Paina("KirjanpitäjäKuva");
    ASSERT_TRUE(Näkyvissä("taulu"));
    EXPECT_EQ(ui.äänet.back(), "klik");

    QTest::mouseClick(Osa("Tuotteet", "MyyVilla"), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(peli->ik.Tuotteet.Rivi(Tuote::Villa).Value, 1);
    const char* tyylit[] = {"Puolet", "Enemmän kuin", "Kaikki", "Puolet", "Enemmän kuin"};
    for (int i = 0; i < 5; ++i) {
        Paina("Command9");
        EXPECT_EQ(Teksti("MyyVillaTyyli"), tyylit[i]);
        EXPECT_EQ(Näkyvissä("MyyVillaMäärä"), i % 3 == 1);
        if (i == 1) {
            auto* määrä = Osa<QLineEdit>("Tuotteet", "MyyVillaMäärä");
            määrä->setFocus();
            määrä->selectAll();
            QTest::keyClicks(määrä, "-12,a5");
            EXPECT_EQ(määrä->text(), "125");
        }
    }
    EXPECT_EQ(peli->ik.Tuotteet.Rivi(Tuote::Villa).Tyyli, "Enemmän kuin");
    EXPECT_EQ(peli->ik.Tuotteet.Rivi(Tuote::Villa).Määrä, "125");
    EXPECT_EQ(peli->ik.Tuotteet.Rivi(Tuote::Maito).Tyyli, "Kaikki");
    EXPECT_FALSE(Osa("Tuotteet", "Command11")->isEnabled());

    // A step back at the top of the scroll range keeps the value at 0 and the period text at every
    // month.
    Osa<QScrollBar>("Tuotteet", "rulla")->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(Teksti("MyyntiAika"), "joka kuukausi");
    EXPECT_EQ(peli->ik.Tuotteet.rulla, 0);

    // Closed, left, reopened: all as it was.
    Paina("Command4");
    EXPECT_FALSE(Näkyvissä("taulu"));
    Tuotteet& t = pohja.Ikkuna<Tuotteet>();
    t.hide();
    Avaa();
    Paina("KirjanpitäjäKuva");
    EXPECT_TRUE(Osa<QCheckBox>("Tuotteet", "MyyVilla")->isChecked());
    EXPECT_EQ(Teksti("MyyVillaTyyli"), "Enemmän kuin");
    EXPECT_TRUE(Näkyvissä("MyyVillaMäärä"));

    // Saved, the panel reset as a new game leaves it, loaded back.
    peli->m.Päivä = 1;
    peli->m.Kuukausi = 6;
    peli->m.Vuosi = 1980;
    const std::string tallenne = KirjoitaTallenne(peli->m, peli->ik);
    peli->ik.Tuotteet = {};
    t.Aktivoitu();
    EXPECT_EQ(Teksti("MyyVillaTyyli"), "Kaikki");
    EXPECT_FALSE(Näkyvissä("MyyVillaMäärä"));
    LueTallenne(tallenne, peli->m, peli->ik);
    t.Aktivoitu();
    EXPECT_TRUE(Osa<QCheckBox>("Tuotteet", "MyyVilla")->isChecked());
    EXPECT_EQ(Teksti("MyyVillaTyyli"), "Enemmän kuin");
    EXPECT_EQ(Osa<QLineEdit>("Tuotteet", "MyyVillaMäärä")->text(), "125");
    EXPECT_TRUE(Näkyvissä("MyyVillaMäärä"));
    EXPECT_EQ(Teksti("MyyntiAika"), "joka kuukausi");
}

// Esc works in two stages: the first press hides the product panel and keeps the window, and the
// second hides the window.
TEST_F(TuotteetTesti, EscClosesThePanelsFirstAndThenLeaves)
{
    Tuotteet& t = Avaa();
    Paina("Picture2");
    auto* takaisin = Osa<KuvaNappi>("Tuotteet", "Command1");
    takaisin->setFocus();
    QTest::keyClick(takaisin, Qt::Key_Escape);
    EXPECT_FALSE(Näkyvissä("akkuna"));
    EXPECT_TRUE(t.isVisible());
    QTest::keyClick(takaisin, Qt::Key_Escape);
    EXPECT_TRUE(t.isHidden());
}

// With help on, hovering sets the help text and the topic, and only the hovered picture gets a
// frame. HiiriNapilla enlarges the hovered button to 12 while the others stay at 10. Moving onto
// the bare surface clears the topic, the frame and the enlargement.
TEST_F(TuotteetTesti, HoverMarksAndHelp)
{
    peli->m.OhjeTila = true;
    Tuotteet& t = Avaa();
    t.Aktivoitu();
    EXPECT_EQ(Teksti("Ohje"), "Tervetuloa tuotteiden ostoon ja myyntiin.");
    Liiku("Image1", {2, 2});
    EXPECT_TRUE(Teksti("Ohje").startsWith("Valitse tuotteista"));

    Liiku("Picture7");
    EXPECT_EQ(Teksti("aihe"), "Tuotteet : Turkikset");
    Liiku("Picture20");
    int kehyksiä = 0;
    for (const Luettelorivi& r : Tuoteluettelo)
        kehyksiä += Osa<Kuvalaatikko>("Tuotteet", std::string(r.kuva).c_str())->Kehys() ? 1 : 0;
    EXPECT_EQ(kehyksiä, 1);
    EXPECT_TRUE(Osa<Kuvalaatikko>("Tuotteet", "Picture20")->Kehys());

    Paina("Picture2");
    t.HiiriNapilla(*Osa<KuvaNappi>("Tuotteet", "Command2"));
    EXPECT_EQ(Koko("Command2"), 12);
    EXPECT_EQ(Koko("Command1"), 10);
    EXPECT_TRUE(Teksti("Ohje").startsWith("Tämä valikko myy kaikki"));

    Liiku("Pinta", {4500 / 15, 8500 / 15});
    EXPECT_EQ(Teksti("aihe"), "Tuotteet : ");
    EXPECT_FALSE(Osa<Kuvalaatikko>("Tuotteet", "Picture20")->Kehys());
    EXPECT_EQ(Koko("Command2"), 10);
}

} // namespace
} // namespace torpi::testi

namespace torpi::testi {
namespace {

// The first of June 1980 with an accountant on the payroll and no stock below nothing, as
// every saved game holds it.
void KirjanpitäjänKesäkuu(Muuttujat& m)
{
    m.Työläiset[Ammatti::Kirjanpitäjä] = 1;
    m.Päivä = 1;
    m.Kuukausi = 6;
    m.Vuosi = 1980;
    m.TuoteVarasto[Tuote::Liha] = 0;
}

// The game written to a real saved file `nimi` in the program folder, to be opened from there.
void Tallenna(const Peli& peli, const std::filesystem::path& kansio, const std::string& nimi)
{
    // The checksum file sits beside the save under the same name. Both are opened in binary mode,
    // so the text, including the CRLF line end, reaches the disk byte for byte.
    const std::string sav = KirjoitaTallenne(peli.m, peli.ik);
    std::filesystem::create_directories(kansio / "Data");
    std::ofstream(kansio / "Data" / (nimi + ".sav"), std::ios::binary) << sav;
    std::ofstream(kansio / "Data" / (nimi + ".fxf"), std::ios::binary) << Tarkiste(sav) << "\r\n";
}

// A saved wool box of "2,9" opens showing 2, and the accountant keeps the 2 it shows.
TEST_F(TuotteetTesti, ASavedAmountOpensAsTheSaleReadsIt)
{
    Muuttujat& m = peli->m;
    KirjanpitäjänKesäkuu(m);
    tila::Automaattimyynti& villa = peli->ik.Tuotteet.Rivi(Tuote::Villa);
    villa.Value = 1;
    villa.Tyyli = "Enemmän kuin";
    villa.Määrä = "2,9";
    Tallenna(*peli, kansio, "Maara");
    // Clearing the rows before opening makes the panel's content come from the file alone.
    peli->ik.Tuotteet = {};
    peli->ik.Tilanne.Kohde = "Maara";
    ASSERT_TRUE(AvaaTilanne(*peli));

    Avaa();
    Paina("KirjanpitäjäKuva");
    ASSERT_TRUE(Näkyvissä("MyyVillaMäärä"));
    EXPECT_EQ(Osa<QLineEdit>("Tuotteet", "MyyVillaMäärä")->text(), "2");
    // Selling with Enemmän kuin and an amount of 2 leaves 2 of the 7 wool units.
    MyyAutomaattisesti(*peli);
    EXPECT_EQ(m.TuoteVarasto[Tuote::Villa], 2);
}

// A rate the reader takes in, far below the base price, once sold at a negative price: the
// window showed a total of 0 and "Myy" took 1 996 000 from the player without a word.
TEST_F(TuotteetTesti, ARateBelowTheBasePriceSellsForNothing)
{
    Muuttujat& m = peli->m;
    KirjanpitäjänKesäkuu(m);
    m.TuoteVarasto[Tuote::Maito] = 1000;
    for (Tuote t : {Tuote::Maito, Tuote::Villa, Tuote::Kananmuna})
        m.TuoteKurssi[t] = -2000;
    peli->ik.Tuotteet.Rivi(Tuote::Kananmuna).Value = 1;
    Tallenna(*peli, kansio, "Kurssi");
    // The rates are cleared after saving, so the assertion after opening proves the -2000 came
    // from the file.
    m.TuoteKurssi = {};
    peli->ik.Tilanne.Kohde = "Kurssi";
    ASSERT_TRUE(AvaaTilanne(*peli));
    ASSERT_EQ(m.TuoteKurssi[Tuote::Maito], -2000);

    Avaa();
    Paina("Picture2");
    EXPECT_EQ(Teksti("Yhthinta"), "0");
    // The full sale takes all 1000 milk for nothing, the half sale takes 3 wool for nothing, and
    // the accountant's sale of eggs does the same. Cash stays at 1000, and no turnover or income
    // goes negative.
    Paina("Command2");
    EXPECT_EQ(m.TuoteVarasto[Tuote::Maito], 0);
    EXPECT_EQ(m.Raha, 1000);
    Paina("Picture4");
    Paina("Command6");
    EXPECT_EQ(m.TuoteVarasto[Tuote::Villa], 4);
    EXPECT_EQ(m.Raha, 1000);
    MyyAutomaattisesti(*peli);
    EXPECT_EQ(m.TuoteVarasto[Tuote::Kananmuna], 0);
    EXPECT_EQ(m.Raha, 1000);
    EXPECT_GE(m.Liikevaihto, 0);
    for (Single tulo : m.TuoteTulot)
        EXPECT_GE(tulo, 0);
}

} // namespace
} // namespace torpi::testi
