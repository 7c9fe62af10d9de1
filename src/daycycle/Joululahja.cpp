/*
 * Adds a random gift to a holding's cash on Christmas Eve when cash is below the limit, telling
 * the player before the money moves.
 */
#include "daycycle/Joululahja.h"

#include <string>

#include "core/Luvut.h"
#include "core/Satunnainen.h"
#include "gamestate/Peli.h"
#include "gamestate/Tulot.h"

namespace torpi {

void Joululahja(Peli& peli)
{
    Muuttujat& m = peli.m;
    if (m.Päivä != 24 || m.Kuukausi != 12 || !(m.Raha < JoululahjanRaja))
        return;
    // Arvo gives 0 to 2999, so the gift is 300 to 3299.
    const int lahja = Arvo(peli.rnd, 3000) + 300;
    const std::string summa = std::to_string(lahja);
    peli.ui.ListaLisääHiljaa("Joululahjaksi " + summa);
    peli.ui.Tapahtuma("\\Kuvat\\sattumat\\joulu.jpg",
                      "Joulu 24.12." + std::to_string(m.Vuosi) + ". Sait tänä jouluna lahjaksi " + summa +
                          " edestä lahjoja.",
                      false);
    MuutaRahaa(m, lahja);
}

} // namespace torpi
