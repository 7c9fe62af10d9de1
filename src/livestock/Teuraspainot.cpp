/*
 * Copies the fixed per-class meat weights into the game's TeurasLiha table.
 */
#include "livestock/Teuraspainot.h"

#include "gamestate/Peli.h"

namespace torpi {

void AsetaTeuraspainot(Peli& peli)
{
    peli.m.TeurasLiha = Teuraspainot;
}

} // namespace torpi
