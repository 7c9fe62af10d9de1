// Sound effects: which file a name plays, and what the player is told when no sound can play.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Virhe.h"
#include "gamestate/Peli.h"
#include "shell/Aanet.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"
#include "support/UusiKansio.h"

namespace torpi {
namespace {

namespace fs = std::filesystem;

// The exact notice the player gets when the device reports no sound hardware; the tests expect it
// once for every play request, with nothing remembered between calls.
const std::string kEiLaitetta =
    "Ilmoitus Torpi: Torpi on suorittanut virhetilan. Ongelman syynä on että torpi ei löytänyt koneesta "
    "äänikorttia tai sitä ei ole oikein asennettu. Tarkasta äänikortin toimivuus sekä sen ajurit. Jos ongelma "
    "jatkuu yhä, valitse asetuksista äänitehosteet pois käytöstä.";
// The notice for a failure inside the sound path: shown alone when playing throws, and ahead of
// the no-device notice when the device query itself throws.
const std::string kWavVirhe =
    "Ilmoitus Torpi: Torpi on suorittanut virhetilan. Ongelman syynä on virhetila wav äänien käsittelyssä. "
    "Tarkasta äänien toimivuus. Jos ongelma jatkuu yhä, valitse asetuksista äänitehosteet pois käytöstä.";

// A device that records what it was asked, in the form "Soita klik2.wav".
struct FakeLaite : ÄäniLaite {
    // What Laitteita answers; false sends every play request to the no-device notice instead of a
    // file.
    bool laitteita = true;
    bool kyselyKaatuu = false;
    bool soittoKaatuu = false;
    // Every call in order, so a test that compares the whole vector checks the order and that
    // nothing extra was asked.
    std::vector<std::string> kutsut;

    bool Laitteita() override
    {
        // Recorded before the optional throw, so a failing query still shows in the log.
        kutsut.push_back("Laitteita");
        if (kyselyKaatuu)
            throw std::runtime_error("no mixer");
        return laitteita;
    }
    void Soita(const fs::path& tiedosto) override
    {
        // Only the folder and file name are kept, so expectations do not depend on the temporary
        // folder: kansio/Äänet/klik2.wav logs as "Soita Äänet/klik2.wav".
        kutsut.push_back("Soita " + tiedosto.parent_path().filename().string() + "/" + tiedosto.filename().string());
        // The throw comes after the call is logged and goes through the game's own Heitä with
        // virhe::Ominaisuus.
        if (soittoKaatuu)
            Heitä(virhe::Ominaisuus);
    }
    void Oletusääni() override { kutsut.push_back("Oletusääni"); }
};

struct Aanet : ::testing::Test {
    fs::path kansio = testi::UusiKansio("torpi-aanet");
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{kansio}};
    FakeLaite laite;

