// The background music: the playlist, the rules that choose the next song, and what the
// music module plays and says.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Virhe.h"
#include "gamestate/Peli.h"
#include "shell/Musiikki.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"
#include "support/UusiKansio.h"

namespace torpi {
namespace {

namespace fs = std::filesystem;

// The notice that every play request gets while the player is not set up.
const std::string kEiAlustettu = "Ilmoitus Torpi: Midejä ei saatu alustettua. Midit eivät ehkä tule toimimaan oikein.";
// The notice for a play with nothing chosen, a file that does not load, or a file gone since the
// list was read.
const std::string kEiMidejä =
    "Ilmoitus Torpi: Peli ei löytänyt midejä musiikkikansiosta. Tarkasta midejen sijainti ja korjaa mahdolliset "
    "virheet. Ongelman jatkuessa ota yhteyttä pelin tekijään.";

// Builds a list b0.mid, b1.mid, … with the given entry chosen; -1 means nothing chosen.
Soittolista Lista(int määrä, int valittu)
{
    Soittolista l;
    for (int i = 0; i < määrä; ++i)
        l.biisit.push_back("b" + std::to_string(i) + ".mid");
    l.valittu = valittu;
    return l;
}

// A source that always draws the same value.
struct Vakio : Satunnainen {
    // The fixed draw; 0 pins every draw to the first entry of any list.
    double arvo = 0;
    // Counts draws, so a test can see that ArvoBiisi drew more than once.
    int nostot = 0;
    double Rnd() override
    {
        ++nostot;
        return arvo;
    }
};

// A player that records "Lataa <file>", "Käynnistä", "Pysäytä", "Vapauta".
struct FakeSoitin : MidiSoitin {
    std::vector<std::string> kutsut;
    // Name of the last file loaded, empty until a Lataa succeeds; Ladattu answers from it.
    std::string ladattu;
    bool alustusKaatuu = false;
    bool vapautusKaatuu = false;

    void Alusta() override
    {
        kutsut.push_back("Alusta");
        if (alustusKaatuu)
            Heitä(virhe::EiTiedostoa, "Tiedostoa ei löydy: TimGM6mb.sf2");
    }
    void Lataa(const fs::path& tiedosto) override
    {
        // Throws before ladattu or the log changes, so the song loaded earlier stays loaded.
        if (tiedosto.filename() == "rikki.mid")
            Heitä(virhe::EiTiedostoa);
        ladattu = tiedosto.filename().string();
        kutsut.push_back("Lataa " + ladattu);
    }
    bool Ladattu() const override { return !ladattu.empty(); }
    void Käynnistä() override
    {
        // Starting with nothing loaded is a logic error here, so a test fails if Musiikki ever
        // starts without a successful load.
        if (ladattu.empty())
            throw std::logic_error("nothing loaded");
        kutsut.push_back("Käynnistä");
    }
    void Pysäytä() override { kutsut.push_back("Pysäytä"); }
    void Vapauta() override
    {
        kutsut.push_back("Vapauta");
        // The release is logged before the throw, so a test sees it was attempted.
        if (vapautusKaatuu)
            throw std::runtime_error("release");
    }
    // Stands in for the device reporting a song's natural end through the MidiSoitin hook
    // BiisiLoppui.
    void Loppu() { BiisiLoppui(); }
};

TEST(Soittojärjestys, SeuraavaListanJärjestyksessä)
{
    struct Tapaus {
        int määrä, valittu, seuraava;
    };
    // Next in order wraps after the last entry and starts from 0 when nothing is chosen; an empty
    // list stays at -1, e.g. {3, 2, 0} goes from the last of three to the first.
    const Tapaus tapaukset[] = {
        {0, -1, -1}, {1, -1, 0}, {1, 0, 0}, {2, 0, 1}, {2, 1, 0}, {3, -1, 0}, {3, 1, 2}, {3, 2, 0},
    };
    for (const Tapaus& t : tapaukset) {
        Soittolista l = Lista(t.määrä, t.valittu);
        SeuraavaJärjestyksessä(l);
        EXPECT_EQ(l.valittu, t.seuraava) << t.määrä << " songs, from " << t.valittu;
    }
}

TEST(Soittojärjestys, ArvontaEiKoskaanOtaEnsimmäistä)
{
    struct Tapaus {
        int määrä;
        std::vector<double> arvonnat;
        int valittu;
    };
    // With two songs, 0.1 and 0.3 land on the first entry and are drawn again before 0.7 gives
    // entry 1; a single song is taken without drawing at all.
    const Tapaus tapaukset[] = {
        {0, {}, -1},              // nothing to draw from
        {1, {}, 0},               // the one song, without a draw
        {2, {0.1, 0.3, 0.7}, 1},  // the first entry is drawn again until another comes
        {2, {0.99}, 1},
        {3, {0.2, 0.5}, 1},
        {4, {0.9}, 3},
    };
    for (const Tapaus& t : tapaukset) {
        testi::SkriptiSatunnainen rnd;
        rnd.arvot.assign(t.arvonnat.begin(), t.arvonnat.end());
        Soittolista l = Lista(t.määrä, -1);
        ArvoBiisi(l, rnd);
        EXPECT_EQ(l.valittu, t.valittu) << t.määrä << " songs";
        // Every scripted draw is used up, so the number of redraws is exact, not merely enough.
        EXPECT_TRUE(rnd.arvot.empty()) << t.määrä << " songs";
    }

    // A source stuck on the first entry cannot hold the game.
    Vakio nolla;
    Soittolista l = Lista(5, 3);
    // A source that only ever gives the first entry must still end on another one, here entry 1,
    // after more than one draw.
    ArvoBiisi(l, nolla);
    EXPECT_EQ(l.valittu, 1);
    EXPECT_GT(nolla.nostot, 1);
}

struct Musiikkitesti : ::testing::Test {
    fs::path kansio = testi::UusiKansio("torpi-musiikki");
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{kansio}};
    FakeSoitin soitin;
    // Built on the fixture's game and fake player; the fixture's members are declared so that both
    // exist before it.
    Musiikki musiikki{peli, soitin};

