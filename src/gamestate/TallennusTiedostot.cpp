#include "gamestate/TallennusTiedostot.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "core/Virhe.h"
#include "platform/KansioLevy.h"

namespace torpi {

namespace fs = std::filesystem;

namespace {

// A saved game is a few kilobytes; anything far past that is not one of ours.
constexpr std::uintmax_t SuurinTiedosto = 16u << 20;

[[noreturn]] void KirjoitusEpäonnistui(const fs::path& polku)
{
    std::error_code ec;
    if (!fs::is_directory(polku.parent_path(), ec))
        Heitä(virhe::Polku);
    Heitä(TiedostonKäyttö, "Polku- tai tiedostokäyttövirhe");
}

void Poista(const fs::path& polku)
{
    std::error_code ec;
    fs::remove(polku, ec);
}

// The old content aside under a second name, the file itself left in place: a hard link, or
// a flushed copy where the file system has none.
bool PidäVanha(const fs::path& polku, const fs::path& vanha)
{
    Poista(vanha);
    std::error_code ec;
    fs::create_hard_link(polku, vanha, ec);
    if (!ec)
        return true;
    const auto sisältö = LueTiedosto(polku);
    return sisältö && !KirjoitaLevylle(vanha, *sisältö);
}

} // namespace

fs::path Päätteellä(const fs::path& polku, std::string_view pääte)
{
    fs::path p = polku;
    p += std::string(pääte);
    return p;
}

bool LiianSuuri(const fs::path& polku)
{
    std::error_code ec;
    return fs::is_regular_file(polku, ec) && fs::file_size(polku, ec) > SuurinTiedosto && !ec;
}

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
    if (tiedostot.empty())
        return;
    struct Vaihto {
        fs::path kohde;
        fs::path uusi;
        fs::path vanha;
        bool oliVanha = false;
    };
    std::vector<Vaihto> vaihdot;
    for (const auto& [polku, sisältö] : tiedostot)
        vaihdot.push_back({polku, Päätteellä(polku, UusiPääte), Päätteellä(polku, VanhaPääte)});
    const auto siivoa = [&] {
        for (const Vaihto& v : vaihdot) {
            Poista(v.uusi);
            Poista(v.vanha);
        }
    };

    // 1. Every new content beside its file, on the disk before anything is replaced.
    for (std::size_t i = 0; i < vaihdot.size(); ++i) {
        if (KirjoitaLevylle(vaihdot[i].uusi, tiedostot[i].second)) {
            siivoa();
            KirjoitusEpäonnistui(vaihdot[i].kohde);
        }
    }

    // 2. The old contents kept aside, so a set interrupted half way can be put back.
    for (Vaihto& v : vaihdot) {
        std::error_code ec;
        v.oliVanha = fs::exists(v.kohde, ec);
        if (v.oliVanha && !PidäVanha(v.kohde, v.vanha)) {
            siivoa();
            KirjoitusEpäonnistui(v.kohde);
        }
    }
    (void)VieKansioLevylle(vaihdot.front().kohde.parent_path());

    // 3. Each new file over its old one: a rename replaces a file in one step.
    for (std::size_t i = 0; i < vaihdot.size(); ++i) {
        std::error_code ec;
        fs::rename(vaihdot[i].uusi, vaihdot[i].kohde, ec);
        if (ec) {
            for (std::size_t j = 0; j < i; ++j) {
                std::error_code palautus;
                if (vaihdot[j].oliVanha)
                    fs::rename(vaihdot[j].vanha, vaihdot[j].kohde, palautus);
                else
                    fs::remove(vaihdot[j].kohde, palautus);
            }
            siivoa();
            KirjoitusEpäonnistui(vaihdot[i].kohde);
        }
    }
    (void)VieKansioLevylle(vaihdot.front().kohde.parent_path());

    // 4. The old files are no longer needed.
    for (const Vaihto& v : vaihdot)
        Poista(v.vanha);
}

} // namespace torpi
