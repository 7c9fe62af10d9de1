// The labour window as a player uses it: the job list, the panel, hiring within the room,
// dismissing with a lawsuit that returns here, the wage slider, overtime, hover, and a wage
// talk through the real message box and event window, in a program folder of the test's own.
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextEdit>

#include <deque>

#include "gamestate/Maararajat.h"
#include "shell/windows/Kuvaruutu.h"
#include "shell/windows/Kuori.h"
#include "shell/windows/Kuvalaatikko.h"
#include "workforce/Palkat.h"
#include "workforce/Palkkaneuvottelut.h"
#include "workforce/windows/Tyovoima.h"

namespace torpi::testi {
namespace {

// Draws from a script first, then a steady middle value that starts no talk and no lawsuit.
struct Vuorot : Satunnainen {
    // Values handed out in order by Rnd; a test fills this just before the action whose draws it
    // wants to fix.
    std::deque<double> arvot;
    double Rnd() override
    {
        // Once the script runs out, every draw is 0.5.
        if (arvot.empty())
            return 0.5;
        const double v = arvot.front();
        arvot.pop_front();
        return v;
    }
};

// A KuvaNappi is first told the pointer has entered; then any widget gets a move with no button
// held at the point, by default (3, 3) near its top left corner.
void Liiku(QWidget* w, QPoint kohta = {3, 3})
{
    if (qobject_cast<KuvaNappi*>(w)) {
        QEnterEvent tulo(kohta, kohta, w->mapToGlobal(kohta));
        QApplication::sendEvent(w, &tulo);
    }
    QMouseEvent e(QEvent::MouseMove, kohta, w->mapToGlobal(kohta), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The shell with a game of its own: plain one-colour pictures are written under Kuvat in the
// test's folder, and the game starts in summer with 10000 money and a dairy of level 1.
struct TyovoimaTesti : Kuori {
    Vuorot vuorot;

    TyovoimaTesti()
    {
        // A game of its own whose draws the test decides.
        peli = std::make_unique<Peli>(ui, vuorot, Kansio(kansio));
        // The shell is attached after peli is replaced, so its windows work on the game whose
        // draws come from vuorot.
        pohja.Kiinnitä(*peli);
        const auto k = kansio / "Kuvat";
        for (int n = 1; n <= 3; ++n)
            Kuva(k / ("otsikko" + std::to_string(n) + ".jpg"), 490, 33, QColor(60, 40, 20));
        Kuva(k / "OhraPelto2.jpg", 64, 42, QColor(220, 200, 120));
        for (const char* ihminen : {"kirjanpitäjä", "meijeri", "metsuri", "siivooja", "Tallimestari", "nahkuri"})
            Kuva(k / "ihmiset" / std::filesystem::u8path(std::string(ihminen) + ".jpg"), 81, 97, QColor(150, 90, 60));
        Kuva(k / "sattumat/tuomari.jpg", 49, 36, QColor(90, 60, 30));
        Kuva(k / "sattumat/lakimies.jpg", 49, 36, QColor(30, 60, 90));
        Muuttujat& m = peli->m;
        AsetaPerusPalkat(*peli);
        // Wages from index 1 on are put at their base; index 0 keeps what AsetaPerusPalkat gave
        // it.
        for (int a = 1; a < 17; ++a)
            m.Palkka[a] = PerusPalkkaAmmatille(static_cast<Ammatti>(a));
        m.Vaikeustaso = 1;
        m.Vuodenaika = "Kesä";
        m.Raha = 10000;
        m.RakennusKoko[LaitosKohta(Rakennuslaji::Meijeri)] = 1;
    }

    Tyovoima& Avaa()
    {
        Tyovoima& t = pohja.Ikkuna<Tyovoima>();
        t.show();
        // After show, AvauksenJälkeen runs and pending events are handled, so the list and the
        // readouts are filled before the test reads them.
        t.AvauksenJälkeen();
        QApplication::processEvents();
        return t;
    }
    QWidget* W(const char* nimi) const { return Osa("Työvoima", nimi); }
    QString Teksti(const char* nimi) const { return Osa<QLabel>("Työvoima", nimi)->text(); }
    QListWidget* Lista() const { return Osa<QListWidget>("Työvoima", "Lista"); }
    QStringList Nimet() const
    {
        QStringList n;
        for (int i = 0; i < Lista()->count(); ++i)
            n << Lista()->item(i)->text();
        return n;
    }
    // Finds the item by its exact text, fails the test fatally unless exactly one matches, and
    // clicks the centre of its row as a mouse would.
    void Valitse(const char* nimi)
    {
        const auto löydetyt = Lista()->findItems(QString::fromUtf8(nimi), Qt::MatchExactly);
        ASSERT_EQ(löydetyt.size(), 1) << nimi;
        QTest::mouseClick(Lista()->viewport(), Qt::LeftButton, {}, Lista()->visualItemRect(löydetyt[0]).center());
    }
    void Paina(const char* nimi) { Napsauta("Työvoima", nimi); }
    double Koko(const char* nimi) const { return Osa<KuvaNappi>("Työvoima", nimi)->Koko(); }
};

TEST_F(TyovoimaTesti, ListaJaPaneeliValitullaTyöllä)
{
    peli->m.TähtiJärjestelmä = true;
    peli->m.Työläiset[Ammatti::Kirjanpitäjä] = 2;
    Avaa();
    // The star system is on with no stars, so only the first four jobs are offered.
    EXPECT_EQ(Nimet(), (QStringList{"Kirjanpitäjä", "Siivooja", "Vahtikoira", "Nahkuri"}));
    EXPECT_FALSE(W("akkuna")->isVisible());
    EXPECT_EQ(Teksti("Työläisiä"), "2");

    Valitse("Kirjanpitäjä");
    EXPECT_TRUE(W("akkuna")->isVisible());
    EXPECT_EQ(Teksti("työ"), "Kirjanpitäjä");
    EXPECT_EQ(Teksti("palkka"), "3000");
    EXPECT_EQ(Teksti("työmies"), "2");
    EXPECT_EQ(Teksti("palk"), "3000");
    EXPECT_TRUE(Osa<QTextEdit>("Työvoima", "info")->toPlainText().startsWith("Kirjanpitäjä hoitaa rahalliset"));
    EXPECT_FALSE(Osa<Kuvalaatikko>("Työvoima", "kuva")->Kuva().isNull());
    // The kirjanpitäjä cannot take overtime: both overtime buttons are off, while the wage slider
    // stays usable.
    EXPECT_EQ(Teksti("YliTyö"), "Ei voida määrittää");
    EXPECT_FALSE(W("Command6")->isEnabled());
    EXPECT_FALSE(W("Command7")->isEnabled());
    EXPECT_TRUE(W("mittari")->isEnabled());
    EXPECT_EQ(ui.äänet.back(), "siirto");

    // The keys choose as the mouse does.
    QTest::keyClick(Lista(), Qt::Key_Down);
    EXPECT_EQ(Teksti("työ"), "Siivooja");
    EXPECT_EQ(Teksti("YliTyö"), "Ei");
    EXPECT_TRUE(W("Command7")->isEnabled());

    // The window's own list ignores the stars and hides the panel.
    Paina("Command2");
    // Fifteen names, and the siementäjä is not among them.
    EXPECT_EQ(Nimet().size(), 15);
    EXPECT_FALSE(Nimet().contains("Siementäjä"));
    EXPECT_FALSE(W("akkuna")->isVisible());
    EXPECT_TRUE(ui.viat.empty());
}

TEST_F(TyovoimaTesti, PalkkausRakennuksenTilaanJaErottaminen)
{
    Muuttujat& m = peli->m;
    m.Raha = 0; // no lawsuit without money
    Avaa();
    Valitse("Meijerityöntekijä");
    Paina("Command3");
    Paina("Command3");
    EXPECT_EQ(Teksti("työmies"), "2");
    EXPECT_EQ(Teksti("Työläisiä"), "2");
    // Two dairy workers at their base come to 10000 in all.
    EXPECT_EQ(Teksti("yhtpalk"), "10000");
    EXPECT_EQ(Teksti("Stres"), "Rento meininki");
    EXPECT_EQ(Teksti("Moti"), "Normaali");

    // A dairy of level 1 has room for two.
    std::string ilmoitus;
    // The notice raised by the next press is caught into ilmoitus; askel is held to the end of the
    // test so the catch stays in place.
    auto askel = SuljeViesti(ilmoitus);
    Paina("Command3");
    EXPECT_EQ(ilmoitus, "Olet palkkaamassa enemmän työvoimaa, kuin rakennuksellesi mahtuu työntekijöitä. Laajenna "
                        "ensin rakennusta, ennenkuin palkkaat lisää työvoimaa.");
    EXPECT_EQ(m.Työläiset[Ammatti::Meijerityöntekijä], 2);

    Paina("Command5");
    Paina("Command5");
    EXPECT_EQ(m.Työläiset[Ammatti::Meijerityöntekijä], 0);
    EXPECT_EQ(Teksti("työmies"), "0");
    EXPECT_EQ(Teksti("Työläisiä"), "0");
    // The bill and the ratings follow the dismissals at once.
    EXPECT_EQ(Teksti("yhtpalk"), "0");
    EXPECT_EQ(Teksti("Stres"), "");
    EXPECT_EQ(Teksti("Moti"), "");
    // Money stays at 0: with nothing to pay, neither dismissal brought a lawsuit or its event
    // window.
    EXPECT_EQ(m.Raha, 0);
    EXPECT_FALSE(Näkyy("ikkuna"));
    EXPECT_TRUE(ui.viat.empty());
}

TEST_F(TyovoimaTesti, OikeusjuttuPalaaTyövoimaan)
{
    Muuttujat& m = peli->m;
    m.Työläiset[Ammatti::Metsuri] = 1;
    Avaa();
    Paina("Command2");
    Valitse("Metsuri");
    vuorot.arvot = {0.0, 0.5}; // sued: 10000 / 5 × 0.5 + 3000, + 500
    Paina("Command5");
    // Of the two draws, the 0.5 is the factor in the award; paying 4500 leaves 5500.
    EXPECT_EQ(m.Raha, 10000 - 4500);
    ASSERT_TRUE(Näkyy("ikkuna"));
    EXPECT_EQ(Osa<QLabel>("ikkuna", "Tapahtuma")->text(),
              "Metsuri ei ollut tyytyväinen erottamiseen ja haastoi sinut oikeuteen. Jouduit korvaamaan :4500");
    EXPECT_EQ(ui.äänet.back(), "Koputus");
    // IkkunaPaluu names the window to go back to while the event window is up; closing it shows
    // Työvoima again and clears the name.
    EXPECT_EQ(m.IkkunaPaluu, "Työvoima");

    Napsauta("ikkuna", "Command1");
    EXPECT_FALSE(Näkyy("ikkuna"));
    EXPECT_TRUE(Näkyy("Työvoima"));
    EXPECT_EQ(m.IkkunaPaluu, "");
}

TEST_F(TyovoimaTesti, MittariJaYlityöt)
{
    Muuttujat& m = peli->m;
    m.Työläiset[Ammatti::Metsuri] = 2;
    m.Työläiset[Ammatti::Tallimestari] = 1;
    m.Palkka[Ammatti::Tallimestari] = 7187; // a raise agreed in wage talks this month
    m.PalkkaSovittu[Ammatti::Tallimestari] = true;
    Avaa();
    Paina("Command2");

    Valitse("Tallimestari");
    auto* mittari = Osa<QScrollBar>("Työvoima", "mittari");
    // An agreed wage holds the slider at 1000 and locks it, and the wage itself is shown
    // unchanged.
    EXPECT_EQ(mittari->value(), 1000);
    EXPECT_FALSE(mittari->isEnabled());
    EXPECT_EQ(Teksti("palk"), "7187");
    EXPECT_EQ(m.Palkka[Ammatti::Tallimestari], 7187); // looking at the job keeps its raise

    Valitse("Metsuri");
    // The metsuri's slider starts at 0; the two steps below move it by 110 and the wage with it,
    // to 7110.
    EXPECT_EQ(mittari->value(), 0);
    EXPECT_TRUE(mittari->isEnabled());
    mittari->triggerAction(QAbstractSlider::SliderSingleStepAdd); // +10, as the arrow does
    mittari->triggerAction(QAbstractSlider::SliderPageStepAdd);   // +100, as a click beside the thumb
    EXPECT_EQ(m.Palkka[Ammatti::Metsuri], 7110);
    EXPECT_EQ(Teksti("palk"), "7110");
    EXPECT_EQ(Teksti("yhtpalk"), "21407"); // 2 × 7110 + 7187
    // Back to a job whose slider stands elsewhere: the metsuri keeps the wage just set.
    Valitse("Tallimestari");
    EXPECT_EQ(m.Palkka[Ammatti::Metsuri], 7110);

    Valitse("Metsuri");
    EXPECT_EQ(Teksti("YliTyö"), "Ei");
    // Command7 turns overtime on for the chosen kind and Command6 turns it off, and each press
    // redraws the YliTyö text.
    Paina("Command7");
    EXPECT_TRUE(m.YlityöPäällä[Ammatti::Metsuri]);
    EXPECT_EQ(Teksti("YliTyö"), "Kyllä");
    Paina("Command6");
    EXPECT_FALSE(m.YlityöPäällä[Ammatti::Metsuri]);
    EXPECT_EQ(Teksti("YliTyö"), "Ei");
    EXPECT_TRUE(ui.viat.empty());
}

TEST_F(TyovoimaTesti, KoneetEivätMuutaMitään)
{
    Muuttujat& m = peli->m;
    Avaa();
    Paina("Command2");
    Valitse("Metsuri");
    Paina("Command4");
    EXPECT_EQ(Nimet(), (QStringList{"Traktori", "Puimuri", "Ompelukone", "Lypsykone", "Hautomakone"}));
    Valitse("Lypsykone");
    EXPECT_TRUE(W("akkuna")->isVisible());
    EXPECT_EQ(Teksti("työ"), "Lypsykone");
    EXPECT_TRUE(Osa<Kuvalaatikko>("Työvoima", "kuva")->Kuva().isNull());
    // A whole copy of the variables before the presses, to compare the counts, overtime and money
    // afterwards.
    const Muuttujat ennen = m;
    // With a machine chosen, hiring, dismissing and overtime change nothing.
    Paina("Command3");
    Paina("Command5");
    Paina("Command7");
    EXPECT_EQ(m.Työläiset, ennen.Työläiset);
    EXPECT_EQ(m.YlityöPäällä, ennen.YlityöPäällä);
    EXPECT_EQ(m.Raha, ennen.Raha);
}

TEST_F(TyovoimaTesti, NappienKorostus)
{
    Avaa();
    Valitse("Siivooja");
    // Hovering grows that button to 12; Command1 stands at 10 and Command7 at 8 meanwhile.
    Liiku(W("Command3"));
    EXPECT_EQ(Koko("Command3"), 12);
    EXPECT_EQ(Koko("Command1"), 10);
    EXPECT_EQ(Koko("Command7"), 8);
    // Moving onto another button hands the highlight over and brings Command3 back to 10.
    Liiku(W("Command7"));
    EXPECT_EQ(Koko("Command7"), 10);
    EXPECT_EQ(Koko("Command3"), 10);
    // The panel keeps the highlight; the window's own surface resets it.
    Liiku(W("akkuna"), {200, 100});
    EXPECT_EQ(Koko("Command7"), 10);
    QTest::mouseMove(W("Moti"), {5, 5}); // over a readout: the window's surface
    EXPECT_EQ(Koko("Command7"), 8);
    EXPECT_EQ(Koko("Command1"), 10);
}

TEST_F(TyovoimaTesti, PalkkaneuvotteluIkkunoissa)
{
    Muuttujat& m = peli->m;
    m.Työläiset[Ammatti::Tallimestari] = 1;
    Avaa();
    vuorot.arvot = {0.0, 0.99, 0.0}; // the stable master demands 100 more
    std::string kysymys;
    // Kun waits for the message box and then plays the player's part: it keeps the question,
    // checks the event window is showing too, and clicks kyllä.
    auto askel = Kun([&] { return Näkyy("Message"); },
                     [&] {
                         kysymys = m.ViestiTeksti;
                         EXPECT_TRUE(Näkyy("ikkuna"));
                         Napsauta("Message", "kyllä");
                     });
    // The talk is started directly rather than from a button, and it returns only after the box is
    // answered.
    Palkkaneuvottelut(*peli);
    // Accepting sets the new wage at once, 100 above the stable master's base of 6000.
    EXPECT_EQ(kysymys, Palkkavaatimus("Tallimestari", 6100));
    EXPECT_EQ(m.Palkka[Ammatti::Tallimestari], 6100);
    EXPECT_EQ(Osa<QLabel>("ikkuna", "Tapahtuma")->text(),
              "Sopimuksessa päästiin yhteisymmärrykseen. Uusi palkka on 6100 / kk");
    // The event window carries a picture along with the agreement.
    EXPECT_FALSE(Osa<QLabel>("ikkuna", "Kuva")->pixmap().isNull());
}

} // namespace
} // namespace torpi::testi

namespace torpi::testi {
namespace {

// "Ota töihin" at the largest staff of a kind without a building: the notice, no hire.
TEST_F(TyovoimaTesti, NoHirePastTheLargestStaff)
{
    Muuttujat& m = peli->m;
    // One short of the limit, so the first hire reaches it and the second is refused.
    m.Työläiset[Ammatti::Metsuri] = TyöläisiäEnintään - 1;
    Avaa();
    Valitse("Metsuri");
    Paina("Command3");
    // The first hire fills the staff to TyöläisiäEnintään, shown as 10000.
    EXPECT_EQ(Teksti("työmies"), "10000");
    std::string ilmoitus;
    auto askel = SuljeViesti(ilmoitus);
    Paina("Command3");
    // The notice names the kind and the limit, and the count stays at the limit.
    EXPECT_EQ(ilmoitus, "Metsuri: sinulla voi olla enintään 10000 työntekijää.");
    EXPECT_EQ(m.Työläiset[Ammatti::Metsuri], TyöläisiäEnintään);
    EXPECT_EQ(Teksti("työmies"), "10000");
}

} // namespace
} // namespace torpi::testi
