#pragma once
// A game window reached from the main window through the shrink and grow transitions. The
// navigation owns the open, return and switch sequences; each window fills in only its own
// steps around them (what its opening button prepares, what it does around its return).
#include "shell/windows/PeliIkkuna.h"

namespace torpi {

class SiirtymaIkkuna : public PeliIkkuna {
    Q_OBJECT
public:
    using PeliIkkuna::PeliIkkuna;

    // The vertical zoom: the shrink leaves the window at full size and still visible, the
    // grow shows it from height 0. Both return at once with the animations off.
    virtual void KuvanPienennys();
    virtual void KuvanSuurennus();

    // The main window's opening button: what it prepares before the switch (step 2) and
    // what it fills in after the window shows (step 8).
    virtual void EnnenAvausta() {}
    virtual void AvauksenJälkeen() {}
    // Between the window's grow and the main window's hide (the bank hides its insurance sheet).
    virtual void KasvunJälkeen() {}

    // Around the return to the main window: false from `EnnenPaluuta` stops the return there
    // (only the click sound has played).
    virtual bool EnnenPaluuta() { return true; }
    virtual void PaluunJälkeen() {}
};

class Torpi;

// The opening sequence of a main-window button: click, the window's preparations, the main
// window's shrink, the window's grow, the main window hidden, the window shown and filled.
void AvaaPääikkunasta(Torpi& pää, SiirtymaIkkuna& ikkuna);

// The return sequence of a window's close button: click, its own steps, its shrink, the main
// window back with its grow and the focus on "Seuraava päivä".
void PalaaPääikkunaan(SiirtymaIkkuna& ikkuna);

// Between two windows without the main window (the stable and the race), no click sound.
void VaihdaIkkunaa(SiirtymaIkkuna& lähtevä, SiirtymaIkkuna& tuleva);

} // namespace torpi
