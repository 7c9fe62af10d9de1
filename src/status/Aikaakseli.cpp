/*
 * Derives the three axis dates from the game's current date.
 */
#include "status/Aikaakseli.h"

#include "core/Luvut.h"
#include "gamestate/Muuttujat.h"

namespace torpi {

Aikaakseli AikaakselinPäivät(const Muuttujat& m)
{
    // Half the years played are added to 1980: for `Vuosi` 1984 the middle date is 1982.
    const double keski = 1980 + (static_cast<double>(m.Vuosi) - 1980) / 2;
    return {
        "1.6.1980",
        Teksti(LongArvo(keski)),
        Teksti(static_cast<int>(m.Päivä)) + "." + Teksti(static_cast<int>(m.Kuukausi)) + "." +
            Teksti(static_cast<int>(m.Vuosi)),
    };
}

} // namespace torpi
