// The main window as the player meets it after a new game: readouts, locks, keys, the quit
// question, the hover highlight and help line, and its Load when pictures are missing.
#include <QLabel>

#include <algorithm>
#include <cmath>
#include <string>

#include "gamestate/Paanakyma.h"
#include "gamestate/Tallennevalit.h"
#include "shell/windows/Odottaminen.h"
#include "shell/windows/Paallimmainen.h"
#include "shell/windows/Player.h"
#include "game/windows/TorpiKuori.h"
#include "game/windows/TorpiNapit.h"

namespace torpi::testi {
namespace {

using TorpiTesti = TorpiKuori;

TEST_F(TorpiTesti, UusiPeliNäyttääLukemat)
{
    const struct {
        const char* vaikeus;
        const char* raha;
    } tapaukset[] = {{"Helppo", "15000"}, {"Normaali", "10000"}, {"Vaikea", "8000"}};
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.vaikeus);
        UusiPeli(t.vaikeus);
        EXPECT_EQ(Päivämäärä(), "1.6.1980");
        EXPECT_EQ(Teksti("Vuodenaikaz"), "Kesä");
        EXPECT_EQ(Teksti("Rahaz"), t.raha);
        EXPECT_EQ(Teksti("Versio"), "v 1,6");
        // Today's weather with its temperature in the label.
        EXPECT_FALSE(Osa<QLabel>("Torpi", "Sää")->pixmap().isNull());
        EXPECT_TRUE(Teksti("AsteLuku").endsWith(" °c")) << Teksti("AsteLuku").toStdString();
        // Each gauge's bar stands as high as its share of the frame's inner height.
        for (int i = 1; i <= 4; ++i) {
            const auto* kehys = Osa("Torpi", ("mit" + std::to_string(i)).c_str());
            const auto* palkki = Osa("Torpi", ("Mittari" + std::to_string(i)).c_str());
            ASSERT_TRUE(kehys && palkki);
            const Palkki odotettu = MittarinPalkki(peli->pää.mittarit[i], kehys->height() - 4);
            EXPECT_EQ(palkki->isHidden() ? 0 : palkki->height(), std::min(odotettu.korkeus, kehys->height() - 4))
                << "Mittari" << i;
        }
        EXPECT_GT(Osa("Torpi", "Mittari1")->height(), 0); // a new holding has fodder
        // Five missing stars in a row, the season's picture on every button.
        for (int k = 0; k < 5; ++k) {
            const auto* tähti = Osa<QLabel>("Torpi", ("TP_Kuva(" + std::to_string(k) + ")").c_str());
            EXPECT_TRUE(tähti->isVisible());
            EXPECT_FALSE(tähti->pixmap().isNull());
            EXPECT_EQ(tähti->x(), Osa("Torpi", "TP_Kuva(0)")->x() + 25 * k);
        }
        EXPECT_FALSE(Nappi("Command4")->Kuva().isNull());
        EXPECT_EQ(Nappi("Command4")->Kuva().toImage(), Nappi("Lopetus")->Kuva().toImage());
        EXPECT_TRUE(Nappi("Command4")->hasFocus());
        EXPECT_TRUE(Lista()->isHidden());
        EXPECT_TRUE(tui.viat.empty());
        EXPECT_TRUE(tui.ilmoitukset.empty());
    }
}

