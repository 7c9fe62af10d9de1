/*
 * Reads the screen map that the game's reporter writes, one tab-separated line per fact, into a
 * Kartta. Each line is split on tabs, each field is unescaped, and the first field picks what the
 * line sets; lines with too few fields are skipped. Controls and list rows share one vector, told
 * apart by the kind "rivi", which Etsi and Rivi search separately. A map without a nonzero number
 * reads as none.
 */
#include "soak/Kartta.h"

#include <fstream>
#include <sstream>

namespace torpi::testi {
namespace {

// A backslash and the character after it become one character: "\n" a newline, "\t" a tab, any
// other the character itself; a lone trailing backslash is kept as is.
std::string Purettu(const std::string& teksti)
{
    std::string ulos;
    for (std::size_t i = 0; i < teksti.size(); ++i) {
        if (teksti[i] != '\\' || i + 1 == teksti.size()) {
            ulos += teksti[i];
            continue;
        }
        const char c = teksti[++i];
        ulos += c == 'n' ? '\n' : c == 't' ? '\t' : c;
    }
    return ulos;
}

// Splitting comes before unescaping, so an escaped tab stays inside its field; an empty line gives
// no fields.
std::vector<std::string> Kentät(const std::string& rivi)
{
    std::vector<std::string> kentät;
    std::istringstream osat(rivi);
    for (std::string kenttä; std::getline(osat, kenttä, '\t');)
        kentät.push_back(Purettu(kenttä));
    return kentät;
}

// Text that does not parse, or overflows, reads as 0; a leading number is still taken, so "12x"
// gives 12.
long long Luku(const std::string& teksti)
{
    try {
        return std::stoll(teksti);
    } catch (const std::exception&) {
        return 0;
    }
}

int Koordinaatti(const std::string& teksti)
{
    return static_cast<int>(Luku(teksti));
}

} // namespace

const Ohjain* Kartta::Etsi(std::string_view nimi) const
{
    // Rows are skipped, so a list's name never finds one of its rows; the first match wins.
    for (const Ohjain& o : ohjaimet)
        if (o.laji != "rivi" && o.nimi == nimi)
            return &o;
    return nullptr;
}

const Ohjain* Kartta::Rivi(std::string_view lista, std::string_view teksti) const
{
    for (const Ohjain& o : ohjaimet)
        if (o.laji == "rivi" && o.nimi == lista && o.teksti == teksti)
            return &o;
    return nullptr;
}

bool Kartta::Lopetuskysymys() const
{
    // Only the window and its text are checked; whether it takes input is left to the caller.
    return edessä == "Message" && viesti.find("lopetat pelin suoraan") != std::string::npos;
}

std::optional<Kartta> LueKartta(const std::filesystem::path& polku)
{
    std::ifstream tiedosto(polku, std::ios::binary);
    if (!tiedosto)
        return std::nullopt;
    Kartta k;
    for (std::string rivi; std::getline(tiedosto, rivi);) {
        const std::vector<std::string> f = Kentät(rivi);
        if (f.empty())
            continue;
        const std::string& laji = f[0];
        // A later line of the same kind overwrites the earlier one; controls and rows are appended
        // in file order.
        if (laji == "kartta" && f.size() >= 2) {
            k.sarja = Luku(f[1]);
        } else if (laji == "ruutu" && f.size() >= 6) {
            k.ikkuna = static_cast<unsigned long>(Luku(f[1]));
            k.x = Koordinaatti(f[2]);
            k.y = Koordinaatti(f[3]);
            k.leveys = Koordinaatti(f[4]);
            k.korkeus = Koordinaatti(f[5]);
        } else if (laji == "edessä" && f.size() >= 3) {
            k.edessä = f[1];
            k.käytössä = f[2] == "1";
        } else if (laji == "ikkunat" && f.size() >= 2) {
            k.ikkunat = f[1];
        } else if (laji == "päivä" && f.size() >= 2) {
            k.päivä = f[1];
        } else if (laji == "fokus" && f.size() >= 2) {
            k.fokus = f[1];
        } else if (laji == "viesti" && f.size() >= 2) {
            k.viesti = f[1];
        } else if (laji == "ohjain" && f.size() >= 7) {
            k.ohjaimet.push_back({f[1], f[2], Koordinaatti(f[3]), Koordinaatti(f[4]), Koordinaatti(f[5]), Koordinaatti(f[6]), -1, ""});
        } else if (laji == "rivi" && f.size() >= 8) {
            // For a row, field 1 is its list, field 2 its index and field 7 its text.
            k.ohjaimet.push_back({f[1], "rivi", Koordinaatti(f[3]), Koordinaatti(f[4]), Koordinaatti(f[5]), Koordinaatti(f[6]), Koordinaatti(f[2]), f[7]});
        }
    }
    // A map is whole only with its number: the file is replaced, never written in place.
    if (k.sarja == 0)
        return std::nullopt;
    return k;
}

} // namespace torpi::testi
