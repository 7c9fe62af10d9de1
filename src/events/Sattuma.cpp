/*
 * Small shared steps behind every event case: a fresh Rnd from the game's generator, an amount as
 * text, the event window, the cash a claim is based on, a species' adult females and the halving
 * of a stock, each working directly on the state in `Peli`.
 */
#include "events/Sattuma.h"

#include <algorithm>
#include <cmath>

#include "core/Luvut.h"
#include "gamestate/Peli.h"

namespace torpi {

double Rnd(Peli& peli)
{
    return peli.rnd.Rnd();
}

std::string Määräteksti(double määrä)
{
    // A whole finite amount below 1e15 in size goes through long long, so it prints in plain
    // digits with no exponent.
    if (std::isfinite(määrä) && määrä == std::floor(määrä) && std::fabs(määrä) < 1e15)
        return std::to_string(static_cast<long long>(määrä));
    return Teksti(static_cast<Single>(määrä));
}

void NäytäSattuma(Peli& peli, std::string_view kuva, const std::string& teksti)
{
    peli.ui.Tapahtuma("\\Kuvat\\sattumat\\" + std::string(kuva), teksti, false);
}

double Kassapohja(const Muuttujat& m)
{
    // A negative cash counts as zero.
    return std::max(0.0, static_cast<double>(m.Raha));
}

Long& Naaraat(Muuttujat& m, Eläinlaji laji)
{
    return m.EläinMäärät[laji][Eläinluokka::Naaras];
}

void PuolitaVarasto(Muuttujat& m, Tuote t)
{
    m.TuoteVarasto[t] = static_cast<Single>(Jako(m.TuoteVarasto[t], 2));
}

} // namespace torpi
