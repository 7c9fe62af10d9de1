/*
 * Converts between the plain UTF-8 text of a saved game and its scrambled `.sav` lines, and builds
 * the check line that pairs a `.sav` content with its `.fxf`. Writing encodes a line to single
 * bytes and shifts each up by SekoitusSiirto, through SekoitaAscii for pure ASCII and Sekoita
 * otherwise; Pura undoes both. Rivit splits a file at CR LF, and Tarkiste turns the content's CRC
 * into hexadecimal XORed with TarkisteAvain, which PariKelpaa compares with the check file's first
 * line.
 */
#include "gamestate/TallennusMuoto.h"

#include <cstdint>
#include <cstring>
#include <span>

#include "core/Merkisto.h"
#include "core/Virhe.h"
#include "gamestate/clsCRC.h"

namespace torpi {

namespace {

// The top is 0xFF minus the shift, so a shifted byte still fits: 0xFC + 3 = 0xFF.
bool TavuSopii(unsigned char b)
{
    return b >= PieninMerkki && b <= SuurinMerkki;
}

// A hexadecimal digit XOR any key character never makes a line end.
constexpr bool AvainPitääRivit()
{
    constexpr std::string_view heksa = "0123456789ABCDEF";
    for (char a : TarkisteAvain)
        for (char h : heksa) {
            const int x = a ^ h;
            if (x < 0x21 || x > 0x7E)
                return false;
        }
    // An empty key is refused too, since LaskeTarkiste throws on one.
    return !TarkisteAvain.empty();
}
static_assert(AvainPitääRivit());

} // namespace

bool Tallennettava(char32_t merkki)
{
    const auto koodi = YksitavuinenKoodi(merkki);
    // A character with no single-byte code is never storable.
    return koodi && TavuSopii(*koodi);
}

bool TallennettavaTeksti(std::string_view utf8)
{
    if (!Tallennettavissa(utf8))
        return false;
    // The text must first pass Tallennettavissa; only then is each of its single-byte codes
    // range-checked.
    for (char c : KoodaaYksitavuiseksi(utf8))
        if (!TavuSopii(static_cast<unsigned char>(c)))
            return false;
    return true;
}

String Tallennettavat(std::string_view utf8)
{
    String ulos;
    std::size_t alku = 0;
    while (alku < utf8.size()) {
        // One character: a lead byte and the continuation bytes after it.
        std::size_t loppu = alku + 1;
        // Gathers the continuation bytes (10xxxxxx) after a lead byte: for "aé", 'a' is one group
        // and é's two bytes 0xC3 0xA9 another, so each character is kept or dropped alone.
        while (loppu < utf8.size() && (static_cast<unsigned char>(utf8[loppu]) & 0xC0) == 0x80)
            ++loppu;
        const std::string_view merkki = utf8.substr(alku, loppu - alku);
        if (TallennettavaTeksti(merkki))
            ulos += merkki;
        alku = loppu;
    }
    return ulos;
}

bool SekoitaAscii(char* kohde, std::string_view rivi)
{
    // Numbers and most texts are plain ASCII, whose code is the byte itself: no character
    // conversion is needed. Eight bytes at a time while all are in 0x20..0x7F, for then no
    // byte carries into the next.
    constexpr std::uint64_t yksi = 0x0101010101010101u, ylä = 0x8080808080808080u;
    static_assert(PieninMerkki == 0x20);
    std::size_t i = 0;
    for (; i + 8 <= rivi.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, rivi.data() + i, 8);
        // A byte of 0x80 or more sets its own top bit; a byte below 0x20 borrows in the
        // subtraction and sets it there (0x1F - 0x20 gives 0xFF). Either stops the word loop, and
        // the byte loop below finds and reports it.
        if (((w | (w - yksi * PieninMerkki)) & ylä) != 0)
            break;
        // Safe from carries because the highest byte, 0x7F, only becomes 0x82: 'A' (0x41) is
        // written as 0x44.
        w += yksi * SekoitusSiirto;
        std::memcpy(kohde + i, &w, 8);
    }
    for (; i < rivi.size(); ++i) {
        const auto b = static_cast<unsigned char>(rivi[i]);
        if (b >= 0x80)
            return false;
        if (b < PieninMerkki)
            Heitä(virhe::AliohjelmaPuuttuu);
        kohde[i] = static_cast<char>(b + SekoitusSiirto);
    }
    return true;
}

std::string Sekoita(std::string_view rivi)
{
    // Every byte is checked before the result is returned, so a line with one unstorable character
    // yields an error, never a partly scrambled line.
    std::string tavut = KoodaaYksitavuiseksi(rivi);
    for (char& c : tavut) {
        const auto b = static_cast<unsigned char>(c);
        if (!TavuSopii(b))
            Heitä(virhe::AliohjelmaPuuttuu);
        c = static_cast<char>(b + SekoitusSiirto);
    }
    return tavut;
}

String Pura(std::string_view rivi)
{
    std::string tavut(rivi);
    for (char& c : tavut) {
        // Done in int so a byte below the shift goes negative instead of wrapping; any byte under
        // 0x23 is refused.
        const int b = static_cast<unsigned char>(c) - SekoitusSiirto;
        if (b < PieninMerkki)
            Heitä(virhe::Ominaisuus);
        c = static_cast<char>(b);
    }
    return PuraYksitavuisesta(tavut);
}

std::vector<std::string_view> Rivit(std::string_view sisältö)
{
    std::vector<std::string_view> rivit;
    std::size_t alku = 0;
    while (alku < sisältö.size()) {
        const std::size_t loppu = sisältö.find("\r\n", alku);
        if (loppu == std::string_view::npos) {
            rivit.push_back(sisältö.substr(alku));
            break;
        }
        rivit.push_back(sisältö.substr(alku, loppu - alku));
        // After a final CR LF the loop ends at the content's size, so "a\r\n" gives one line, not
        // a trailing empty one, and empty content gives none.
        alku = loppu + 2;
    }
    return rivit;
}

std::string LaskeTarkiste(std::string_view teksti, std::string_view avain)
{
    if (avain.empty())
        Heitä(virhe::AliohjelmaPuuttuu);
    std::string tulos(teksti.size(), '\0');
    for (std::size_t i = 0; i < teksti.size(); ++i)
        tulos[i] = static_cast<char>(teksti[i] ^ avain[(i + 1) % avain.size()]);
    return tulos;
}

std::string Tarkiste(std::string_view sav)
{
    std::uint32_t crc = 0;
    if (!sav.empty()) {
        clsCRC laskin;
        laskin.Algorithm(1);
        const auto arvo = laskin.CalculateBytes(
            std::span(reinterpret_cast<const Byte*>(sav.data()), sav.size()));
        crc = static_cast<std::uint32_t>(arvo);
    }
    std::string heksa;
    // A do-while so a zero CRC still yields "0"; 0x1A gives "1A" with no leading zeros.
    do {
        heksa.insert(heksa.begin(), "0123456789ABCDEF"[crc & 0xFu]);
        crc >>= 4;
    } while (crc != 0);
    return LaskeTarkiste(heksa, TarkisteAvain);
}

bool PariKelpaa(std::string_view sav, std::string_view fxf)
{
    // Without any CR or LF the whole check file is compared.
    return fxf.substr(0, fxf.find_first_of("\r\n")) == Tarkiste(sav);
}

} // namespace torpi
