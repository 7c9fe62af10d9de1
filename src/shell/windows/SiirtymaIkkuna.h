#pragma once
// A game window reached from the main window through the shrink and grow transitions. The
// navigation owns the open, return and switch sequences; each window fills in only its own
// steps around them (what its opening button prepares, what it does around its return).
#include <functional>
#include <initializer_list>
#include <string>

#include "shell/Odotus.h"
#include "shell/windows/PeliIkkuna.h"

class QLabel;

namespace torpi {

class Kuvaruutu;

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

protected:
    // A panel's background drawn anew: "\Kuvat\Valotausta" n ".jpg", n from 1 to 5.
    void Paneelitausta(Kuvaruutu* paneeli);
    // A picture a panel needs only once: loaded while the panel has none yet.
    void KuvaKerran(Kuvaruutu* paneeli, const std::string& polku);
    // One of the three header pictures, drawn at the window's load, into each of `kuvat`.
    void Otsikkokuva(std::initializer_list<Kuvaruutu*> kuvat);

    // Lays a value label into the gap of blanks in its frame label's text ("Lainaa :      kk"),
    // measured with the frame's own font.
    static void Väliin(QLabel* kehys, QLabel* arvo);

    // Whether the grow moves the top by s / 2 + 25 in real arithmetic instead of whole twips
    // (the animals window's grow drifts half a twip a step with an odd speed).
    virtual bool TarkkaYläreuna() const { return false; }
    // Esc: the close sequence. A window with panels overrides this to close its panels first,
    // a window without Esc with nothing.
    void Näppäin(QKeyEvent& e) override;
};

class Paaikkuna;

// The opening sequence of a main-window button, run under the error handler of `paikka`:
// click, the window's preparations and then `oma` (the main window's own, such as hiding the
// phone), the main window's shrink, the window's grow, the main window hidden, the window
// shown and filled. An opening that stops half-way leaves the main window in use.
void AvaaPääikkunasta(Paaikkuna& pää, SiirtymaIkkuna& ikkuna, const std::string& paikka,
                      const std::function<void()>& oma = {});

// The return sequence of a window's close button: click, its own steps, its shrink, the main
// window back with its grow and the focus on "Seuraava päivä".
void PalaaPääikkunaan(SiirtymaIkkuna& ikkuna);

// Between two windows without the main window (the stable and the race), no click sound.
void VaihdaIkkunaa(SiirtymaIkkuna& lähtevä, SiirtymaIkkuna& tuleva);

// The shrink and grow on any game window, from the game's animation settings. The main
// window's own shrink pauses 101 − s passes and leaves it a disabled strip; every other
// shrink puts the window back at its full size. Failures inside the loop are skipped.
void Kutista(PeliIkkuna& ikkuna, bool pääikkuna);
void Kasvata(PeliIkkuna& ikkuna, bool tarkkaYläreuna);

// The pause between two animation steps. Tests put a counter here instead of sleeping;
// returns the one it replaces.
using SiirtymänTauottaja = std::function<void(const Tauko&)>;
SiirtymänTauottaja AsetaSiirtymänTauottaja(SiirtymänTauottaja tauottaja);

} // namespace torpi