// The locks follow the stars at each Activate, and advertising needs the law of supply and demand.
TEST_F(TorpiTesti, LukituksetSeuraavatTähtiä)
{
    UusiPeli();
    Torpi& t = torpi();
    const struct {
        bool järjestelmä;
        int tähdet;
        bool kysyntälaki;
        bool auki;
    } tapaukset[] = {
        {true, 0, true, false}, {true, 1, true, true}, {false, 0, true, true}, {true, 5, false, true},
    };
    for (const auto& c : tapaukset) {
        SCOPED_TRACE(std::to_string(c.järjestelmä) + " " + std::to_string(c.tähdet));
        peli->m.TähtiJärjestelmä = c.järjestelmä;
        peli->m.Tähdet = static_cast<Byte>(c.tähdet);
        peli->m.KysyntäLaki = c.kysyntälaki;
        t.Aktivoitu();
        for (const char* n : {"Command5", "Command9", "Command11"})
            EXPECT_EQ(Nappi(n)->isEnabled(), c.auki) << n;
        EXPECT_EQ(Nappi("Command11")->isHidden(), !c.kysyntälaki);
        EXPECT_TRUE(Nappi("Command1")->isEnabled());
    }

    // A star earned meanwhile opens them at the next Activate, not before.
    peli->m.TähtiJärjestelmä = true;
    peli->m.Tähdet = 0;
    t.Aktivoitu();
    peli->m.Tähdet = 1;
    t.NäytäLukemat();
    EXPECT_FALSE(Nappi("Command5")->isEnabled());
    EXPECT_EQ(Osa<QLabel>("Torpi", "TP_Kuva(0)")->pixmap().toImage(),
              LataaKuva(peli->kansio, "\\Kuvat\\Tähti.gif").toImage());
    t.Aktivoitu();
    EXPECT_TRUE(Nappi("Command5")->isEnabled());

    // A star tells what it asks for.
    std::string vaatimukset;
    auto askel = Kun([&] { return Näkyy("Message"); },
                     [&] {
                         vaatimukset = peli->m.ViestiTeksti;
                         Napsauta("Message", "sulje");
                     });
    QTest::mouseClick(Osa("Torpi", "TP_Kuva(0)"), Qt::LeftButton);
    EXPECT_EQ(vaatimukset, "Tähden saavuttamiseen :\nEläimiä : 10, Siilo : 200, Varasto : 200\n");

    // Under the message box the window is disabled, and its Activate moves no focus.
    Nappi("Command1")->setFocus();
    t.setEnabled(false);
    t.Aktivoitu();
    EXPECT_FALSE(Nappi("Command4")->hasFocus());
    t.setEnabled(true);
}

// Esc asks the quit question from the window and from every button but "Mainonta"; "Ei"
// leaves the game running as it was, "Kyllä" ends the program.
TEST_F(TorpiTesti, EscJaLopetuskysymys)
{
    UusiPeli();
    const auto kysyttiin = [&](QWidget* kohde, const char* vastaus) {
        bool näkyi = false;
        auto askel = Kun([&] { return Näkyy("Message"); },
                         [&, vastaus] {
                             näkyi = true;
                             EXPECT_EQ(peli->m.ViestiTeksti, Torpi::Lopetuskysymys);
                             Napsauta("Message", vastaus);
                         });
        QTest::keyClick(kohde, Qt::Key_Escape);
        Tapahtumakierros();
        return näkyi;
    };
    for (const char* nimi : {"Command1", "Command4", "Command9", "Hepotalli", "Lopetus"})
        EXPECT_TRUE(kysyttiin(Nappi(nimi), "ei")) << nimi;
    EXPECT_TRUE(kysyttiin(&torpi(), "ei"));
    EXPECT_TRUE(kysyttiin(Lista(), "ei"));
    EXPECT_EQ(tui.lopetukset, 0);
    EXPECT_TRUE(Näkyy("Torpi"));
    EXPECT_EQ(Päivämäärä(), "1.6.1980");
    EXPECT_TRUE(torpi().isEnabled());
    EXPECT_TRUE(Nappi("Command4")->hasFocus());

    // "Mainonta" has no key handler: Esc on it asks nothing.
    peli->m.Tähdet = 1;
    torpi().Aktivoitu();
    bool kysyttiinMainonnasta = false;
    QTimer vahti;
    QObject::connect(&vahti, &QTimer::timeout, [&] {
        if (Näkyy("Message")) {
            kysyttiinMainonnasta = true;
            Napsauta("Message", "ei");
        }
    });
    vahti.start(1);
    // The quit question waits for its answer inside the key press, so a question that was
    // not asked by the time the press returns never comes; the watch only answers a wrong one.
    peli->m.ViestiTeksti.clear();
    QTest::keyClick(Nappi("Command11"), Qt::Key_Escape);
    vahti.stop();
    EXPECT_FALSE(kysyttiinMainonnasta);
    EXPECT_TRUE(peli->m.ViestiTeksti.empty());

    EXPECT_EQ(tui.lopetukset, 0);
    EXPECT_TRUE(kysyttiin(Nappi("Command2"), "kyllä"));
    EXPECT_EQ(tui.lopetukset, 1);
}

