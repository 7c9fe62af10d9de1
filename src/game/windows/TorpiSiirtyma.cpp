// The main window's own part of the window transitions.
#include "gamestate/Peli.h"
#include "shell/windows/SiirtymaIkkuna.h"
#include "game/windows/Torpi.h"

namespace torpi {

void Torpi::KuvanPienennys()
{
    Kutista(*this, true);
}

void Torpi::KuvanSuurennus()
{
    Kasvata(*this, false);
}

} // namespace torpi
