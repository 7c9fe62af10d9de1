#pragma once
// A job kind's day of work: every worker takes one turn, and overtime and weekend work are
// paid into `Ylityökorvaukset`, which the month end charges.
#include "core/Luvut.h"
#include "core/Satunnainen.h"
#include "gamestate/Peli.h"
#include "gamestate/Tulot.h"

namespace torpi {

// The wage divisors of a job kind's overtime: an extra hour pays Int(`Palkka` / tunti), a
// weekend turn Int(`Palkka` / viikonloppu).
struct Ylityötaksa {
    int tunti;
    int viikonloppu;
};

// Workers of the kind are employed, and on a weekend day their overtime is on.
inline bool Töissä(const Muuttujat& m, Ammatti ammatti)
{
    return m.Työläiset[ammatti] > 0 && (!m.Viikonloppu || m.YlityöPäällä[ammatti]);
}

inline void LisääYlityö(Muuttujat& m, double määrä)
{
    MuutaRajoissa(m.Ylityökorvaukset, määrä, välit::Ylityökorvaukset);
}

// One turn per worker of `ammatti`: with the kind's overtime on, an extra hour x (0 or 1) is
// drawn first and paid; `työ(x)` does the turn's work; a weekend turn is paid afterwards.
// The caller decides whether the kind works today (see `Töissä`).
template <typename Työ>
void Työvuoro(Peli& peli, Ammatti ammatti, Ylityötaksa taksa, Työ&& työ)
{
    Muuttujat& m = peli.m;
    const Long työläisiä = m.Työläiset[ammatti];
    for (Long i = 0; i < työläisiä; ++i) {
        int x = 0;
        if (m.YlityöPäällä[ammatti]) {
            x = Arvo(peli.rnd, 2);
            LisääYlityö(m, Int(m.Palkka[ammatti] / static_cast<double>(taksa.tunti)) * x);
        }
        työ(x);
        if (m.Viikonloppu)
            LisääYlityö(m, Int(m.Palkka[ammatti] / static_cast<double>(taksa.viikonloppu)));
    }
}

} // namespace torpi