TEST_F(TorpiTesti, KorostusJaOhjeteksti)
{
    UusiPeli("Normaali", true, true);
    Torpi& t = torpi();
    peli->m.Tähdet = 1; // every button open
    t.Aktivoitu();
    QLabel* ohje = Osa<QLabel>("Torpi", "Ohje");
    EXPECT_TRUE(ohje->isVisible());
    EXPECT_EQ(ohje->text().toStdString(), Torpi::Tervetuloa);

    // "Sopimukset" starts at 11.25 points and counts as not highlighted.
    Osoita(Nappi("Command10"));
    EXPECT_EQ(Nappi("Command10")->Koko(), TorpiNapit::Korostus);
    EXPECT_TRUE(ohje->text().startsWith("Sopimukset sisältävät"));
    // Its neighbour goes back to rest with the normal picture.
    Osoita(Nappi("Command9"));
    EXPECT_EQ(Nappi("Command10")->Koko(), TorpiNapit::Korostus); // not in the shop's list
    Osoita(Nappi("Command8"));
    EXPECT_EQ(Nappi("Command9")->Koko(), TorpiNapit::Perus);
    EXPECT_EQ(Nappi("Command9")->Kuva().toImage(), Nappi("Command1")->Kuva().toImage());
    EXPECT_NE(Nappi("Command8")->Kuva().toImage(), Nappi("Command1")->Kuva().toImage());

    // The bare window puts every button back; the help sentence stays until another writes.
    OsoitaPintaa();
    EXPECT_EQ(Nappi("Command8")->Koko(), TorpiNapit::Perus);
    EXPECT_EQ(Nappi("Command10")->Koko(), TorpiNapit::Perus);
    EXPECT_TRUE(ohje->text().startsWith("Tämä valikko sisältää työntekijöiden"));

    Osoita(Nappi("Lopetus"));
    EXPECT_EQ(ohje->text(), "Tämä valikko sulkee torpin välittömästi, ilman eläkkeelle jäämistä.");

    // A locked button leaves the pointer to the window, which puts the highlights back.
    peli->m.Tähdet = 0;
    t.Aktivoitu();
    Osoita(Nappi("Command5"));
    EXPECT_EQ(Nappi("Command5")->Koko(), TorpiNapit::Perus);
    EXPECT_EQ(Nappi("Lopetus")->Koko(), TorpiNapit::Perus);
}

// The pointer over the readouts and pictures themselves, not only over the bare hover areas
// around them: each control hands the move on, and in help mode writes its sentence.
TEST_F(TorpiTesti, OhjeLukemienJaMittarienYllä)
{
    UusiPeli("Normaali", true, true);
    peli->pää.liikevaihtoNäkyvissä = true; // as with a bookkeeper
    torpi().NäytäLukemat();
    QLabel* ohje = Osa<QLabel>("Torpi", "Ohje");
    const struct {
        const char* osa;
        const char* alku;
    } tapaukset[] = {
        {"mit1", "Mittarit kertovat"},   {"mit4", "Mittarit kertovat"}, {"Image1", "Mittarit kertovat"},
        {"Päiväz", "Päivämäärästä näet"}, {"Vuosiz", "Päivämäärästä näet"}, {"Vuodenaikaz", "Päivämäärästä näet"},
        {"Label2", "Päivämäärästä näet"}, {"Rahaz", "Tästä näet käteismäärän."},
        {"liikevaihtoz", "Liike vaihto kertoo"}, {"PlayerLogo", Player::LogonOhje},
    };
    for (const auto& c : tapaukset) {
        SCOPED_TRACE(c.osa);
        QWidget* w = Osa("Torpi", c.osa);
        ASSERT_TRUE(w && w->isVisible());
        ohje->setText("");
        // Image1 is only seen where no gauge covers it: its left margin.
        Osoita(w, std::string_view(c.osa) == "Image1" ? QPoint(5, w->height() / 2) : w->rect().center());
        EXPECT_TRUE(ohje->text().startsWith(QString::fromUtf8(c.alku))) << ohje->text().toStdString();
    }
    // Over a bar inside its frame too.
    ohje->setText("");
    Osoita(Osa("Torpi", "Mittari1"));
    EXPECT_TRUE(ohje->text().startsWith("Mittarit kertovat"));
}

