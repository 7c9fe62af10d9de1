/*
 * Copies the fixed base-wage table into the game's state.
 */
#include "workforce/Palkat.h"

#include "gamestate/Peli.h"

namespace torpi {

void AsetaPerusPalkat(Peli& peli)
{
    peli.m.PerusPalkka = PerusPalkat;
}

} // namespace torpi
