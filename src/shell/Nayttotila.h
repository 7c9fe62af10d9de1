#pragma once
// The 800 × 600 display mode: switched when a game starts or is continued (with the setting
// on), put back at quitting. The platform decides what a switch means; ours never changes
// the real display mode.
#include "gamestate/Muuttujat.h"

namespace torpi {

struct Peli;

// How the platform answered a switch.
enum class Vaihto {
    Onnistui,
    VaatiiUudelleenkäynnistyksen,
    Ei, // the display cannot show the game's screen
};

class Näyttö {
public:
    virtual ~Näyttö() = default;
    // The mode the display is in now.
    virtual Näyttötila Nykyinen() = 0;
    // Shows the game in the mode asked for.
    virtual Vaihto Vaihda(const Näyttötila& tila) = 0;
    // Gives the display back as it was in `tila`.
    virtual void Palauta(const Näyttötila& tila) = 0;
};

// The mode the game's windows are laid out for.
inline constexpr Näyttötila PelinNäyttötila{800, 600, 16, 75};

// `VaihdaNäyttötila`: with `ResoluutionVaihto` on, notes the display's mode in
// `VanhaNäyttötila` and switches; `NäyttötilaVaihdettu` tells whether it did. A refusal is
// told in a plain message box and the game goes on.
void VaihdaNäyttötila(Peli& peli, Näyttö& näyttö);

// `PalautaNäyttötila`: after a successful switch, the display as it was noted.
void PalautaNäyttötila(Peli& peli, Näyttö& näyttö);

} // namespace torpi