// The music icon grows a fifth and a star a tenth under the pointer, with or without help
// mode, and both take their pictures' size back over the bare window.
TEST_F(TorpiTesti, KuvakeJaTähtiKasvavatOsoittimenAlla)
{
    UusiPeli();
    QLabel* logo = Osa<QLabel>("Torpi", "PlayerLogo");
    QLabel* tähti = Osa<QLabel>("Torpi", "TP_Kuva(2)");
    const QSize logoKoko = logo->size(), tähtiKoko = tähti->size();
    ASSERT_FALSE(tähti->pixmap().isNull());

    Osoita(tähti);
    EXPECT_EQ(tähti->width(), std::lround(tähti->pixmap().width() * 1.1));
    EXPECT_EQ(tähti->height(), std::lround(tähti->pixmap().height() * 1.1));
    Osoita(logo);
    EXPECT_EQ(logo->width(), std::lround(logoKoko.width() * 1.2));

    OsoitaPintaa();
    EXPECT_EQ(logo->size(), logoKoko);
    EXPECT_EQ(tähti->size(), tähtiKoko);
    EXPECT_TRUE(Osa("Torpi", "Ohje")->isHidden());
}

TEST_F(TorpiTesti, IlmanOhjetilaaOhjeriviPysyyPiilossa)
{
    UusiPeli();
    QLabel* ohje = Osa<QLabel>("Torpi", "Ohje");
    Osoita(Nappi("Command1"));
    Osoita(Osa("Torpi", "Päiväz"));
    Osoita(Osa("Torpi", "mit2"));
    EXPECT_TRUE(ohje->isHidden());
    EXPECT_TRUE(ohje->text().isEmpty());
    Osoita(Nappi("Command1"));
    EXPECT_EQ(Nappi("Command1")->Koko(), TorpiNapit::Korostus); // the highlight still works
}

// Under the message box and under the monthly report the main window waits disabled, and its
// pictures keep their colours: an earned star stays golden, the weather keeps its sky.
TEST_F(TorpiTesti, KuvatPitävätVärinsäIkkunanOdottaessa)
{
    UusiPeli();
    peli->m.Tähdet = 1;
    torpi().NäytäLukemat();
    const char* kuvat[] = {"TP_Kuva(0)", "TP_Kuva(1)", "Sää", "PlayerLogo", "mit1"};
    const auto Katso = [&] {
        std::vector<QImage> k;
        for (const char* n : kuvat)
            k.push_back(Osa("Torpi", n)->grab().toImage());
        return k;
    };
    const std::vector<QImage> ennen = Katso();
    ASSERT_NE(ennen[0], ennen[1]); // earned and missing look apart

    bool katsottu = false;
    auto askel = Kun([&] { return Näkyy("Message"); },
                     [&] {
                         EXPECT_FALSE(torpi().isEnabled());
                         const std::vector<QImage> nyt = Katso();
                         for (size_t i = 0; i < nyt.size(); ++i)
                             EXPECT_EQ(nyt[i], ennen[i]) << kuvat[i];
                         katsottu = true;
                         Napsauta("Message", "sulje");
                     });
    tui.Viesti("Huomio", 0);
    EXPECT_TRUE(katsottu);

    tui.Raportti("Testaaja - Kuukausiraportti : 30.6.1980", {{"Tulot :", 0, 5}});
    ASSERT_FALSE(torpi().isEnabled());
    const std::vector<QImage> raportinAlla = Katso();
    for (size_t i = 0; i < raportinAlla.size(); ++i)
        EXPECT_EQ(raportinAlla[i], ennen[i]) << kuvat[i];
    Napsauta("Raportti", "Command1");
}

