// The start screen as the player meets it: the last-save offer, the name check, the
// difficulty steps, the hover sizes, the keys, and both ways into the game.
#include <QKeyEvent>
#include <QSignalSpy>

#include "gamestate/Peli.h"
#include "game/Lataus.h"
#include "gamestate/Maararajat.h"
#include "gamestate/Tallennus.h"
#include "gamestate/TallennusMuoto.h"
#include "game/UusiPeli.h"
#include "game/windows/AlkuKuori.h"
#include "game/windows/Kursorit.h"
#include "shell/windows/Kuvaruutu.h"
#include "platform/Aineistot.h"
#include "shell/windows/Odottaminen.h"
#include "shell/windows/KuvaNappi.h"
#include "game/windows/Torpi.h"
#include "status/Paivitalukemat.h"

namespace torpi::testi {
namespace {

using AlkuTesti = AlkuKuori;

const std::string EiViimeisintä = "Torpi: " + std::string(Alku::EiTallennetta);

TEST_F(AlkuTesti, LatausTäyttääAloituspaneelin)
{
    Alku& alku = Avaa();
    EXPECT_TRUE(alku.isVisible());
    EXPECT_FALSE(Näkyy("Torpi")); // made by the Load, hidden
    ASSERT_NE(pohja.Etsi("Torpi"), nullptr);
    EXPECT_EQ(peli->m.OhjelmaVersio, 1.6f);
    EXPECT_TRUE(peli->m.KysyntäLaki);

    auto* lista = Ohjain<QListWidget>("lista");
    ASSERT_EQ(lista->count(), 3);
    EXPECT_EQ(lista->item(0)->text(), "Vapaa ura, ei rajoituksia");
    EXPECT_EQ(lista->item(2)->text(), "10 vuoden omaisuuden keruu");
    EXPECT_EQ(lista->currentRow(), 0);
    EXPECT_EQ(Teksti("VTaso(0)"), "Normaali");
    EXPECT_TRUE(Ohjain<QCheckBox>("TP_Valinta")->isChecked());
    EXPECT_TRUE(Ohjain<QCheckBox>("Kysyntä_Valinta")->isChecked());
    EXPECT_FALSE(Ohjain<QCheckBox>("Ohjeita")->isChecked());
    EXPECT_EQ(Ohjain<QCheckBox>("Ohjeita")->width(), Ohjain("ikkuna")->width());
    EXPECT_FALSE(Ohjain<KuvaNappi>("Command1")->Kuva().isNull());
    EXPECT_FALSE(Ohjain<Kuvaruutu>("Taustakuva")->Kuva().isNull());
    EXPECT_TRUE(Ohjain("Lataus")->isHidden());
    EXPECT_TRUE(Ohjain<QLineEdit>("Nimesi")->hasFocus());
    EXPECT_TRUE(ui.viat.empty());
}

// The first-time help box stretches across the panel on a black band, its box and text light
// on it, so it reads over the panel's picture like the other check boxes.
TEST_F(AlkuTesti, OhjeitaValinnallaOnMustaNauha)
{
    Alku& alku = Avaa();
    auto* ohjeita = Ohjain<QCheckBox>("Ohjeita");
    const QImage kuva = alku.grab(QRect(ohjeita->mapTo(&alku, QPoint(0, 0)), ohjeita->size())).toImage();
    int mustia = 0, valkoisia = 0, ruudussa = 0;
    for (int y = 0; y < kuva.height(); ++y)
        for (int x = 0; x < kuva.width(); ++x) {
            const QColor c = kuva.pixelColor(x, y);
            mustia += c.lightness() < 16;
            valkoisia += c.lightness() > 200;
            ruudussa += x < 30 && c.lightness() > 200;
        }
    EXPECT_GT(mustia, kuva.width() * kuva.height() * 8 / 10);
    EXPECT_GT(valkoisia, 20);
    EXPECT_GT(ruudussa, 40); // the box, a little in from the edge
    EXPECT_EQ(kuva.pixelColor(kuva.width() - 4, kuva.height() / 2).lightness(), 0);
    EXPECT_EQ(kuva.pixelColor(2, 2).lightness(), 0);
}

struct IlmanPaneelinKuvaa : AlkuKuori {
    IlmanPaneelinKuvaa() : AlkuKuori({"sattumat/Pako.jpg"}) {}
};

// "No" to a missing picture passes over the pictures still to come, but the start screen is
// still whole: its modes, its last-save offer and its settings.
TEST_F(IlmanPaneelinKuvaa, PuuttuvaKuvaEiJätäAloitustaKesken)
{
    Alku& alku = Avaa();
    ASSERT_EQ(ui.viat.size(), 1u);
    EXPECT_NE(ui.viat[0].find(std::string(Alku::LatausPaikka)), std::string::npos) << ui.viat[0];
    EXPECT_TRUE(alku.isVisible());
    EXPECT_FALSE(Ohjain("Taustakuva")->isVisible());
    EXPECT_TRUE(Ohjain<KuvaNappi>("Command1")->Kuva().isNull());
    EXPECT_EQ(Ohjain<QListWidget>("lista")->count(), 3);
    EXPECT_EQ(std::count(ui.ilmoitukset.begin(), ui.ilmoitukset.end(), EiViimeisintä), 1);
    EXPECT_EQ(peli->m.VirheMäärä, 0);
}

TEST_F(AlkuTesti, ViimeisinTallenneTarjotaan)
{
    const struct {
        const char* savetus; // nullptr: no file
        const char* viime;
        bool ilmoitus;
    } tapaukset[] = {
        {nullptr, "", true},
        {"Tila1\r\n", "Tila1", false},
        {"\r\n", "", false},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.savetus ? t.savetus : "(none)");
        std::filesystem::remove(ohjelma / "Data/Savetus.dat");
        if (t.savetus)
            Kirjoita("Data/Savetus.dat", t.savetus);
        ui.ilmoitukset.clear();
        Avaa();
        EXPECT_EQ(Teksti("Viime"), t.viime);
        EXPECT_EQ(Teksti("Viime2"), t.viime);
        EXPECT_EQ(Ohjain("Command2")->isEnabled(), *t.viime != '\0');
        EXPECT_EQ(std::count(ui.ilmoitukset.begin(), ui.ilmoitukset.end(), EiViimeisintä), t.ilmoitus ? 1 : 0);
    }
}

TEST_F(AlkuTesti, TyhjäNimiEiAloitaMitään)
{
    Alku& alku = Avaa();
    const std::function<void()> aloitukset[] = {
        [&] { Napsauta("Alku", "Command1"); },
        [&] { QTest::keyClick(Ohjain("Nimesi"), Qt::Key_Return); },
    };
    for (const auto& aloita : aloitukset) {
        ui.äänet.clear();
        auto askel = SuljeViesti();
        aloita();
        EXPECT_EQ(ui.äänet, std::vector<std::string>({"virhe", "klik"}));
        EXPECT_EQ(peli->m.ViestiTeksti, "Et voi aloittaa uutta tilannetta, ennenkuin kirjoitat nimesi.");
        EXPECT_FALSE(alku.Latautuu());
        EXPECT_FALSE(Ohjain<QTimer>("Timer1")->isActive());
        EXPECT_TRUE(Ohjain("Lataus")->isHidden());
        EXPECT_TRUE(Ohjain("Command1")->isVisible());
        EXPECT_TRUE(Ohjain("Nimesi")->hasFocus()); // back to the name once the box goes
        Tapahtumakierros(); // the timer is off, so nothing can start from here
        EXPECT_FALSE(Näkyy("Torpi"));
        EXPECT_EQ(peli->m.Raha, 0);
    }
}

TEST_F(AlkuTesti, VaikeustasoPortain)
{
    Avaa();
    const struct {
        const char* nappi;
        const char* jälkeen;
    } painallukset[] = {
        {"Command4", "Helppo"}, {"Command4", "Helppo"}, {"Command3", "Normaali"},
        {"Command3", "Vaikea"}, {"Command3", "Vaikea"}, {"Command4", "Normaali"},
    };
    for (const auto& p : painallukset) {
        Napsauta("Alku", p.nappi);
        EXPECT_EQ(Teksti("VTaso(0)"), p.jälkeen) << p.nappi;
        EXPECT_EQ(Teksti("VTaso(1)"), p.jälkeen) << p.nappi;
    }
    EXPECT_TRUE(ui.äänet.empty());
}

TEST_F(AlkuTesti, HiiriSuurentaaNapinTekstin)
{
    Alku& alku = Avaa();
    KuvaNappi* napit[] = {Ohjain<KuvaNappi>("Command1"), Ohjain<KuvaNappi>("Command2"),
                          Ohjain<KuvaNappi>("Command3"), Ohjain<KuvaNappi>("Command4")};
    const struct {
        int yli; // -1: the panel's surface
        std::array<double, 4> koot;
    } siirrot[] = {
        {2, {10, 10, 12, 10}}, {0, {12, 10, 12, 10}}, {1, {10, 12, 12, 10}},
        {3, {10, 10, 10, 12}}, {-1, {10, 10, 10, 10}},
    };
    for (const auto& s : siirrot) {
        if (s.yli < 0)
            alku.HiiriPinnalla();
        else
            alku.HiiriNapilla(*napit[s.yli]);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(napit[i]->Koko(), s.koot[i]) << "over " << s.yli << ", Command" << i + 1;
    }
}

TEST_F(AlkuTesti, NimiPitääVainTallennettavat)
{
    Avaa();
    auto* nimi = Ohjain<QLineEdit>("Nimesi");
    // Typed key by key, as the player would (QTest's own typing knows only Latin-1).
    for (const QChar merkki : QString::fromUtf8("Äijä\u20ac\u4e16 Öhman, jonka nimi on liian pitkä")) {
        QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(merkki));
        QApplication::sendEvent(nimi, &e);
    }
    EXPECT_EQ(nimi->text(), QString::fromUtf8("Äijä€ Öhman, jonka n"));
    EXPECT_EQ(nimi->text().size(), NimiEnintään);
}

