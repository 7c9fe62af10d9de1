/*
 * Converts between UTF-8 text and the single-byte code page. Encoding reads the UTF-8 one strictly
 * checked code point at a time, maps each to its byte, and gives up on the whole text at the first
 * bad sequence or unstorable character. Decoding maps each byte to a code point and writes that
 * out as UTF-8. Only bytes 0x80 to 0x9F go through the table `Ylempi`, and every other byte is the
 * code point of its own number. The throwing encoder and the yes/no check both go through
 * `Koodattu`, so they accept the same texts.
 */
#include "core/Merkisto.h"

#include <array>
#include <utility>

#include "core/Virhe.h"

namespace torpi {

namespace {

// 0x80 to 0x9F; the undefined five keep their own control characters.
constexpr std::array<char32_t, 32> Ylempi{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98
};

// Next code point of strict UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF);
// none when the bytes at i are no such character.
std::optional<char32_t> SeuraavaMerkki(std::string_view s, std::size_t& i)
{
    const auto tavu = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = tavu(i);
    std::size_t pituus = 0;
    char32_t m = 0;
    char32_t pienin = 0;
    if (b < 0x80) {
        ++i;
        return b;
    } else if ((b & 0xE0) == 0xC0) {
        // The lead byte's bit pattern fixes the sequence length. m keeps the lead byte's payload
        // bits, and pienin is the smallest code point that needs that length, which the overlong
        // check below uses.
        pituus = 2, m = b & 0x1F, pienin = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        pituus = 3, m = b & 0x0F, pienin = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        pituus = 4, m = b & 0x07, pienin = 0x10000;
    } else {
        // A continuation byte, or 0xF8 to 0xFF, in lead position starts no character.
        return std::nullopt;
    }
    if (s.size() - i < pituus)
        return std::nullopt;
    for (std::size_t k = 1; k < pituus; ++k) {
        if ((tavu(i + k) & 0xC0) != 0x80)
            return std::nullopt;
        // Each byte adds six payload bits: E2 82 AC builds 0x2, then 0x82, then 0x20AC.
        m = (m << 6) | (tavu(i + k) & 0x3F);
    }
    if (m < pienin || m > 0x10FFFF || (m >= 0xD800 && m <= 0xDFFF))
        return std::nullopt;
    // i moves only on success, so when none is returned it still points at the offending byte.
    i += pituus;
    return m;
}

void LisääUtf8(std::string& ulos, char32_t m)
{
    const auto c = [](char32_t v) { return static_cast<char>(v); };
    if (m < 0x80) {
        ulos += c(m);
    } else if (m < 0x800) {
        // For example, 0xE9 writes 0xC3 then 0xA9.
        ulos += c(0xC0 | (m >> 6));
        ulos += c(0x80 | (m & 0x3F));
    } else {
        // The code page reaches no further than the three-byte forms.
        ulos += c(0xE0 | (m >> 12));
        ulos += c(0x80 | ((m >> 6) & 0x3F));
        ulos += c(0x80 | (m & 0x3F));
    }
}

// The bytes, or none at the first character that cannot be stored.
std::optional<std::string> Koodattu(std::string_view utf8)
{
    std::string tavut;
    tavut.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto merkki = SeuraavaMerkki(utf8, i);
        if (!merkki)
            return std::nullopt;
        const auto koodi = YksitavuinenKoodi(*merkki);
        if (!koodi)
            return std::nullopt;
        tavut += static_cast<char>(*koodi);
    }
    return tavut;
}

} // namespace

std::optional<unsigned char> YksitavuinenKoodi(char32_t merkki)
{
    if (merkki < 0x80 || (merkki >= 0xA0 && merkki <= 0xFF))
        return static_cast<unsigned char>(merkki);
    // Any other character is searched for in the 32-entry table, and a match at index k is the
    // byte 0x80 + k.
    for (std::size_t k = 0; k < Ylempi.size(); ++k)
        if (Ylempi[k] == merkki)
            return static_cast<unsigned char>(0x80 + k);
    return std::nullopt;
}

char32_t MerkkiKoodista(unsigned char koodi)
{
    // Outside 0x80 to 0x9F a byte stands for itself, the same rule YksitavuinenKoodi applies, so
    // decoding an encoded text gives the text back.
    return koodi >= 0x80 && koodi <= 0x9F ? Ylempi[koodi - 0x80] : koodi;
}

std::string KoodaaYksitavuiseksi(std::string_view utf8)
{
    auto tavut = Koodattu(utf8);
    // Invalid UTF-8 and an unstorable character both end as error 5, and no partial bytes are
    // returned.
    if (!tavut)
        Heitä(virhe::AliohjelmaPuuttuu);
    return std::move(*tavut);
}

std::string PuraYksitavuisesta(std::string_view tavut)
{
    std::string ulos;
    // Twice the input is only a starting size: one table byte can take three UTF-8 bytes, and the
    // string then grows.
    ulos.reserve(tavut.size() * 2);
    for (char c : tavut)
        LisääUtf8(ulos, MerkkiKoodista(static_cast<unsigned char>(c)));
    return ulos;
}

bool Tallennettavissa(std::string_view utf8)
{
    return Koodattu(utf8).has_value();
}

} // namespace torpi