// The money sign stands behind the main window, so it covers neither "Lopeta peli" nor the
// player's icon; over another window it is in front again.
TEST_F(TorpiTesti, RahakylttiEiPeitäLopetusta)
{
    UusiPeli();
    tui.Rahakyltti("10000", true);
    EXPECT_TRUE(Näkyy("RahaKyltti"));
    torpi().hide();
    torpi().show();
    const QPoint lopetus = Nappi("Lopetus")->mapTo(&pohja, QPoint(40, 2));
    EXPECT_EQ(pohja.childAt(lopetus), Nappi("Lopetus"));
    EXPECT_EQ(Päällimmäinen(pohja, lopetus), &torpi()); // seen whole, not only reached
    Sijainen& tuotteet = Ikkuna("Tuotteet");
    EXPECT_TRUE(pohja.Etsi("RahaKyltti")->geometry().contains(lopetus));
    EXPECT_EQ(Päällimmäinen(pohja, lopetus), pohja.Etsi("RahaKyltti"));
    tuotteet.hide();
}

// The windows that come and go over the main window give it back its activation: the event
// window, the code line and the music player live on it.
TEST_F(TorpiTesti, IkkunatPalaavatPääikkunaan)
{
    UusiPeli();
    Torpi& t = torpi();
    tui.Tapahtuma("\\Kuvat\\sattumat\\Onnittelu.jpg", "Onnittelut!", false);
    EXPECT_EQ(pohja.Aktiivinen(), pohja.Etsi("ikkuna"));
    peli->m.Raha = 12345;
    Napsauta("ikkuna", "Command1");
    EXPECT_EQ(pohja.Aktiivinen(), &t);
    EXPECT_EQ(Teksti("Rahaz"), "12345"); // Activate refreshed the readouts
    EXPECT_TRUE(Nappi("Command4")->hasFocus());

    QWidget* koodirivi = Osa("Torpi", "Koodirivi");
    QTest::mouseClick(Osa("Torpi", "Versio"), Qt::LeftButton);
    EXPECT_TRUE(koodirivi->isVisible());
    QTest::keyClick(koodirivi, Qt::Key_Escape);
    EXPECT_TRUE(koodirivi->isHidden());
    EXPECT_FALSE(Näkyy("Message")); // Esc on the code line is the code line's

    QTest::mouseClick(Osa("Torpi", "PlayerLogo"), Qt::LeftButton);
    EXPECT_TRUE(Osa("Torpi", "Player")->isVisible());
    t.Aktivoitu();
    EXPECT_TRUE(Osa("Torpi", "Player")->isHidden());
}

// The hidden label under the readouts gives charisma on a click, no further than a save holds.
TEST_F(TorpiTesti, PiiloLabelinKarismaPysyyRajoissa)
{
    UusiPeli();
    const Single Ylä = static_cast<Single>(välit::Karisma.ylä);
    const Single rivit[][2] = {{0, 20}, {Ylä - 10, Ylä}, {Ylä, Ylä}};
    for (const auto& [ennen, jälkeen] : rivit) {
        peli->m.Karisma = ennen;
        QTest::mouseClick(Osa("Torpi", "Label8"), Qt::LeftButton);
        EXPECT_EQ(peli->m.Karisma, jälkeen) << ennen;
    }
}

// Every caption of the main window, at rest and highlighted, keeps a margin from its
// button's sides: the last letter of "Rakennukset" or "Pankkiasiat" does not meet the edge.
TEST_F(TorpiTesti, KuvatekstitEivätKoskeReunaan)
{
    UusiPeli();
    for (KuvaNappi* nappi : torpi().findChildren<KuvaNappi*>()) {
        if (nappi->text().isEmpty())
            continue;
        for (const double koko : {TorpiNapit::Perus, TorpiNapit::Korostus}) {
            SCOPED_TRACE(nappi->text().toStdString() + " " + std::to_string(koko));
            nappi->AsetaKoko(koko);
            // The button alone: the focus mark lies over it as a child of its own.
            QImage kuva(nappi->size(), QImage::Format_ARGB32);
            kuva.fill(Qt::white);
            nappi->render(&kuva, QPoint(), QRegion(), QWidget::DrawWindowBackground);
            // Ink across the caption's line (grey on a locked button), inside the edge's own
            // two pixels.
            int vasen = kuva.width(), oikea = -1;
            for (int y = kuva.height() / 4; y <= kuva.height() * 3 / 4; ++y)
                for (int x = 2; x < kuva.width() - 2; ++x)
                    if (qGray(kuva.pixel(x, y)) < 150) {
                        vasen = std::min(vasen, x);
                        oikea = std::max(oikea, x);
                    }
            ASSERT_GE(oikea, 0);
            EXPECT_GE(vasen, 5);
            EXPECT_LE(oikea, kuva.width() - 6);
        }
    }
}

