/*
 * The loading bar's pause, its growth, and the first song draw.
 */
#include "game/Lataus.h"

#include <algorithm>

#include "core/Satunnainen.h"
#include "gamestate/Peli.h"
#include "shell/Musiikki.h"

namespace torpi {

Tauko PalkinTauko(Boolean kevytOdotus, Integer nopeus)
{
    if (!kevytOdotus)
        return {};
    const Long s = nopeus;
    // For example, speed 60 gives 15 − 6 = 9 ms; speed 200 would give a negative value, which is
    // raised to 0.
    return {std::max<Long>(15 - s / 10, 0), 1}; // `/` on whole numbers truncates like `\`
}

void Latauspalkki::Askel()
{
    // The width only ever grows.
    leveys_ += askel_;
    näyttö_.Palkki(leveys_, tauko_);
}

std::optional<int> EnsimmäinenBiisi(Satunnainen& rnd, int tiedostoja)
{
    return ArvottuBiisi(rnd, tiedostoja);
}

} // namespace torpi
