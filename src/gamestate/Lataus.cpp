#include "gamestate/Lataus.h"

#include <algorithm>

#include "core/Satunnainen.h"
#include "gamestate/Kalenteri.h"
#include "gamestate/Peli.h"

namespace torpi {

namespace {

// A source that kept drawing the first file would hold the game at its loading bar; a
// uniform source never gets near this many draws.
constexpr int BiisinNostojaEnintään = 1000;

} // namespace

Tauko PalkinTauko(Boolean kevytOdotus, Integer nopeus)
{
    if (!kevytOdotus)
        return {};
    const Long s = nopeus;
    return {std::max<Long>(15 - s / 10, 0), 1}; // `/` on whole numbers truncates like `\`
}

void Latauspalkki::Askel()
{
    leveys_ += askel_;
    näyttö_.Palkki(leveys_, tauko_);
}

std::optional<int> EnsimmäinenBiisi(Satunnainen& rnd, int tiedostoja)
{
    if (tiedostoja <= 0)
        return std::nullopt;
    if (tiedostoja == 1)
        return 0;
    for (int nosto = 0; nosto < BiisinNostojaEnintään; ++nosto) {
        const int i = Arvo(rnd, tiedostoja);
        if (i != 0)
            return i;
    }
    return 1;
}

void AsetaVuodenaika(Peli& peli)
{
    const int kuukausi = peli.m.Kuukausi;
    if (kuukausi < 1 || kuukausi > 12)
        return;
    const std::string_view nimi = KuukaudenVuodenaika(kuukausi);
    peli.m.Vuodenaika = std::string(nimi);
    peli.pää.Taustakuva = "\\Kuvat\\" + std::string(nimi) + ".jpg";
}

} // namespace torpi
