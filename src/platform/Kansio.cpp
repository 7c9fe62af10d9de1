/*
 * Maps the game's backslash paths onto the real program folder, whose names may differ in case or
 * Unicode composition. `Osat` splits and vets a path, `EtsiKansiosta` picks one directory entry
 * for one component, and the public lookups walk the components from `Perusta()` one folder at a
 * time. The `Etsi` lookups return nullopt when a file is missing. The `Kohde` lookups build a path
 * to write to and throw on a refused path. The `Tarkasti` variants keep the last name exactly as
 * written.
 */
#include "platform/Kansio.h"

#include <string_view>
#include <system_error>
#include <vector>

#include "core/Virhe.h"
#include "platform/NimienVertailu.h"

namespace torpi {

namespace fs = std::filesystem;

namespace {

// The components of a game path, or nullopt for a path that is refused.
std::optional<std::vector<std::string>> Osat(std::string_view pelipolku)
{
    // A path with no separator at all is refused, so a bare name never resolves against the
    // folder.
    if (pelipolku.find_first_of("\\/") == std::string_view::npos)
        return std::nullopt;
    std::vector<std::string> osat;
    std::size_t alku = 0;
    // Using `<=` lets the piece after the last separator through. Empty pieces from leading,
    // trailing or doubled separators are dropped, so "\Kuvat\\Tähti.gif\" gives {"Kuvat",
    // "Tähti.gif"}, and "\" gives an empty list rather than a refusal.
    while (alku <= pelipolku.size()) {
        std::size_t loppu = pelipolku.find_first_of("\\/", alku);
        if (loppu == std::string_view::npos)
            loppu = pelipolku.size();
        const std::string_view osa = pelipolku.substr(alku, loppu - alku);
        // Refusing "." and ".." keeps every result inside the root folder.
        if (osa == "." || osa == ".." || osa.find('\0') != std::string_view::npos)
            return std::nullopt;
        if (!osa.empty())
            osat.emplace_back(osa);
        alku = loppu + 1;
    }
    return osat;
}

// The name in `kansio` that `osa` stands for: the exact name if it exists, else a name equal
// after composition, else one equal apart from case; the smallest such name when several are.
std::optional<fs::path> EtsiKansiosta(const fs::path& kansio, const std::string& osa)
{
    std::error_code ec;
    // The exact name wins without reading the directory.
    if (fs::exists(kansio / osa, ec))
        return fs::path(osa);

    const std::u32string koostettu = nimi::Nfc(nimi::Koodit(osa));
    const std::u32string avain = nimi::Pienillä(koostettu);
    std::optional<std::string> paras;
    bool parasOnSamaKirjain = false;

    // If the directory cannot be read, or an error occurs mid-way, the scan ends with whatever was
    // found so far.
    fs::directory_iterator it(kansio, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string ehdokas = it->path().filename().string();
        const std::u32string ehdokasKoostettu = nimi::Nfc(nimi::Koodit(ehdokas));
        const bool samaKirjain = ehdokasKoostettu == koostettu;
        if (!samaKirjain && nimi::Pienillä(ehdokasKoostettu) != avain)
            continue;
        std::error_code olemassa;
        // Entries that do not exist, such as a dangling link, are skipped.
        if (!fs::exists(it->path(), olemassa))
            continue;
        // A name equal after composition beats one equal only apart from case. Within the same
        // rank the byte-wise smaller name wins, so the choice never depends on directory order.
        const bool parempi = !paras || (samaKirjain && !parasOnSamaKirjain)
            || (samaKirjain == parasOnSamaKirjain && ehdokas < *paras);
        if (parempi) {
            paras = ehdokas;
            parasOnSamaKirjain = samaKirjain;
        }
    }
    if (!paras)
        return std::nullopt;
    return fs::path(*paras);
}

// The first `määrä` components resolved where they exist; from the first missing one on, the
// rest as written (composed to NFC).
fs::path Kohteeksi(fs::path polku, const std::vector<std::string>& osat, std::size_t määrä)
{
    bool olemassa = true;
    for (std::size_t i = 0; i < määrä; ++i) {
        std::optional<fs::path> löytö;
        // After the first miss, no later component is looked up, since its parent folder does not
        // exist.
        if (olemassa)
            löytö = EtsiKansiosta(polku, osat[i]);
        olemassa = löytö.has_value();
        polku /= olemassa ? *löytö : fs::path(nimi::Utf8(nimi::Nfc(nimi::Koodit(osat[i]))));
    }
    return polku;
}

} // namespace

fs::path Kansio::OhjelmanKansio()
{
    std::error_code ec;
    // This relies on Linux's /proc. If the link cannot be read, the working directory is used
    // instead, which is an empty path on error.
    const fs::path ohjelma = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && ohjelma.has_parent_path())
        return ohjelma.parent_path();
    return fs::current_path(ec);
}

