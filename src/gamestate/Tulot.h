#pragma once
// The door for money, in and out, for most of the month's running sums and counters, and for
// the stocks and land that play adds to. What passes here stops at the edge of the range a
// saved game holds on the very day it is made, not only at the month end: a sale at the top
// still happens, and what it would add past the top is not kept; a bill at the bottom is still
// paid, and what it would take past the bottom is not. The meters are summed by the day's
// meter step and brought back here at its end, and the plants' stocks likewise at the end of
// their day's work; the packing plant's bonus stops at its own top.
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

// A value a save holds (a sum or a counter of the month, a meter, a stock, a hectare of land)
// changed by x, up or down, within the range `väli` of its saved item: what would pass an edge
// is not kept. A rule that takes or charges for what it adds asks `VapaaTila` first.
inline void MuutaRajoissa(Long& arvo, double x, const Väli& väli)
{
    arvo = LongArvo(std::clamp(static_cast<double>(arvo) + x, väli.ala, väli.ylä));
}
inline void MuutaRajoissa(Single& arvo, double x, const Väli& väli)
{
    arvo = SingleRajoissa(static_cast<double>(arvo) + x, väli);
}
// The room left: what can still be added to `arvo` before it reaches the top of `väli`.
inline double VapaaTila(double arvo, const Väli& väli)
{
    return std::max(0.0, väli.ylä - arvo);
}
// A value brought back within its range (a meter multiplied as well as added to).
inline void Rajoihin(Single& arvo, const Väli& väli)
{
    arvo = SingleRajoissa(arvo, väli);
}

// x added to the month's turnover `Liikevaihto` alone (riding lessons, the month end's items).
inline void Liikevaihtoon(Muuttujat& m, double x)
{
    MuutaRajoissa(m.Liikevaihto, x, välit::Liikevaihto);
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
    MuutaRajoissa(m.TuoteTulot[t], tulo, välit::TuoteTulot);
}

} // namespace torpi
