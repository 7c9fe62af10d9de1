// The audio device on SDL's dummy driver: a WAV plays to its end before the call returns, a
// song's natural end moves the playlist on while a stop or a replacement does not, and a
// machine without a device is told so.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/Satunnainen.h"
#include "gamestate/Peli.h"
#include "shell/windows/Aanikortti.h"
#include "shell/Aanet.h"
#include "shell/Musiikki.h"
#include "support/Aikaraja.h"
#include "support/FakePelaaja.h"
#include "support/UusiKansio.h"

namespace torpi {
namespace {

namespace fs = std::filesystem;
using Kello = std::chrono::steady_clock;

void Kirjoita(const fs::path& polku, const std::vector<std::uint8_t>& tavut)
{
    fs::create_directories(polku.parent_path());
    std::ofstream(polku, std::ios::binary).write(reinterpret_cast<const char*>(tavut.data()),
                                                 static_cast<std::streamsize>(tavut.size()));
}

void Lisää(std::vector<std::uint8_t>& t, std::uint32_t arvo, int tavuja, bool isoEnsin)
{
    for (int i = 0; i < tavuja; ++i) {
        const int siirto = isoEnsin ? 8 * (tavuja - 1 - i) : 8 * i;
        t.push_back(static_cast<std::uint8_t>((arvo >> siirto) & 0xff));
    }
}

// 16-bit mono PCM at 22050 Hz, a quiet tone of `ms` milliseconds.
std::vector<std::uint8_t> Wav(int ms)
{
    const std::uint32_t näytteitä = 22050u * static_cast<std::uint32_t>(ms) / 1000u;
    std::vector<std::uint8_t> t{'R', 'I', 'F', 'F'};
    Lisää(t, 36 + 2 * näytteitä, 4, false);
    for (char c : std::string("WAVEfmt "))
        t.push_back(static_cast<std::uint8_t>(c));
    Lisää(t, 16, 4, false);
    Lisää(t, 1, 2, false);      // PCM
    Lisää(t, 1, 2, false);      // mono
    Lisää(t, 22050, 4, false);
    Lisää(t, 44100, 4, false);  // bytes per second
    Lisää(t, 2, 2, false);
    Lisää(t, 16, 2, false);
    for (char c : std::string("data"))
        t.push_back(static_cast<std::uint8_t>(c));
    Lisää(t, 2 * näytteitä, 4, false);
    for (std::uint32_t i = 0; i < näytteitä; ++i)
        Lisää(t, (i / 25) % 2 ? 2000u : static_cast<std::uint32_t>(-2000) & 0xffff, 2, false);
    return t;
}

// A one-track MIDI file with one drum hit held for `tikit` (192 to a second): a short one
// ends on its own soon after, an hour's cannot end while a test looks at it.
std::vector<std::uint8_t> Midi(std::uint32_t tikit = 0x10)
{
    std::vector<std::uint8_t> raita{0x00, 0x99, 42, 90};
    // The hold as a variable-length number, seven bits a byte, the highest first.
    std::vector<std::uint8_t> pituus{static_cast<std::uint8_t>(tikit & 0x7f)};
    for (tikit >>= 7; tikit; tikit >>= 7)
        pituus.insert(pituus.begin(), static_cast<std::uint8_t>(0x80 | (tikit & 0x7f)));
    raita.insert(raita.end(), pituus.begin(), pituus.end());
    for (std::uint8_t b : {0x89, 42, 0, 0x00, 0xff, 0x2f, 0x00})
        raita.push_back(b);
    std::vector<std::uint8_t> t{'M', 'T', 'h', 'd'};
    Lisää(t, 6, 4, true);
    Lisää(t, 0, 2, true);
    Lisää(t, 1, 2, true);
    Lisää(t, 96, 2, true);
    for (char c : std::string("MTrk"))
        t.push_back(static_cast<std::uint8_t>(c));
    Lisää(t, static_cast<std::uint32_t>(raita.size()), 4, true);
    t.insert(t.end(), raita.begin(), raita.end());
    return t;
}

constexpr std::uint32_t Tunti = 3600 * 192;

// Passes of the event loop until `valmis` holds; a hang ends at the tests' ceiling.
bool Odota(const std::function<bool()>& valmis)
{
    const auto raja = Kello::now() + testi::Aikaraja();
    while (!valmis() && Kello::now() < raja) {
        QCoreApplication::processEvents();
        usleep(2000);
    }
    return valmis();
}

struct AanikorttiTesti : ::testing::Test {
    fs::path kansio = testi::UusiKansio("torpi-aanikortti");
    testi::FakePelaaja ui;
    PeliSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{kansio}};