TEST_F(AlkuTesti, EscLopettaa)
{
    Avaa();
    QTest::keyClick(Ohjain("Nimesi"), Qt::Key_Escape);
    EXPECT_TRUE(OhjelmaSulkeutuu());
    EXPECT_FALSE(pohja.isVisible());
    PeruSulkeminen();
}

TEST_F(AlkuTesti, UusiPeliAvaaPääikkunan)
{
    Avaa();
    QTest::keyClicks(Ohjain("Nimesi"), "Testaaja");
    Ohjain<QListWidget>("lista")->setCurrentRow(1);
    Napsauta("Alku", "Command4");
    Ohjain<QCheckBox>("Ohjeita")->setChecked(true);
    Napsauta("Alku", "Command1");
    // The run waits for the timer: the loading panel is up first.
    EXPECT_TRUE(Näyttö()->Latautuu());
    EXPECT_TRUE(Ohjain("Lataus")->isVisible());
    EXPECT_FALSE(Ohjain("Command1")->isVisible());

    ASSERT_TRUE(Odota([&] { return Näkyy("Torpi"); }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Näyttö(), nullptr);
    const auto lukema = [&](const char* nimi) { return Osa<QLabel>("Torpi", nimi)->text(); };
    EXPECT_EQ(lukema("Päiväz") + "." + lukema("Kuukausiz") + "." + lukema("Vuosiz"), "1.6.1980");
    EXPECT_EQ(lukema("Rahaz"), "15000");
    EXPECT_EQ(peli->m.PelaajanNimi, "Testaaja");
    EXPECT_EQ(peli->m.Tavoite, "Miljoona");
    EXPECT_TRUE(peli->m.OhjeTila);
    EXPECT_EQ(peli->m.VirheMäärä, 0);
    EXPECT_TRUE(ui.viat.empty());
}

struct IlmanRahakylttiä : AlkuKuori {
    IlmanRahakylttiä() : AlkuKuori({"rahakyltti.jpg"}) {}
};

// After "No" to an error of the loading run, the player is back at the start panel, told so,
// and the run does not start again by itself.
TEST_F(IlmanRahakylttiä, KieltäytyminenPalaaAloitukseen)
{
    AlkuKuori& kuori = *this;
    kuori.Avaa();
    QTest::keyClicks(kuori.Ohjain("Nimesi"), "Testaaja");
    auto askel = kuori.SuljeViesti();
    kuori.Napsauta("Alku", "Command1");
    ASSERT_TRUE(AlkuKuori::Odota([&] { return !kuori.Näyttö()->Latautuu(); }));
    Tapahtumakierros();

    EXPECT_EQ(kuori.ui.viat.size(), 1u);
    EXPECT_EQ(kuori.peli->m.ViestiTeksti, Alku::AloitusKeskeytyi);
    EXPECT_FALSE(kuori.Näkyy("Torpi"));
    EXPECT_TRUE(kuori.Ohjain("Lataus")->isHidden());
    EXPECT_EQ(kuori.Ohjain<Latauspaneeli>("Lataus")->Palkki(), 50);
    EXPECT_TRUE(kuori.Ohjain("Command1")->isVisible());
    EXPECT_TRUE(kuori.Ohjain("Picture1")->isVisible());
    EXPECT_EQ(kuori.Ohjain<QLineEdit>("Nimesi")->text(), "Testaaja");
    EXPECT_FALSE(kuori.Ohjain<QTimer>("Timer1")->isActive());
    EXPECT_EQ(kuori.peli->m.Raha, 0);
    EXPECT_TRUE(kuori.peli->ik.Käyrät.Rahatila.empty());
}

struct IlmanTalikkoa : AlkuKuori {
    IlmanTalikkoa() : AlkuKuori({"talikko.ico"}) {}
};

// With the own-cursor line on, a new game puts the pitchfork on the backdrop, which every
// window takes it from; without its file the player is told once and keeps the system pointer.
void AloitaOmallaKursorilla(AlkuKuori& k)
{
    k.Kirjoita("Data/Asetukset.dat", "0\r\n0\r\n0\r\n-1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
    k.Avaa();
    EXPECT_TRUE(k.Näyttö()->Asetukset().OmaKursori);
    QTest::keyClicks(k.Ohjain("Nimesi"), "Testaaja");
    k.Napsauta("Alku", "Command1");
    ASSERT_TRUE(AlkuKuori::Odota([&] { return k.Näkyy("Torpi"); }));
}

TEST_F(AlkuTesti, OmaKursoriTalikko)
{
    AloitaOmallaKursorilla(*this);
    EXPECT_EQ(pohja.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(pohja.cursor().hotSpot(), QPoint(aineistot::TalikkoKärkiX, aineistot::TalikkoKärkiY));
    EXPECT_EQ(pohja.Etsi("Torpi")->cursor().shape(), Qt::BitmapCursor);
    EXPECT_TRUE(ui.ilmoitukset.size() == 1 && ui.ilmoitukset[0] == EiViimeisintä);
}

TEST_F(IlmanTalikkoa, PuuttuvaKursoriKerrotaanKerran)
{
    AloitaOmallaKursorilla(*this);
    EXPECT_EQ(pohja.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(std::count(ui.ilmoitukset.begin(), ui.ilmoitukset.end(), "Torpi: " + std::string(KursoriPuuttuu)), 1);
    EXPECT_TRUE(ui.viat.empty());
}

TEST_F(AlkuTesti, JatkaAvaaTallennetunPelin)
{
    for (const char* pääte : {".sav", ".fxf"})
        std::filesystem::copy_file(std::string(TORPI_FIXTURES) + "/saves/Rikas" + pääte,
                                   ohjelma / ("Data/Rikas" + std::string(pääte)));
    Kirjoita("Data/Savetus.dat", "Rikas\r\n");
    Avaa();
    Napsauta("Alku", "Command2");
    ASSERT_TRUE(Näkyy("Torpi"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Näyttö(), nullptr);
    EXPECT_EQ(peli->ik.Tilanne.Kohde, "Rikas");
    EXPECT_EQ(Osa<QLabel>("Torpi", "Päiväz")->text(), QString::number(peli->m.Päivä));
    EXPECT_EQ(peli->m.Kuukausi, 11);
    EXPECT_EQ(peli->m.Vuodenaika, "Talvi");
    EXPECT_EQ(peli->m.VirheMäärä, 0);
    EXPECT_TRUE(ui.viat.empty());
}

// The refusal is told once: "Jatka tilannetta" can no longer repeat it.
TEST_F(AlkuTesti, KieltäydyttyTallenneJättääAloitukseen)
{
    std::filesystem::copy_file(std::string(TORPI_FIXTURES) + "/saves/Orpo.sav", ohjelma / "Data/Orpo.sav");
    Kirjoita("Data/Savetus.dat", "Orpo\r\n");
    Alku& alku = Avaa();
    int ilmoituksia = 0;
    auto askel = Kun([&] { return Näkyy("Message"); }, [&] { ++ilmoituksia; Napsauta("Message", "sulje"); });
    Napsauta("Alku", "Command2");
    EXPECT_EQ(ilmoituksia, 1);
    EXPECT_FALSE(OhjelmaSulkeutuu());
    EXPECT_FALSE(alku.Latautuu());
    EXPECT_TRUE(alku.isVisible());
    EXPECT_TRUE(Ohjain("Command2")->isVisible());
    EXPECT_FALSE(Ohjain("Command2")->isEnabled());
    // Nothing is offered to continue, so no game's name stands under the button.
    EXPECT_EQ(Teksti("Viime"), "");
    EXPECT_EQ(Teksti("Viime2"), "");
    EXPECT_TRUE(Ohjain("Command1")->isEnabled());
    EXPECT_TRUE(Ohjain("Lataus")->isHidden());
    EXPECT_FALSE(Näkyy("Torpi"));
    EXPECT_EQ(peli->m.Päivä, 0);

    // The disabled button takes no click, and a continuation tells its refusal within the
    // click itself: nothing can come of the click once it has returned.
    QSignalSpy painettu(Ohjain<QPushButton>("Command2"), &QPushButton::clicked);
    Napsauta("Alku", "Command2");
    EXPECT_EQ(painettu.count(), 0);
    EXPECT_FALSE(alku.Latautuu());
    EXPECT_FALSE(Ohjain<QTimer>("Timer1")->isActive());
    EXPECT_FALSE(Näkyy("Message"));
    EXPECT_EQ(ilmoituksia, 1);
    EXPECT_TRUE(ui.viat.empty());
}

// A game whose files were removed outside the game is told so plainly and before any loading;
// only a check file that does not fit its game is refused as tampered. Either way the player
// stays at the start panel and can start a new game.
TEST_F(AlkuTesti, PuuttuvaTallenneSanotaanSuoraan)
{
    namespace fs = std::filesystem;
    const std::string eiVoi = "Tilannetta \"Rikas\" ei voi jatkaa, koska ";
    const std::string loppu = " Data kansiosta. Voit aloittaa uuden tilanteen.";
    const struct {
        std::vector<const char*> poistetut;
        const char* tarkiste; // written over the check file; nullptr: as saved
        std::string viesti;
    } tapaukset[] = {
        {{".sav", ".fxf"}, nullptr, eiVoi + "sen tiedostot puuttuvat" + loppu},
        {{".sav"}, nullptr, eiVoi + "sen tiedosto Rikas.sav puuttuu" + loppu},
        {{".fxf"}, nullptr, eiVoi + "sen tiedosto Rikas.fxf puuttuu" + loppu},
        {{}, "12345\r\n", "\nTilanteen avaamisessa esiintyi virhe.\nTodennäköisesti olet yrittänyt murtaa tilanteen "
                         "salausta, tai Torpin versio on uudempi, kuin tilanteen. Tämän takia peli ei suostu "
                         "avaamaan tilannetta.\n"},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.viesti);
        for (const char* pääte : {".sav", ".fxf"}) {
            const fs::path tiedosto = ohjelma / ("Data/Rikas" + std::string(pääte));
            fs::remove(tiedosto);
            fs::copy_file(std::string(TORPI_FIXTURES) + "/saves/Rikas" + pääte, tiedosto);
        }
        for (const char* pääte : t.poistetut)
            fs::remove(ohjelma / ("Data/Rikas" + std::string(pääte)));
        if (t.tarkiste)
            Kirjoita("Data/Rikas.fxf", t.tarkiste);
        Kirjoita("Data/Savetus.dat", "Rikas\r\n");
        Alku& alku = Avaa();
        ASSERT_TRUE(Ohjain("Command2")->isEnabled());

        std::vector<std::string> viestit;
        auto askel = Kun([&] { return Näkyy("Message"); }, [&] {
            viestit.push_back(peli->m.ViestiTeksti);
            Napsauta("Message", "sulje");
        });
        Napsauta("Alku", "Command2");
        EXPECT_EQ(viestit, std::vector<std::string>{t.viesti});
        EXPECT_FALSE(alku.Latautuu());
        EXPECT_TRUE(alku.isVisible());
        EXPECT_TRUE(Ohjain("Command1")->isVisible());
        EXPECT_TRUE(Ohjain("Command1")->isEnabled());
        EXPECT_FALSE(Ohjain("Command2")->isEnabled());
        EXPECT_EQ(Teksti("Viime"), "");
        EXPECT_EQ(Teksti("Viime2"), "");
        EXPECT_TRUE(Ohjain("Lataus")->isHidden());
        EXPECT_FALSE(Näkyy("Torpi"));
        EXPECT_EQ(peli->m.Päivä, 0);
        EXPECT_TRUE(ui.viat.empty());
    }
}

// A game whose continuation starts with the star system on shows its stars: three earned.
TEST_F(AlkuTesti, JatkoNäyttääTähdet)
{
    for (const char* pääte : {".sav", ".fxf"})
        std::filesystem::copy_file(std::string(TORPI_FIXTURES) + "/saves/Rikas" + pääte,
                                   ohjelma / ("Data/Rikas" + std::string(pääte)));
    Kirjoita("Data/Savetus.dat", "Rikas\r\n");
    Avaa();
    Napsauta("Alku", "Command2");
    ASSERT_TRUE(Näkyy("Torpi"));
    ASSERT_TRUE(peli->m.TähtiJärjestelmä);
    ASSERT_EQ(peli->m.Tähdet, 3);
    QImage ansaittu, puuttuva;
    for (int i = 0; i < 5; ++i) {
        auto* tähti = Osa<QLabel>("Torpi", ("TP_Kuva(" + std::to_string(i) + ")").c_str());
        ASSERT_NE(tähti, nullptr);
        EXPECT_TRUE(tähti->isVisible()) << i;
        const QImage kuva = tähti->pixmap().toImage();
        ASSERT_FALSE(kuva.isNull()) << i;
        (i < 3 ? ansaittu : puuttuva) = kuva;
    }
    EXPECT_NE(ansaittu, puuttuva);
}

// A saved game whose herd is the largest a file can hold: the continuation and the main
// window's readouts come without an error, let alone an end of the program.
TEST_F(AlkuTesti, SuurinLaumaJatkuu)
{
    Muuttujat m;
    Ikkunatila ik;
    m.OhjelmaVersio = 1.6f;
    m.Päivä = 5;
    m.Kuukausi = 6;
    m.Vuosi = 1981;
    m.NavetanKoko = 7;
    m.EläinMäärät[Eläinlaji::Nauta][Eläinluokka::Naaras] = EläimiäEnintään; // the largest a save may hold
    const std::string sav = KirjoitaTallenne(m, ik);
    Kirjoita("Data/Lauma.sav", sav);
    Kirjoita("Data/Lauma.fxf", Tarkiste(sav) + "\r\n");
    Kirjoita("Data/Savetus.dat", "Lauma\r\n");
    Avaa();
    Napsauta("Alku", "Command2");
    ASSERT_TRUE(Näkyy("Torpi"));
    EXPECT_EQ(peli->pää.mittarit[Mittari::Navetta], EläimiäEnintään * 100 / 7); // per cent of the cowshed
    EXPECT_EQ(Osa<QLabel>("Torpi", "Päiväz")->text(), "5");
    EXPECT_TRUE(ui.viat.empty()) << ui.viat.front();
}

struct IlmanTalvea : AlkuKuori {
    IlmanTalvea() : AlkuKuori({"Talvi.jpg"}) {}
};

// A picture missing on the way into the game names the run it belongs to and its path.
TEST_F(IlmanTalvea, PuuttuvaKuvaNimeääPaikkansa)
{
    for (const char* pääte : {".sav", ".fxf"})
        std::filesystem::copy_file(std::string(TORPI_FIXTURES) + "/saves/Rikas" + pääte,
                                   ohjelma / ("Data/Rikas" + std::string(pääte)));
    Kirjoita("Data/Savetus.dat", "Rikas\r\n");
    Avaa();
    ui.vikaVastaukset = {true, true, true};
    Napsauta("Alku", "Command2");
    ASSERT_TRUE(Näkyy("Torpi"));
    ASSERT_FALSE(ui.viat.empty());
    for (const std::string& vika : ui.viat) {
        // The main window's activation, which shows the picture, inside the continuation.
        const bool nimetty = vika.find("Vian paikka : Alku formi. Jatka tilannetta.") != std::string::npos ||
                             vika.find("Vian paikka : " + std::string(Torpi::AktivointiPaikka)) != std::string::npos;
        EXPECT_TRUE(nimetty) << vika;
        EXPECT_NE(vika.find("\\Kuvat\\Talvi.jpg"), std::string::npos) << vika;
    }
}

struct IlmanKevättä : AlkuKuori {
    IlmanKevättä() : AlkuKuori({"Kevät.jpg"}) {}
};

// The main window's activation names itself when the season's picture is missing.
TEST_F(IlmanKevättä, AktivoinninPuuttuvaKuvaNimeääPaikkansa)
{
    for (const char* pääte : {".sav", ".fxf"})
        std::filesystem::copy_file(std::string(TORPI_FIXTURES) + "/saves/Rikas" + pääte,
                                   ohjelma / ("Data/Rikas" + std::string(pääte)));
    Kirjoita("Data/Savetus.dat", "Rikas\r\n");
    Avaa();
    Napsauta("Alku", "Command2");
    ASSERT_TRUE(Näkyy("Torpi"));
    ASSERT_TRUE(ui.viat.empty());

    peli->m.Kuukausi = 3;
    AsetaVuodenaika(*peli);
    Sijainen& muu = Ikkuna("Muu");
    muu.hide(); // the main window is the topmost again: its Activate runs
    ASSERT_EQ(ui.viat.size(), 1u);
    EXPECT_NE(ui.viat[0].find("Vian paikka : " + std::string(Torpi::AktivointiPaikka)), std::string::npos)
        << ui.viat[0];
    EXPECT_NE(ui.viat[0].find("\\Kuvat\\Kevät.jpg"), std::string::npos) << ui.viat[0];
}

struct IlmanBanneria : AlkuKuori {
    IlmanBanneria() : AlkuKuori({"vinkulabs.jpg"}) {}
};

TEST_F(IlmanBanneria, PuuttuvanKuvanKansioKutenSeOnKirjoitettu)
{
    Avaa();
    ASSERT_EQ(ui.viat.size(), 1u);
    EXPECT_NE(ui.viat[0].find("Vian paikka : " + std::string(Alku::LatausPaikka)), std::string::npos) << ui.viat[0];
    EXPECT_NE(ui.viat[0].find(": \\Kuvat\\vinkulabs.jpg"), std::string::npos) << ui.viat[0];
}

} // namespace
} // namespace torpi::testi
