#include "gamestate/TallennusKorjaus.h"

#include <array>
#include <optional>
#include <set>
#include <system_error>

#include "gamestate/Tallennenimi.h"
#include "gamestate/TallennusMuoto.h"
#include "gamestate/TallennusTiedostot.h"
#include "platform/Kansio.h"
#include "platform/KansioLevy.h"

namespace torpi {

namespace fs = std::filesystem;

namespace {

enum Versio { Nykyinen, Uusi, Vanha };

struct Tiedosto {
    std::array<fs::path, 3> polut;
    std::array<std::optional<std::string>, 3> sisällöt;

    explicit Tiedosto(const fs::path& polku)
        : polut{polku, Päätteellä(polku, UusiPääte), Päätteellä(polku, VanhaPääte)}
    {
        for (std::size_t i = 0; i < polut.size(); ++i)
            sisällöt[i] = LueTiedosto(polut[i]);
    }
    bool Sivussa() const
    {
        std::error_code ec;
        return fs::exists(polut[Uusi], ec) || fs::exists(polut[Vanha], ec);
    }
    void Siivoa() const
    {
        std::error_code ec;
        fs::remove(polut[Uusi], ec);
        fs::remove(polut[Vanha], ec);
    }
    // The version takes the file's place by one rename; the file in place is already it.
    void Paikalleen(Versio v) const
    {
        std::error_code ec;
        if (v != Nykyinen)
            fs::rename(polut[v], polut[Nykyinen], ec);
    }
};

// The order to try: what stands now, then the new writing (whole, since each new file was on
// the disk before any rename), then the old pair kept aside.
constexpr std::array<std::pair<Versio, Versio>, 9> Yhdistelmät{{
    {Nykyinen, Nykyinen},
    {Nykyinen, Uusi},
    {Uusi, Nykyinen},
    {Uusi, Uusi},
    {Vanha, Vanha},
    {Nykyinen, Vanha},
    {Vanha, Nykyinen},
    {Uusi, Vanha},
    {Vanha, Uusi},
}};

void KorjaaPari(const fs::path& data, const std::string& nimi)
{
    const Tiedosto sav(data / (nimi + ".sav"));
    const Tiedosto fxf(data / (nimi + ".fxf"));
    if (!sav.Sivussa() && !fxf.Sivussa())
        return;
    for (const auto& [s, f] : Yhdistelmät) {
        if (!sav.sisällöt[s] || !fxf.sisällöt[f] || !PariKelpaa(*sav.sisällöt[s], *fxf.sisällöt[f]))
            continue;
        sav.Paikalleen(s);
        fxf.Paikalleen(f);
        (void)VieKansioLevylle(data);
        sav.Siivoa();
        fxf.Siivoa();
        return;
    }
}

// A file without a check (the last-save name, a record list): the old content comes back only
// when the file itself is gone.
void KorjaaYksittäinen(const fs::path& polku)
{
    const Tiedosto t(polku);
    if (!t.Sivussa())
        return;
    if (!t.sisällöt[Nykyinen] && t.sisällöt[Vanha])
        t.Paikalleen(Vanha);
    t.Siivoa();
}

bool PäättyyJohonkin(const std::string& nimi, std::string_view pääte)
{
    return nimi.size() > pääte.size() && nimi.compare(nimi.size() - pääte.size(), pääte.size(), pääte) == 0;
}

} // namespace

void KorjaaTallenne(const Kansio& kansio, const std::string& nimi)
{
    if (!KelvollinenNimi(nimi))
        return;
    if (const auto data = kansio.Etsi("\\Data\\"))
        KorjaaPari(*data, nimi);
}

void KorjaaTallenteet(const Kansio& kansio)
{
    const auto data = kansio.Etsi("\\Data\\");
    if (!data)
        return;
    // The names of the pairs with files beside them, and the data files (the last-save name,
    // the record lists) with files beside them; the names come from the folder itself.
    std::set<std::string> nimet;
    std::set<std::string> yksittäiset;
    std::error_code ec;
    for (fs::directory_iterator it(*data, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string tiedosto = it->path().filename().string();
        for (const std::string_view sivu : {UusiPääte, VanhaPääte}) {
            if (!PäättyyJohonkin(tiedosto, sivu))
                continue;
            tiedosto.resize(tiedosto.size() - sivu.size());
            for (const std::string_view pari : {std::string_view(".sav"), std::string_view(".fxf")})
                if (PäättyyJohonkin(tiedosto, pari))
                    nimet.insert(tiedosto.substr(0, tiedosto.size() - pari.size()));
            if (PäättyyJohonkin(tiedosto, ".dat"))
                yksittäiset.insert(tiedosto);
        }
    }
    for (const std::string& nimi : nimet)
        KorjaaPari(*data, nimi);
    for (const std::string& tiedosto : yksittäiset)
        KorjaaYksittäinen(*data / tiedosto);
}

} // namespace torpi