    AanikorttiTesti() { peli.m.Ääniefektit = true; }
    ~AanikorttiTesti() override
    {
        std::error_code ec;
        fs::remove_all(kansio, ec);
    }
};

TEST_F(AanikorttiTesti, WavSoiLoppuunEnnenPaluuta)
{
    Kirjoita(kansio / "Äänet" / "Sairas.wav", Wav(150));
    Kirjoita(kansio / "Äänet" / "virhe.wav", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'j', 'u', 'n', 'k'});
    Äänikortti kortti;

    // However slow the machine, the sound cannot be over sooner than it lasts.
    const auto alku = Kello::now();
    SoitaÄäni(peli, kortti, "Sairas");
    EXPECT_GE(Kello::now() - alku, std::chrono::milliseconds(120));
    EXPECT_TRUE(ui.kutsut.empty());

    SoitaÄäni(peli, kortti, "virhe"); // not a sound the device can read
    ASSERT_EQ(ui.kutsut.size(), 1u);
    EXPECT_NE(ui.kutsut[0].find("virhetila wav äänien käsittelyssä"), std::string::npos);
}

TEST_F(AanikorttiTesti, VainLuonnollinenLoppuVieSeuraavaan)
{
    Kirjoita(kansio / "Midi" / "a.mid", Midi(Tunti));
    Kirjoita(kansio / "Midi" / "b.mid", Midi());
    Kirjoita(kansio / "Midi" / "c.mid", Midi(Tunti));
    Äänikortti kortti;
    Musiikki musiikki(peli, kortti);
    musiikki.LueSoittolista();
    ASSERT_TRUE(musiikki.AlustaMidit()) << (ui.kutsut.empty() ? "" : ui.kutsut[0]);
    // A start replaced at once: the song plays on, and the list stays.
    musiikki.Valitse(0);
    musiikki.SoitaMidi();
    musiikki.SoitaMidi();
    EXPECT_EQ(musiikki.Lista().valittu, 0);
    EXPECT_TRUE(kortti.Soi());

    // A song that ends by itself moves the list on, and the next one plays.
    musiikki.Valitse(1);
    musiikki.SoitaMidi();
    ASSERT_TRUE(Odota([&] { return musiikki.Lista().valittu != 1; }));
    EXPECT_EQ(musiikki.Lista().valittu, 2);
    EXPECT_TRUE(kortti.Soi());

    // "Stop": the hook reports the end, nothing follows it, and the music stays off.
    const std::uint64_t ilmoituksia = kortti.Loppuilmoituksia();
    musiikki.PysäytäMidi();
    ASSERT_TRUE(Odota([&] { return kortti.Loppuilmoituksia() > ilmoituksia; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(musiikki.Lista().valittu, 2);
    EXPECT_FALSE(kortti.Soi());
    EXPECT_TRUE(ui.kutsut.empty());

    EXPECT_TRUE(musiikki.LopetaMidit());
    EXPECT_FALSE(kortti.Ladattu());
}

TEST_F(AanikorttiTesti, IlmanÄänikorttiaKerrotaan)
{
    // A driver that starts but cannot open its device: SDL's file driver with no file to write.
    const char* ennen = std::getenv("SDL_AUDIODRIVER");
    const std::string vanha = ennen ? ennen : "";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (kansio / "ei" / "kansiota" / "ääni.raw").c_str(), 1);
    {
        Äänikortti kortti;
        EXPECT_FALSE(kortti.Laitteita());
        SoitaÄäni(peli, kortti, "klik");
        ASSERT_EQ(ui.kutsut.size(), 1u);
        EXPECT_NE(ui.kutsut[0].find("ei löytänyt koneesta äänikorttia"), std::string::npos);

        Musiikki musiikki(peli, kortti);
        EXPECT_FALSE(musiikki.AlustaMidit());
        ASSERT_EQ(ui.kutsut.size(), 2u);
        EXPECT_NE(ui.kutsut[1].find("Vian numero : 5. Vika selite : Mix_OpenAudio"), std::string::npos)
            << ui.kutsut[1];
    }
    unsetenv("SDL_DISKAUDIOFILE");
    if (ennen)
        setenv("SDL_AUDIODRIVER", vanha.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

} // namespace
} // namespace torpi
