/*
 * Turns the stable's price bar step into a lesson price and stores it when the bar moves.
 */
#include "livestock/Ratsastushinta.h"

#include "core/Virhe.h"
#include "gamestate/Peli.h"

namespace torpi {

Integer Ratsastushinta(Integer askel)
{
    if (askel < 0 || askel > 4)
        Heitä(virhe::Ominaisuus);
    // Example: step 2 gives 20 × 3 = 60.
    return static_cast<Integer>(20 * (askel + 1));
}

void RatsastusRullaMuuttui(Peli& peli)
{
    peli.ui.Ääni("siirto");
    peli.m.RatsastusTuntihinta = Ratsastushinta(peli.ik.Hevostalli.rulla);
}

} // namespace torpi
