#pragma once
// The one door for money, in and out, and for the month's running sums and counters. Every
// change of them passes here, so each stops at the edge of the range a saved game holds on the
// very day it is made, not only at the month end: a sale at the top still happens, and what it
// would add past the top is not kept; a bill at the bottom is still paid, and what it would
// take past the bottom is not.
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Luvut.h"
#include "core/Tyypit.h"
#include "gamestate/Lajit.h"
#include "gamestate/Muuttujat.h"
#include "gamestate/Tallennevalit.h"

namespace torpi {

// The Single nearest x inside the range: an edge the Single cannot hold is kept from the
// inside. A NaN stays the overflow error it always was.
inline Single SingleRajoissa(double x, const Väli& väli)
{
    Single s = SingleArvo(std::clamp(x, väli.ala, väli.ylä));
    if (s > väli.ylä)
        s = std::nextafter(s, -std::numeric_limits<Single>::infinity());
    else if (s < väli.ala)
        s = std::nextafter(s, std::numeric_limits<Single>::infinity());
    return s;
}

// `Raha` set to a new sum (a rounding, a deposit taken from whole cash), kept within its range.
inline void AsetaRaha(Muuttujat& m, double raha)
{
    m.Raha = SingleRajoissa(raha, välit::Raha);
}
// `Raha` changed by x (an income, a refund, a payout, a bill or a price), within its range.
inline void MuutaRahaa(Muuttujat& m, double x)
{
    AsetaRaha(m, static_cast<double>(m.Raha) + x);
}

// x added to a sum or a counter of the month (or a meter), within the range `väli` of its
// saved item.
inline void Laskuriin(Long& laskuri, double x, const Väli& väli)
{
    laskuri = LongArvo(std::clamp(static_cast<double>(laskuri) + x, väli.ala, väli.ylä));
}
inline void Laskuriin(Single& laskuri, double x, const Väli& väli)
{
    laskuri = SingleRajoissa(static_cast<double>(laskuri) + x, väli);
}
// A value brought back within its range (a meter multiplied as well as added to).
inline void Rajoihin(Single& arvo, const Väli& väli)
{
    arvo = SingleRajoissa(arvo, väli);
}

// x added to the month's turnover `Liikevaihto` alone (riding lessons, the month end's items).
inline void Liikevaihtoon(Muuttujat& m, double x)
{
    Laskuriin(m.Liikevaihto, x, välit::Liikevaihto);
}
// An income of the month: into `Raha` and the month's turnover `Liikevaihto`.
inline void Tuloksi(Muuttujat& m, double tulo)
{
    MuutaRahaa(m, tulo);
    Liikevaihtoon(m, tulo);
}
// A product's sale (a purchase below nothing): into `Raha`, `Liikevaihto` and `TuoteTulot`.
inline void TuotteenTuloksi(Muuttujat& m, Tuote t, double tulo)
{
    Tuloksi(m, tulo);
    Laskuriin(m.TuoteTulot[t], tulo, välit::TuoteTulot);
}

} // namespace torpi