    ~Musiikkitesti() override
    {
        std::error_code ec;
        fs::remove_all(kansio, ec);
    }

    // Writes the files with "MThd" content and rereads the list, since the list does not follow
    // the folder by itself.
    void Biisit(const std::string& kansionNimi, std::initializer_list<const char*> nimet)
    {
        fs::create_directories(kansio / kansionNimi);
        for (const char* nimi : nimet)
            std::ofstream(kansio / kansionNimi / nimi) << "MThd";
        musiikki.LueSoittolista();
    }
    void Alusta()
    {
        // Setup must succeed, and its call is cleared so that later expectations see only playing
        // calls.
        ASSERT_TRUE(musiikki.AlustaMidit());
        soitin.kutsut.clear();
    }
};

TEST_F(Musiikkitesti, SoittolistaOnKansionMiditAakkosjärjestyksessä)
{
    // A folder named like a song must not become an entry.
    fs::create_directories(kansio / "midi" / "alikansio.mid");
    // Only names ending in .mid in any letter case are kept; .midi and .txt are left out, and a
    // folder spelt "midi" is read.
    Biisit("midi", {"sadepäivä.MID", "Aamu.mid", "kylätie.Mid", "nuotit.txt", "pitkä.midi", "Heinä.mid"});
    EXPECT_EQ(musiikki.Lista().biisit,
              (std::vector<std::string>{"Aamu.mid", "Heinä.mid", "kylätie.Mid", "sadepäivä.MID"}));
    EXPECT_EQ(musiikki.Lista().valittu, -1);

    fs::remove_all(kansio / "midi");
    // A removed folder gives an empty list, with no notice and no failure.
    musiikki.LueSoittolista();
    EXPECT_TRUE(musiikki.Lista().biisit.empty());
}

TEST_F(Musiikkitesti, AlustuksenVikaKerrotaanJaMusiikkiJääPois)
{
    soitin.alustusKaatuu = true;
    // A failed setup is reported as false, kept as the setup error with its number, and told to
    // the player once with the failure place recorded.
    EXPECT_FALSE(musiikki.AlustaMidit());
    EXPECT_FALSE(musiikki.Alustettu());
    ASSERT_TRUE(musiikki.AlustusVirhe());
    EXPECT_EQ(musiikki.AlustusVirhe()->Numero(), virhe::EiTiedostoa);
    EXPECT_EQ(peli.m.VianPaikka, "Initializoimassa Midejä");
    ASSERT_EQ(ui.kutsut.size(), 1u);
    EXPECT_EQ(ui.kutsut[0].rfind("Ilmoitus Torpi: Torpi suoritti vikatilan Midien initializoimisessa.\nVian numero "
                                 ": 53. Vika selite : Tiedostoa ei löydy: TimGM6mb.sf2\r\nJos omistat Windows Vista",
                                 0),
              0u)
        << ui.kutsut[0];

    // Not set up: every play says so once, "Stop" does nothing, nothing is loaded.
    Biisit("Midi", {"a.mid", "b.mid"});
    ui.kutsut.clear();
    rnd.arvot = {0.7};
    musiikki.ArvoJaSoita();
    musiikki.SeuraavaJaSoita();
    musiikki.PysäytäMidi();
    // Both play requests give the not-set-up notice, while "Stop" stays silent.
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{kEiAlustettu, kEiAlustettu}));
    // Only the earlier setup reached the player: nothing was loaded, started or stopped.
    EXPECT_EQ(soitin.kutsut, std::vector<std::string>{"Alusta"});
}

