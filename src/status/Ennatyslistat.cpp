/*
 * Converts the record lists to and from their file bytes, and reads and writes the files. Encoding
 * walks each line's UTF-8 characters, turns each into one byte with `KoodaaYksitavuiseksi`, adds
 * `ListaSiirto` and ends the line with CR LF; decoding subtracts the shift and maps the bytes back
 * with `PuraYksitavuisesta`. Both go through `Rivi`, which treats a list as twenty lines, names
 * first. `ListaNimi` checks typed names with the same byte test as encoding, so every character it
 * keeps is stored as itself rather than as "?".
 */
#include "status/Ennatyslistat.h"

#include <algorithm>

#include "core/Merkisto.h"
#include "gamestate/TallennusTiedostot.h"
#include "platform/Kansio.h"

namespace torpi {

namespace {

constexpr int Rivejä = 2 * ListanPaikat;

// The UTF-8 characters of a text, each as its own bytes.
template <class F>
void Merkeittäin(std::string_view teksti, F&& f)
{
    // A character is its first byte plus the continuation bytes (10xxxxxx) after it.
    for (std::size_t i = 0; i < teksti.size();) {
        std::size_t j = i + 1;
        while (j < teksti.size() && (static_cast<unsigned char>(teksti[j]) & 0xC0) == 0x80)
            ++j;
        f(teksti.substr(i, j - i));
        i = j;
    }
}

// The byte a character is stored as before the shift, when a list can hold it.
std::optional<unsigned char> Listatavu(std::string_view merkki)
{
    if (!Tallennettavissa(merkki))
        return std::nullopt;
    const std::string tavu = KoodaaYksitavuiseksi(merkki);
    // Only a storable character whose encoding is exactly one byte can go into a list.
    if (tavu.size() != 1)
        return std::nullopt;
    const int koodi = static_cast<unsigned char>(tavu[0]) + ListaSiirto;
    // The shifted byte must stay within 255 and must not turn into CR or LF, which would split the
    // line on reading: with the shift 3, byte 10 would become CR, byte 7 LF, and 253 to 255 would
    // overflow.
    if (koodi > 255 || koodi == '\r' || koodi == '\n')
        return std::nullopt;
    return static_cast<unsigned char>(tavu[0]);
}

bool Ohjausmerkki(unsigned char tavu)
{
    return tavu < 0x20 || tavu == 0x7F || tavu == 0x81 || tavu == 0x8D || tavu == 0x8F || tavu == 0x90 ||
           tavu == 0x9D;
}

void KoodaaRivi(std::string& ulos, std::string_view rivi)
{
    Merkeittäin(rivi, [&](std::string_view merkki) {
        const auto tavu = Listatavu(merkki);
        // A character no list byte can hold is stored as "?", shifted like any other.
        ulos += static_cast<char>((tavu ? *tavu : static_cast<unsigned char>('?')) + ListaSiirto);
    });
    ulos += "\r\n";
}

// The list in plain lines: names, then scores.
const String& Rivi(const Ennätyslista& lista, int i)
{
    return i < ListanPaikat ? lista.nimet[i] : lista.pisteet[i - ListanPaikat];
}
String& Rivi(Ennätyslista& lista, int i)
{
    return i < ListanPaikat ? lista.nimet[i] : lista.pisteet[i - ListanPaikat];
}

} // namespace

const Listamoodi* ListanMoodi(std::string_view tavoite)
{
    const auto* moodi = std::ranges::find(Listamoodit, tavoite, &Listamoodi::tavoite);
    return moodi == Listamoodit.end() ? nullptr : moodi;
}

Ennätyslista OletusLista(const Listamoodi& moodi)
{
    Ennätyslista lista;
    for (int i = 0; i < ListanPaikat; ++i) {
        lista.nimet[i] = "Testi";
        // "Miljoona" gets 365, 730 and so on up to 3650 days; the other modes get 100, 90 and so
        // on down to 10 points.
        lista.pisteet[i] = std::to_string(moodi.pieninParas ? 365 * (i + 1) : 100 - 10 * i);
    }
    return lista;
}

std::string KoodaaLista(const Ennätyslista& lista)
{
    std::string tavut;
    for (int i = 0; i < Rivejä; ++i)
        KoodaaRivi(tavut, Rivi(lista, i));
    return tavut;
}

LuettuLista PuraLista(std::string_view tavut)
{
    LuettuLista luettu;
    int rivi = 0;
    std::size_t i = 0;
    // Reading stops after the twentieth line or at the end of the bytes, and whatever follows the
    // twentieth line is ignored.
    while (rivi < Rivejä && i < tavut.size()) {
        std::string plain;
        while (i < tavut.size() && tavut[i] != '\r' && tavut[i] != '\n') {
            // `KoodaaLista` never writes a byte below the shift, so such a byte marks the list
            // damaged; it is kept as stored, so byte 2 stays 2.
            const int koodi = static_cast<unsigned char>(tavut[i]) - ListaSiirto;
            if (koodi < 0)
                luettu.ehjä = false;
            plain += koodi < 0 ? tavut[i] : static_cast<char>(koodi);
            ++i;
        }
        // CR LF, a lone CR or a lone LF each end one line; two CRs in a row end two lines, the
        // second of them empty.
        if (i < tavut.size() && tavut[i] == '\r')
            ++i;
        if (i < tavut.size() && tavut[i] == '\n')
            ++i;
        Rivi(luettu.lista, rivi++) = PuraYksitavuisesta(plain);
    }
    // Fewer than twenty lines, an empty input included, marks the list damaged and blanks the
    // lines that are missing.
    if (rivi < Rivejä) {
        luettu.ehjä = false;
        for (; rivi < Rivejä; ++rivi)
            Rivi(luettu.lista, rivi).clear();
    }
    return luettu;
}

LuettuLista LueLista(const Kansio& kansio, const Listamoodi& moodi)
{
    const auto polku = kansio.Etsi(std::string(moodi.tiedosto));
    const auto tavut = polku ? LueTiedosto(*polku) : std::nullopt;
    if (!tavut)
        return PuraLista({}); // blank, and not whole
    return PuraLista(*tavut);
}

void KirjoitaLista(const Kansio& kansio, const Listamoodi& moodi, const Ennätyslista& lista)
{
    // As a saved game is replaced: a kill on the way leaves the old list or the new one, and
    // the start's repair clears what was left beside it.
    KorvaaTiedostot({{kansio.Kohde(std::string(moodi.tiedosto)), KoodaaLista(lista)}});
}

String ListaNimi(std::string_view kirjoitettu)
{
    String nimi;
    int merkkejä = 0;
    Merkeittäin(kirjoitettu, [&](std::string_view merkki) {
        // Characters after the twentieth kept one are dropped, and dropped control characters do
        // not count toward the limit.
        if (merkkejä >= ListaNimiEnintään)
            return;
        const bool tavu = Tallennettavissa(merkki);
        // A storable character is tested by its encoded byte; an unstorable one is tested only
        // when it is a single byte.
        if (tavu && Ohjausmerkki(static_cast<unsigned char>(KoodaaYksitavuiseksi(merkki)[0])))
            return;
        if (!tavu && merkki.size() == 1 && Ohjausmerkki(static_cast<unsigned char>(merkki[0])))
            return;
        // A "?" written in place of an unholdable character counts toward the limit like any other
        // character.
        nimi += Listatavu(merkki) ? std::string(merkki) : std::string("?");
        ++merkkejä;
    });
    return nimi;
}

} // namespace torpi
