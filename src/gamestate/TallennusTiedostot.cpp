#include "gamestate/TallennusTiedostot.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "core/Virhe.h"

namespace torpi {

namespace fs = std::filesystem;

namespace {

// A saved game is a few kilobytes; anything far past that is not one of ours.
constexpr std::uintmax_t SuurinTiedosto = 16u << 20;

fs::path Päätteellä(const fs::path& polku, const char* pääte)
{
    fs::path p = polku;
    p += pääte;
    return p;
}

[[noreturn]] void KirjoitusEpäonnistui(const fs::path& polku)
{
    std::error_code ec;
    if (!fs::is_directory(polku.parent_path(), ec))
        Heitä(virhe::Polku);
    Heitä(TiedostonKäyttö, "Polku- tai tiedostokäyttövirhe");
}

void Kirjoita(const fs::path& polku, const std::string& sisältö)
{
    std::ofstream ulos(polku, std::ios::binary | std::ios::trunc);
    if (!ulos)
        KirjoitusEpäonnistui(polku);
    ulos.write(sisältö.data(), static_cast<std::streamsize>(sisältö.size()));
    ulos.close();
    if (!ulos)
        KirjoitusEpäonnistui(polku);
}

void Poista(const fs::path& polku)
{
    std::error_code ec;
    fs::remove(polku, ec);
}

} // namespace

std::optional<std::string> LueTiedosto(const fs::path& polku)
{
    std::error_code ec;
    if (!fs::is_regular_file(polku, ec))
        return std::nullopt;
    const auto koko = fs::file_size(polku, ec);
    if (ec || koko > SuurinTiedosto)
        return std::nullopt;
    std::ifstream sisään(polku, std::ios::binary);
    if (!sisään)
        return std::nullopt;
    std::string sisältö((std::istreambuf_iterator<char>(sisään)), std::istreambuf_iterator<char>());
    if (sisään.bad())
        return std::nullopt;
    return sisältö;
}

void KorvaaTiedostot(const std::vector<std::pair<fs::path, std::string>>& tiedostot)
{
    // 1. Every new content beside its file.
    std::vector<fs::path> uudet;
    try {
        for (const auto& [polku, sisältö] : tiedostot) {
            uudet.push_back(Päätteellä(polku, ".uusi"));
            Kirjoita(uudet.back(), sisältö);
        }
    } catch (...) {
        for (const fs::path& u : uudet)
            Poista(u);
        throw;
    }

    // 2. Swap them in, each old file kept aside until all new ones stand in place.
    struct Vaihto {
        fs::path kohde;
        fs::path vara;
        bool oliVanha;
    };
    std::vector<Vaihto> tehdyt;
    const auto peru = [&] {
        for (auto it = tehdyt.rbegin(); it != tehdyt.rend(); ++it) {
            std::error_code ec;
            if (it->oliVanha)
                fs::rename(it->vara, it->kohde, ec);
            else
                fs::remove(it->kohde, ec);
        }
        for (const fs::path& u : uudet)
            Poista(u);
    };
    for (std::size_t i = 0; i < tiedostot.size(); ++i) {
        Vaihto v{tiedostot[i].first, Päätteellä(tiedostot[i].first, ".vanha"), false};
        std::error_code ec;
        v.oliVanha = fs::exists(v.kohde, ec);
        if (v.oliVanha) {
            fs::rename(v.kohde, v.vara, ec);
            if (ec) {
                peru();
                KirjoitusEpäonnistui(v.kohde);
            }
        }
        fs::rename(uudet[i], v.kohde, ec);
        if (ec) {
            std::error_code palautus;
            if (v.oliVanha)
                fs::rename(v.vara, v.kohde, palautus);
            peru();
            KirjoitusEpäonnistui(v.kohde);
        }
        tehdyt.push_back(v);
    }

    // 3. The old files are no longer needed.
    for (const Vaihto& v : tehdyt)
        if (v.oliVanha)
            Poista(v.vara);
}

} // namespace torpi