    Aanet()
    {
        // Five files holding only "RIFF"; the fake device never reads them, so only their names
        // and existence matter here.
        fs::create_directories(kansio / "Äänet");
        for (const char* nimi : {"klik1.wav", "klik2.wav", "klik3.wav", "virhe.wav", "Sairas.wav"})
            std::ofstream(kansio / "Äänet" / nimi) << "RIFF";
        // Effects are turned on, because with them off SoitaÄäni asks the device nothing at all.
        peli.m.Ääniefektit = true;
    }
    ~Aanet() override
    {
        // The error_code overload keeps a failed cleanup from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(kansio, ec);
    }
};

TEST_F(Aanet, NimiJaSenTiedosto)
{
    // One name, the draws scripted for it, and the call expected right after the device query.
    struct Tapaus {
        const char* nimi;
        std::vector<double> arvonnat;
        const char* soitettu;
    };
    // The draws 0.0, 0.5 and 0.999 pick klik1, klik2 and klik3; other names take no draw,
    // "Virhe.wav" still finds virhe.wav, and a name with backslashes and parent steps gets the
    // default sound rather than any file.
    const Tapaus tapaukset[] = {
        {"klik", {0.0}, "Soita Äänet/klik1.wav"},
        {"klik", {0.5}, "Soita Äänet/klik2.wav"},
        {"klik", {0.999}, "Soita Äänet/klik3.wav"},
        // Only the exact lower-case name gets a variant; Klik.wav does not exist.
        {"Klik", {}, "Oletusääni"},
        {"KLIK", {}, "Oletusääni"},
        {"virhe", {}, "Soita Äänet/virhe.wav"},
        {"Virhe.wav", {}, "Soita Äänet/virhe.wav"},
        {"Sairas", {}, "Soita Äänet/Sairas.wav"},
        {"Sairas.wav", {}, "Soita Äänet/Sairas.wav"},
        {"Tuli", {}, "Oletusääni"},
        {"..\\..\\etc\\passwd", {}, "Oletusääni"},
    };
    for (const Tapaus& t : tapaukset) {
        laite.kutsut.clear();
        // Draws and their counter are reset for each case, so the count at the end belongs to this
        // name alone.
        rnd.arvot.assign(t.arvonnat.begin(), t.arvonnat.end());
        rnd.nostot = 0;
        SoitaÄäni(peli, laite, t.nimi);
        EXPECT_EQ(laite.kutsut, (std::vector<std::string>{"Laitteita", t.soitettu})) << t.nimi;
        // Each scripted draw is used and no more, which shows that only "klik" draws.
        EXPECT_EQ(rnd.nostot, static_cast<int>(t.arvonnat.size())) << t.nimi;
    }
    // An unmatched name falls back to the default sound without telling the player.
    EXPECT_TRUE(ui.kutsut.empty()); // a missing file is no failure
}

TEST_F(Aanet, PoisPäältäEiTeeMitään)
{
    peli.m.Ääniefektit = false;
    laite.laitteita = false;
    // Effects off means no device query, no draw and no notice, even though there is no device.
    SoitaÄäni(peli, laite, "klik");
    SoitaÄäni(peli, laite, "virhe");
    EXPECT_TRUE(laite.kutsut.empty());
    EXPECT_TRUE(ui.kutsut.empty());
    EXPECT_EQ(rnd.nostot, 0);
}

TEST_F(Aanet, IlmanLaitettaJokainenÄäniKertooSen)
{
    laite.laitteita = false;
    SoitaÄäni(peli, laite, "klik");
    SoitaÄäni(peli, laite, "siirto");
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{kEiLaitetta, kEiLaitetta}));
    EXPECT_EQ(laite.kutsut, (std::vector<std::string>{"Laitteita", "Laitteita"})); // asked anew each time
    // No draw is made for "klik" here, so the device check comes before the variant is chosen.
    EXPECT_EQ(rnd.nostot, 0);

    // A device query that fails is a wav failure, and then no device.
    laite.kyselyKaatuu = true;
    ui.kutsut.clear();
    SoitaÄäni(peli, laite, "virhe");
    // The failed query gives two notices in this order, and the failure place is recorded.
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{kWavVirhe, kEiLaitetta}));
    EXPECT_EQ(peli.m.VianPaikka, "Moduulissa. Soitettaessa Wav ääntä.");
}

TEST_F(Aanet, SoitonVikaKerrotaanJaKutsujaJatkaa)
{
    laite.soittoKaatuu = true;
    peli.m.VirheMäärä = 3;
    SoitaÄäni(peli, laite, "virhe");
    // A failing play gives the wav notice alone, and the failure place is still recorded.
    EXPECT_EQ(ui.kutsut, std::vector<std::string>{kWavVirhe});
    EXPECT_EQ(peli.m.VianPaikka, "Moduulissa. Soitettaessa Wav ääntä.");
    EXPECT_EQ(peli.m.VirheMäärä, 3); // not the error dialog's business
}

} // namespace
} // namespace torpi
