/*
 * Handles the names and files of saved games in the program folder's Data folder. It checks a
 * typed name, lists the saved games, reads the last saved name, and runs the game panel's save and
 * delete buttons. Save and delete take the name from peli.ik.Tilanne.Kohde, report refusals
 * through peli.ui with a sound and a message, and ask before overwriting or deleting. Deleting
 * removes the .sav file and, when one exists under the exact name, its .fxf file. It also blanks
 * the last-saved file when that file names the deleted game.
 */
#include "gamestate/Tallennenimi.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#include "core/Merkisto.h"
#include "core/Virhe.h"
#include "gamestate/Peli.h"
#include "gamestate/Tallennus.h"
#include "gamestate/TallennusTiedostot.h"

namespace torpi {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Pääte = ".sav";
const char* const kOtsikko = "Torpi";
const char* const kEiLöydy = "Tilannetta ei löydetty Data/ kansiosta jostain kumman syystä. Peli ohittaa vian "
                             "itsestään. Vian jatkuessa ota yhteyytä tekijään.";

std::string PoistoVika(int numero)
{
    return "Torpi suoritti odottamattoman vian numero : " + std::to_string(numero) +
           " poistettaessa vanhaa tilannetta. Peli ratkaisi ongelman itse, mutta ongelman jatkuessa on syytä "
           "ottaa yhteyttä pelin tekijään.";
}

bool OnAsciiKirjainTaiNumero(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Characters of UTF-8 text (lead bytes).
std::size_t Merkkejä(std::string_view teksti)
{
    return static_cast<std::size_t>(std::count_if(teksti.begin(), teksti.end(), [](char c) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so counting the other bytes
        // counts characters: "Äiti" counts 4.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

bool PäättyySaviin(std::string_view tiedosto)
{
    if (tiedosto.size() < Pääte.size())
        return false;
    const std::string_view loppu = tiedosto.substr(tiedosto.size() - Pääte.size());
    // Only the file name's letters are lowered, because Pääte is already lower case, so "Tila.SAV"
    // also matches.
    return std::equal(loppu.begin(), loppu.end(), Pääte.begin(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
}

void Huomautus(Peli& peli, const std::string& teksti)
{
    peli.ui.Ääni("virhe");
    peli.ui.Viesti(teksti, 0);
}

} // namespace

bool KelvollinenNimi(std::string_view nimi)
{
    static constexpr std::array<std::string_view, 6> kirjaimet{"å", "ä", "ö", "Å", "Ä", "Ö"};
    int merkkejä = 0;
    // merkkejä grows once per character, whether that character took one byte or a Finnish
    // letter's whole sequence: "Äiti 2" counts 6.
    for (std::size_t i = 0; i < nimi.size(); ++merkkejä) {
        const char c = nimi[i];
        if (OnAsciiKirjainTaiNumero(c) || c == ' ' || c == '-' || c == '_') {
            ++i;
            continue;
        }
        // A byte that is neither an allowed ASCII character nor the start of one of the six
        // letters rejects the whole name.
        const auto kirjain = std::find_if(kirjaimet.begin(), kirjaimet.end(),
                                          [&](std::string_view k) { return nimi.substr(i, k.size()) == k; });
        if (kirjain == kirjaimet.end())
            return false;
        i += kirjain->size();
    }
    // An empty name fails the count test first, so front() and back() are never called on it.
    return merkkejä >= 1 && merkkejä <= NimenPituusEnintään && nimi.front() != ' ' && nimi.back() != ' ';
}

std::string TallennePolku(std::string_view nimi, std::string_view pääte)
{
    // The path is relative to the program folder and uses backslashes, for Kansio to resolve.
    std::string polku = "\\Data\\";
    polku += nimi;
    polku += pääte;
    return polku;
}

std::vector<String> Tallenteet(const Kansio& kansio)
{
    std::vector<String> nimet;
    const auto data = kansio.Etsi("\\Data\\");
    if (!data)
        return nimet;
    std::error_code ec;
    // An error opening or advancing the folder ends the listing with the names found so far.
    for (fs::directory_iterator it(*data, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code tyyppi;
        const std::string nimi = it->path().filename().string();
        // A failed type check counts as not a regular file, so that entry is left out.
        if (PäättyySaviin(nimi) && it->is_regular_file(tyyppi))
            nimet.push_back(nimi);
    }
    std::sort(nimet.begin(), nimet.end());
    return nimet;
}

String NimiTiedostosta(std::string_view tiedosto)
{
    if (PäättyySaviin(tiedosto))
        tiedosto.remove_suffix(Pääte.size());
    return String(tiedosto);
}

std::optional<String> ViimeisinTallenne(const Kansio& kansio)
{
    const auto polku = kansio.Etsi(SavetusPolku);
    if (!polku)
        return std::nullopt;
    const auto sisältö = LueTiedosto(*polku);
    // A file that exists but cannot be read gives an empty name rather than no name.
    if (!sisältö)
        return String();
    // Only the first line counts, decoded from single-byte text. A name that fails KelvollinenNimi
    // also gives an empty name.
    const String nimi = PuraYksitavuisesta(std::string_view(*sisältö).substr(0, sisältö->find_first_of("\r\n")));
    return KelvollinenNimi(nimi) ? nimi : String();
}

bool PaneeliTallenna(Peli& peli)
{
    peli.ui.Ääni("klik");
    const String nimi = peli.ik.Tilanne.Kohde;
    if (nimi.empty()) {
        Huomautus(peli, "Olet tallentamassa ilman nimeä\n\nKirjoita tallennettavalle tilanteelle nimi tai "
                        "valitse korvattava tilanne listalta.");
        return false;
    }
    // The length is tested before the characters so that an over-long name gets its own message.
    if (Merkkejä(nimi) > static_cast<std::size_t>(NimenPituusEnintään)) {
        Huomautus(peli, "Tallennettava tiedostonimi on liian pitkä. Kirjoita lyhempi nimi");
        return false;
    }
    if (!KelvollinenNimi(nimi)) {
        Huomautus(peli, "Tilanteen nimessä voi olla vain kirjaimia, numeroita, välilyöntejä sekä merkit - ja _. "
                        "Nimi ei saa alkaa eikä päättyä välilyöntiin.");
        return false;
    }
    // Only the game of exactly this name is replaced: "Peli" and "peli" are two games.
    if (peli.kansio.EtsiTarkasti(TallennePolku(nimi, Pääte))) {
        peli.ui.Ääni("klik");
        if (peli.ui.Viesti("Olet tallentamassa vanhan tilanteen päälle. Jatketaanko?", 1) != "Kyllä")
            return false;
    }
    // When TallennaTilanne fails, the message tells the player the earlier save is unchanged.
    if (!TallennaTilanne(peli)) {
        peli.ui.Viesti("Tilanteen tallentaminen epäonnistui. Aiemmin tallennettu tilanne on ennallaan.", 0);
        return false;
    }
    peli.ui.Viesti("Tilanne tallennettu", 0);
    return true;
}

bool PaneeliPoista(Peli& peli)
{
    const String nimi = peli.ik.Tilanne.Kohde;
    // An empty name returns without any message.
    if (nimi.empty())
        return false;
    // Only a listed file goes, so a typed name never reaches past the Data folder.
    const std::vector<String> tiedostot = Tallenteet(peli.kansio);
    const auto tiedosto = std::find_if(tiedostot.begin(), tiedostot.end(),
                                       [&](const String& t) { return NimiTiedostosta(t) == nimi; });
    const auto data = peli.kansio.Etsi("\\Data\\");
    // A name that is not among the listed .sav files, or a missing Data folder, gets the not-found
    // notice.
    if (tiedosto == tiedostot.end() || !data) {
        peli.ui.Ilmoitus(kEiLöydy, kOtsikko);
        return false;
    }
    peli.ui.Ääni("klik");
    if (peli.ui.Viesti("Olet poistamassa tilanteen " + nimi + "\n\nJatketaanko?", 1) != "Kyllä")
        return false;

    std::error_code ec;
    // fs::remove returns false when the file is already gone, which is reported as not found. An
    // error code is reported as a file-use fault.
    const bool poistettu = fs::remove(*data / *tiedosto, ec);
    if (ec || !poistettu) {
        peli.ui.Ilmoitus(ec ? PoistoVika(TiedostonKäyttö) : std::string(kEiLöydy), kOtsikko);
        return false;
    }
    // The .fxf file is removed only under the exact name. A failure there is reported, but the
    // deletion still counts as done.
    if (const auto fxf = peli.kansio.EtsiTarkasti(TallennePolku(nimi, ".fxf"))) {
        fs::remove(*fxf, ec);
        if (ec)
            peli.ui.Ilmoitus(PoistoVika(TiedostonKäyttö), kOtsikko);
    }
    // A deleted game is no longer offered at start-up: the start screen then offers nothing,
    // as in a fresh program folder, rather than a name whose files are gone.
    if (ViimeisinTallenne(peli.kansio) == nimi) {
        try {
            // Writing a bare line break leaves an empty first line, which ViimeisinTallenne turns
            // into an empty name. A write failure is reported, and the deletion still succeeds.
            KorvaaTiedostot({{peli.kansio.Kohde(SavetusPolku), "\r\n"}});
        } catch (const Virhe&) {
            peli.ui.Ilmoitus(PoistoVika(TiedostonKäyttö), kOtsikko);
        }
    }
    return true;
}

} // namespace torpi
