// The saved-game writer's short roads: whole words of the check sum and of the scrambling
// must give what byte by byte gives, and leave every other line to the full conversion.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/Virhe.h"
#include "gamestate/TallennusMuoto.h"
#include "gamestate/clsCRC.h"

namespace torpi {
namespace {

std::uint32_t CrcTavuittain(const std::vector<Byte>& tavut)
{
    std::uint32_t r = 0xFFFFFFFFu;
    for (Byte b : tavut) {
        r ^= b;
        for (int k = 0; k < 8; ++k)
            r = (r & 1u) ? (r >> 1) ^ 0xEDB88320u : r >> 1;
    }
    return ~r;
}

TEST(TallennusOikotiet, TarkistesummaOnSamaKaikillaPituuksilla)
{
    std::mt19937 g(3);
    for (std::size_t pituus = 1; pituus <= 40; ++pituus) {
        std::vector<Byte> tavut(pituus);
        for (Byte& b : tavut)
            b = static_cast<Byte>(g());
        clsCRC crc;
        crc.Algorithm(1);
        EXPECT_EQ(static_cast<std::uint32_t>(crc.CalculateBytes(tavut)), CrcTavuittain(tavut)) << pituus;
    }
}

TEST(TallennusOikotiet, AsciiRiviSekoittuuKutenMuutkin)
{
    for (std::string rivi : {std::string(" 12 "), std::string("-1,5 "), std::string("True"),
                             std::string(37, '~'), std::string("Automaattinen syöttölinjasto"), std::string()}) {
        std::string kohde(rivi.size(), '\0');
        const bool ascii = SekoitaAscii(kohde.data(), rivi);
        bool kaikkiAscii = true;
        for (char c : rivi)
            kaikkiAscii = kaikkiAscii && static_cast<unsigned char>(c) < 0x80;
        EXPECT_EQ(ascii, kaikkiAscii) << rivi;
        if (ascii)
            EXPECT_EQ(kohde, Sekoita(rivi)) << rivi;
    }
    // A control character is refused by both roads alike, in the first word or after it.
    for (std::string rivi : {std::string("ab\tc"), std::string("abcdefghij\x01")}) {
        std::string kohde(rivi.size(), '\0');
        EXPECT_THROW(SekoitaAscii(kohde.data(), rivi), Virhe);
        EXPECT_THROW(Sekoita(rivi), Virhe);
    }
}

} // namespace
} // namespace torpi