// Under a report or a box the main window is locked, and every button on it draws its caption
// in one grey, whether it was locked already (the extra services before the first star) or not.
TEST_F(TorpiTesti, LukitunIkkunanNapitSamanHarmaita)
{
    UusiPeli(); // with stars: "Maa-alueet", "Tarvikkeet" and "Mainonta" locked
    ASSERT_FALSE(Nappi("Command9")->isEnabled());
    torpi().setEnabled(false);
    // The darkest ink of a button's caption, and the share of its line that is ink.
    const auto muste = [](KuvaNappi& nappi) {
        QImage kuva(nappi.size(), QImage::Format_ARGB32);
        kuva.fill(Qt::white);
        nappi.render(&kuva, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        int tummin = 255;
        for (int y = 4; y < kuva.height() - 4; ++y)
            for (int x = 4; x < kuva.width() - 4; ++x)
                tummin = std::min(tummin, qGray(kuva.pixel(x, y)));
        return tummin;
    };
    int verrattu = 0;
    const int eläimet = muste(*Nappi("Command1"));
    for (KuvaNappi* nappi : torpi().findChildren<KuvaNappi*>()) {
        if (nappi->text().isEmpty() || !nappi->isVisible())
            continue;
        SCOPED_TRACE(nappi->text().toStdString());
        EXPECT_EQ(muste(*nappi), eläimet);
        ++verrattu;
    }
    EXPECT_GE(verrattu, 12);
    torpi().setEnabled(true);
    EXPECT_LT(muste(*Nappi("Command1")), muste(*Nappi("Command9"))) << "a locked button reads as the others";
}

// A weather picture that does not load: going on still sets up the rest of the Load; leaving
// ends it there, with the day menu still empty.
struct TorpiLatausTesti : Kuori {};

TEST_F(TorpiLatausTesti, PuuttuvaSääkuvaJatketaan)
{
    ui.vikaVastaukset.assign(20, true);
    Torpi& t = pohja.Ikkuna<Torpi>();
    EXPECT_GE(ui.viat.size(), 8u);
    EXPECT_NE(ui.viat.front().find("Torpi pää formi. Ladatessa alkuasetuksia."), std::string::npos);
    EXPECT_EQ(Osa<QListWidget>("Torpi", "Päivävalikko")->count(), 3);
    EXPECT_TRUE(pohja.Etsi("RahaKyltti") != nullptr);
    EXPECT_EQ(peli->m.VirheMäärä, 0);
    (void)t;
}

// The Load creates the game windows it colours, so none of them meets the player in its
// design colour when it is first opened.
TEST_F(TorpiLatausTesti, LatausLuoMustatIkkunat)
{
    ui.vikaVastaukset.assign(40, true);
    pohja.Ikkuna<Torpi>();
    for (const char* nimi : {"Eläimet", "Torpi", "Hevostalli", "Käyrät", "Pankki", "Pellot", "Työvoima",
                             "Rakennukset", "Raportti", "Tilanne", "Topten", "Tuotteet"}) {
        SCOPED_TRACE(nimi);
        const PeliIkkuna* w = pohja.Etsi(QString::fromUtf8(nimi));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Taustaväri(), QColor(Qt::black));
        EXPECT_TRUE(w->isHidden());
    }
    ASSERT_NE(pohja.Etsi("RahaKyltti"), nullptr);
}

TEST_F(TorpiLatausTesti, PuuttuvaSääkuvaLopetetaan)
{
    ui.vikaVastaukset = {false};
    pohja.Ikkuna<Torpi>();
    EXPECT_EQ(ui.viat.size(), 1u);
    EXPECT_EQ(Osa<QListWidget>("Torpi", "Päivävalikko")->count(), 0);
    EXPECT_EQ(peli->m.VirheMäärä, 1);
}

} // namespace
} // namespace torpi::testi