TEST_F(Musiikkitesti, SoitetaanValittuJaTyhjästäKerrotaanKerran)
{
    Biisit("Midi", {"a.mid", "b.mid", "rikki.mid"});
    Alusta();

    // Nothing chosen yet: one message, nothing starts.
    musiikki.SoitaMidi();
    // Nothing chosen yet gives a single notice and no call to the player.
    EXPECT_EQ(ui.kutsut, std::vector<std::string>{kEiMidejä});
    EXPECT_TRUE(soitin.kutsut.empty());

    ui.kutsut.clear();
    musiikki.Valitse(1);
    musiikki.SoitaMidi();
    // Choosing only selects; SoitaMidi then loads the entry and starts it.
    EXPECT_EQ(soitin.kutsut, (std::vector<std::string>{"Lataa b.mid", "Käynnistä"}));

    // A file that does not load: one message, and the song loaded before starts again.
    soitin.kutsut.clear();
    musiikki.Valitse(2);
    musiikki.SoitaMidi();
    EXPECT_EQ(ui.kutsut, std::vector<std::string>{kEiMidejä});
    // The broken file leaves b.mid loaded, so only a restart of it reaches the player.
    EXPECT_EQ(soitin.kutsut, std::vector<std::string>{"Käynnistä"});

    // A file gone since the list was read.
    ui.kutsut.clear();
    fs::remove(kansio / "Midi" / "a.mid");
    musiikki.Valitse(0);
    musiikki.SoitaMidi();
    // The file removed after the list was read gives the same single notice.
    EXPECT_EQ(ui.kutsut, std::vector<std::string>{kEiMidejä});
}

TEST_F(Musiikkitesti, BiisinLoppuTuoSeuraavan)
{
    Biisit("Midi", {"a.mid", "b.mid", "c.mid"});
    Alusta();
    musiikki.Valitse(2);
    int muutoksia = 0;
    // The callback counts each change of the chosen entry made by a song's end.
    musiikki.KunValintaMuuttuu([&] { ++muutoksia; });

    soitin.Loppu(); // after the last, the first
    EXPECT_EQ(musiikki.Lista().valittu, 0);
    soitin.Loppu();
    EXPECT_EQ(musiikki.Lista().valittu, 1);
    // Each natural end loads and starts the next song in order.
    EXPECT_EQ(soitin.kutsut, (std::vector<std::string>{"Lataa a.mid", "Käynnistä", "Lataa b.mid", "Käynnistä"}));
    EXPECT_EQ(muutoksia, 2);

    peli.m.SatunnainenBiisi = true;
    soitin.kutsut.clear();
    // Random mode draws among three: 0.1 lands on the first entry and is drawn again, and 0.8
    // gives entry 2.
    rnd.arvot = {0.1, 0.8};
    soitin.Loppu();
    EXPECT_EQ(musiikki.Lista().valittu, 2);
    EXPECT_EQ(soitin.kutsut, (std::vector<std::string>{"Lataa c.mid", "Käynnistä"}));
    EXPECT_TRUE(ui.kutsut.empty());
}

TEST_F(Musiikkitesti, ArvoSeuraavaJaStop)
{
    Biisit("Midi", {"a.mid", "b.mid"});
    Alusta();

    // ">>" with nothing chosen plays the first; an entry the player picks only selects it.
    musiikki.SeuraavaJaSoita();
    EXPECT_EQ(soitin.ladattu, "a.mid");
    musiikki.Valitse(1);
    // Picking an entry only selects it and leaves the loaded song as it was.
    EXPECT_EQ(soitin.ladattu, "a.mid");
    musiikki.SeuraavaJaSoita();
    EXPECT_EQ(soitin.ladattu, "a.mid"); // after the last, the first

    // Two songs at random: always the second.
    rnd.arvot = {0.2, 0.6};
    musiikki.ArvoJaSoita();
    EXPECT_EQ(soitin.ladattu, "b.mid");

    soitin.kutsut.clear();
    musiikki.PysäytäMidi();
    // "Stop" only stops the player and does not release it.
    EXPECT_EQ(soitin.kutsut, std::vector<std::string>{"Pysäytä"});
}

TEST_F(Musiikkitesti, TaustamusiikkiPelinAlussa)
{
    Alusta();
    // With the setting off nothing starts.
    musiikki.AloitaTaustamusiikki();
    EXPECT_TRUE(soitin.kutsut.empty());
    EXPECT_TRUE(ui.kutsut.empty());

    // No music at all: what the player hears of it is the one message.
    peli.m.TaustaMusiikki = true;
    musiikki.AloitaTaustamusiikki();
    EXPECT_EQ(ui.kutsut, std::vector<std::string>{kEiMidejä});
    EXPECT_TRUE(soitin.kutsut.empty());

    // One song: the random rule takes it.
    ui.kutsut.clear();
    Biisit("Midi", {"ainoa.mid"});
    musiikki.AloitaTaustamusiikki();
    // A single song takes no draw, so it plays with no draws scripted.
    EXPECT_EQ(soitin.kutsut, (std::vector<std::string>{"Lataa ainoa.mid", "Käynnistä"}));
    EXPECT_TRUE(ui.kutsut.empty());
}

TEST_F(Musiikkitesti, LopetusOnHiljainen)
{
    Alusta();
    // A successful release reports true.
    EXPECT_TRUE(musiikki.LopetaMidit());
    EXPECT_EQ(soitin.kutsut, std::vector<std::string>{"Vapauta"});

    soitin.vapautusKaatuu = true;
    // A failing release reports false and tells the player nothing.
    EXPECT_FALSE(musiikki.LopetaMidit());
    EXPECT_TRUE(ui.kutsut.empty());
}

} // namespace
} // namespace torpi
