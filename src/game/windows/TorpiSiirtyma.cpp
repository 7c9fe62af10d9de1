// The main window's own part of the window transitions.
#include "gamestate/Peli.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/SiirtymaIkkuna.h"
#include "game/windows/Torpi.h"
#include "game/windows/TorpiNapit.h"

namespace torpi {

void Torpi::KuvanPienennys()
{
    Kutista(*this, true);
}

void Torpi::KuvanSuurennus()
{
    KuvaNappi& seuraava = (*napit_)[Päänappi::Command4];
    if (!peli().m.Animaatiot) {
        seuraava.setFocus(Qt::OtherFocusReason);
        return;
    }
    Kasvata(*this, false);
    try {
        seuraava.setFocus(Qt::OtherFocusReason);
    } catch (const std::exception&) {
        // like the loop's steps, a focus that cannot move is let be
    }
}

} // namespace torpi
