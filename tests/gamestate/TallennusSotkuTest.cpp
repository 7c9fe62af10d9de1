// Mangled saved games: a few hundred fixed mutations of the fixture through the reader. Each
// one either reads or fails with the game's own error, and a refused one changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "core/Virhe.h"
#include "game/Avaus.h"
#include "gamestate/Tallennus.h"
#include "gamestate/TallennusMuoto.h"
#include "gamestate/TallennusTestitila.h"

namespace torpi {
namespace {

namespace fs = std::filesystem;

const fs::path Kiinto = fs::path(TORPI_FIXTURES) / "saves";

// One mutation of `s`, drawn from `gen`: bytes changed, cut out, repeated or added, lines
// swapped or dropped. Some work on the plain text, so the number parsing is reached too.
std::string Sotke(std::string s, std::mt19937& gen)
{
    const auto kohta = [&](std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(gen); };
    const auto tavu = [&] { return static_cast<char>(std::uniform_int_distribution<int>(0, 255)(gen)); };
    switch (std::uniform_int_distribution<int>(0, 7)(gen)) {
    case 0: // a random byte
        if (!s.empty())
            s[kohta(s.size())] = tavu();
        break;
    case 1: // cut a piece out
        if (!s.empty()) {
            const std::size_t a = kohta(s.size());
            s.erase(a, kohta(s.size() - a) + 1);
        }
        break;
    case 2: // repeat a piece
        if (!s.empty()) {
            const std::size_t a = kohta(s.size());
            s.insert(a, s.substr(a, kohta(64) + 1));
        }
        break;
    case 3: // random bytes in between
        s.insert(kohta(s.size() + 1), std::string(kohta(8) + 1, tavu()));
        break;
    case 4: // truncate
        s.resize(kohta(s.size() + 1));
        break;
    default: { // a plain line replaced by another plain text
        auto rivit = Rivit(s);
        if (rivit.empty())
            break;
        static const char* korvaavat[] = {"", " ", "x", "-", "1e999", " 99999 ", "-32769", " 1,5 ", "True",
                                          " 2147483648 ", "NaN", "0x10", " 256 ", " -1 ", " 32767 ", "1E+38"};
        const std::size_t r = kohta(rivit.size());
        std::string uusi;
        for (std::size_t i = 0; i < rivit.size(); ++i) {
            uusi += i == r ? Sekoita(korvaavat[kohta(std::size(korvaavat))]) : std::string(rivit[i]);
            uusi += "\r\n";
        }
        s = uusi;
        break;
    }
    }
    return s;
}

TEST(TallennusSotku, MangledGamesReadOrFailWithTheGamesOwnError)
{
    const std::string alkuperäinen = testi::LueKokonaan(Kiinto / "Rikas.sav");
    ASSERT_FALSE(alkuperäinen.empty());
    std::mt19937 gen(20240611);
    int luettuja = 0;
    int virheitä = 0;
    for (int kierros = 0; kierros < 400; ++kierros) {
        std::string s = alkuperäinen;
        const int muutoksia = std::uniform_int_distribution<int>(1, 3)(gen);
        for (int k = 0; k < muutoksia; ++k)
            s = Sotke(std::move(s), gen);
        Muuttujat m;
        Ikkunatila ik;
        try {
            LueTallenne(s, m, ik);
            ++luettuja;
        } catch (const Virhe& v) {
            ++virheitä;
            EXPECT_TRUE(v.Numero() == 5 || v.Numero() == 6 || v.Numero() == 13 || v.Numero() == 62 ||
                        v.Numero() == 380)
                << "round " << kierros << ": error " << v.Numero();
        }
        (void)Tarkiste(s);
    }
    // Both roads are taken.
    EXPECT_GT(luettuja, 10);
    EXPECT_GT(virheitä, 200);
}

class TallennusSotkuTiedostot : public testi::TallennusKansio {};

TEST_F(TallennusSotkuTiedostot, AMangledGameWithAFittingCheckLeavesTheGameAsItWasOrReadsWhole)
{
    const std::string alkuperäinen = testi::LueKokonaan(Kiinto / "Rikas.sav");
    testi::TäytäRikasTila(peli.m, peli.ik);
    peli.m.Päivä = 1;
    peli.ik.Tilanne.Kohde = "Sotku";
    std::mt19937 gen(7);
    for (int kierros = 0; kierros < 60; ++kierros) {
        const std::string s = Sotke(alkuperäinen, gen);
        testi::KirjoitaKokonaan(Data("Sotku.sav"), s);
        testi::KirjoitaKokonaan(Data("Sotku.fxf"), Tarkiste(s) + "\r\n");
        const Muuttujat m = peli.m;
        const Ikkunatila ik = peli.ik;
        ui.vikaVastaukset = {kierros % 2 == 0};
        if (AvaaTilanne(peli)) {
            peli.m = m; // read whole; start the next round from the same game
            peli.ik = ik;
        } else {
            Muuttujat jälkeen = peli.m;
            jälkeen.VirheMäärä = m.VirheMäärä;
            EXPECT_TRUE(jälkeen == m) << "round " << kierros;
            EXPECT_TRUE(peli.ik == ik) << "round " << kierros;
        }
        ui.vikaVastaukset.clear();
    }
}

} // namespace
} // namespace torpi