fs::path Kansio::Perusta() const
{
    // An empty root means the working directory.
    return juuri_.empty() ? fs::path(".") : juuri_;
}

std::optional<fs::path> Kansio::Etsi(const std::string& pelipolku) const
{
    const auto osat = Osat(pelipolku);
    if (!osat)
        return std::nullopt;
    fs::path polku = Perusta();
    for (const std::string& osa : *osat) {
        const auto löytö = EtsiKansiosta(polku, osa);
        if (!löytö)
            return std::nullopt;
        polku /= *löytö;
    }
    // An empty component list, as from "\", returns the root itself.
    return polku;
}

fs::path Kansio::Kohde(const std::string& pelipolku) const
{
    const auto osat = Osat(pelipolku);
    if (!osat)
        Heitä(virhe::Tiedostonimi);
    // Missing components are kept, so the result may name a file or folder that does not exist
    // yet.
    return Kohteeksi(Perusta(), *osat, osat->size());
}

std::optional<fs::path> Kansio::EtsiTarkasti(const std::string& pelipolku) const
{
    const auto osat = Osat(pelipolku);
    if (!osat || osat->empty())
        return std::nullopt;
    fs::path polku = Perusta();
    for (std::size_t i = 0; i + 1 < osat->size(); ++i) {
        const auto löytö = EtsiKansiosta(polku, (*osat)[i]);
        if (!löytö)
            return std::nullopt;
        polku /= *löytö;
    }
    // Folders are matched loosely, but the last name must exist exactly as spelled.
    polku /= osat->back();
    std::error_code ec;
    if (!fs::exists(polku, ec))
        return std::nullopt;
    return polku;
}

fs::path Kansio::KohdeTarkasti(const std::string& pelipolku) const
{
    const auto osat = Osat(pelipolku);
    if (!osat || osat->empty())
        Heitä(virhe::Tiedostonimi);
    // The last name is appended as written, without the NFC composition that `Kohde` applies.
    return Kohteeksi(Perusta(), *osat, osat->size() - 1) / osat->back();
}

std::string Kansio::Kirjoitusasu(const std::string& pelipolku) const
{
    const auto osat = Osat(pelipolku);
    if (!osat)
        return pelipolku;
    // Leading and trailing separators are restored here because `Osat` drops them; every separator
    // comes out as a backslash.
    const bool alussa = pelipolku.find_first_of("\\/") == 0;
    const bool lopussa = pelipolku.find_last_of("\\/") == pelipolku.size() - 1;
    std::string asu = alussa ? "\\" : "";
    fs::path polku = Perusta();
    bool olemassa = true;
    for (std::size_t i = 0; i < osat->size(); ++i) {
        std::optional<fs::path> löytö;
        if (olemassa)
            löytö = EtsiKansiosta(polku, (*osat)[i]);
        olemassa = löytö.has_value();
        // From the first miss on, components are kept as the caller wrote them, not composed.
        const std::string osa = olemassa ? löytö->string() : (*osat)[i];
        polku /= osa;
        asu += osa;
        if (i + 1 < osat->size() || lopussa)
            asu += '\\';
    }
    return asu;
}

} // namespace torpi
