#include <gtest/gtest.h>

#include <string>

#include "core/Merkisto.h"
#include "core/Virhe.h"

namespace torpi {
namespace {

TEST(Merkisto, SuomenKirjaimetJaEuroEdestakaisin)
{
    struct { const char* utf8; std::string tavut; } taulu[] = {
        {"äöåÄÖÅ", "\xE4\xF6\xE5\xC4\xD6\xC5"},
        {"Hinta 5 €", "Hinta 5 \x80"},
        {"Työläiset: “Sähkö” – ‰ Œ ž Ÿ", "Ty\xF6l\xE4iset: \x93S\xE4hk\xF6\x94 \x96 \x89 \x8C \x9E \x9F"},
        {"", ""},
        {"nolla\x01\x7F", "nolla\x01\x7F"},
    };
    for (const auto& t : taulu) {
        EXPECT_TRUE(Tallennettavissa(t.utf8)) << t.utf8;
        EXPECT_EQ(KoodaaYksitavuiseksi(t.utf8), t.tavut) << t.utf8;
        EXPECT_EQ(PuraYksitavuisesta(t.tavut), t.utf8) << t.utf8;
    }
}

TEST(Merkisto, JokainenTavuPalaaSamaksi)
{
    std::string kaikki;
    for (int k = 0; k < 256; ++k)
        kaikki += static_cast<char>(k);
    EXPECT_EQ(KoodaaYksitavuiseksi(PuraYksitavuisesta(kaikki)), kaikki);
}

TEST(Merkisto, MaarittelemattomatKoodit)
{
    // The five holes of the code page decode to their own control characters, and only those
    // characters store into them.
    for (unsigned char koodi : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        EXPECT_EQ(MerkkiKoodista(koodi), static_cast<char32_t>(koodi));
        EXPECT_EQ(YksitavuinenKoodi(koodi), koodi);
    }
    // Other C1 controls have no place: their numbers belong to printable characters.
    EXPECT_FALSE(YksitavuinenKoodi(U'\u0080'));
    EXPECT_FALSE(YksitavuinenKoodi(U'\u009F'));
    EXPECT_EQ(MerkkiKoodista(0x80), U'€');
}

TEST(Merkisto, KieltaytyyTallentamattomista)
{
    const char* taulu[] = {
        "漢",                 // outside the code page
        "Lehmä 🐄",           // an emoji
        "\x80",               // a lone continuation byte
        "\xC3",               // a cut sequence
        "\xC3\xA4\xE2\x82",   // valid ä, then a cut euro sign
        "\xC0\xAF",           // overlong form of '/'
        "\xED\xA0\x80",       // a surrogate
        "\xF4\x90\x80\x80",   // past U+10FFFF
        "\xE4",               // a single byte already, not UTF-8
    };
    for (const char* t : taulu) {
        EXPECT_FALSE(Tallennettavissa(t)) << t;
        try {
            KoodaaYksitavuiseksi(t);
            ADD_FAILURE() << "encoded " << t;
        } catch (const Virhe& v) {
            EXPECT_EQ(v.Numero(), virhe::AliohjelmaPuuttuu);
        }
    }
}

} // namespace
} // namespace torpi
