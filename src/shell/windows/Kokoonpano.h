#pragma once
// What the windows of the layers below ask of the game's composition, which alone knows every
// window and every subsystem: the main window they open from and return to, opening a saved
// game with the reactions that follow a load, and starting over from the start screen. The
// composition hands it to the backdrop.
#include "shell/windows/PeliIkkuna.h"

namespace torpi {

struct Peli;

// How the start screen opens: with the splash at the program's start and after "Uusi
// tilanne"; tests open it without.
struct Alkuavaus {
    bool esittely = true;
};

// The main window as the other windows see it: the hub they shrink it from and grow it back to.
// Its name is folded to ASCII as `Torpi`'s base, which moc reads.
class Paaikkuna : public PeliIkkuna {
public:
    using PeliIkkuna::PeliIkkuna;

    // `PiilotaIkkuna`: hidden, back at the height and top of its Load, enabled.
    virtual void PiilotaIkkuna() = 0;
    // The main window's own shrink: it stays a disabled strip until `PiilotaIkkuna`.
    virtual void KuvanPienennys() = 0;
    // The grow back from a line. Its keys come home by the windows' one rule: on its default
    // control, "Seuraava päivä", once it is in front, shown and enabled.
    virtual void KuvanSuurennus() = 0;
    // The star images, with or without the star system.
    virtual void Tähtikuvat(bool käytössä) = 0;
};

class Kokoonpano {
public:
    virtual ~Kokoonpano() = default;

    // The main window, created hidden on its first touch.
    virtual Paaikkuna& Pää() = 0;
    // The save panel's "Avaa": the game of the name box opened and set up. True when opened.
    virtual bool AvaaTallenne(Peli& peli) = 0;
    // "Uusi tilanne": the game reset for a new start. True when it was.
    virtual bool AloitaAlusta(Peli& peli) = 0;
    // A fresh start screen in place of any earlier one.
    virtual void AvaaAlku(Alkuavaus avaus) = 0;
    // "Uusi tilanne": the windows that hold game state in their controls deleted, to load
    // afresh on their next touch.
    virtual void PuraUudelleenladattavat() = 0;
};

} // namespace torpi
