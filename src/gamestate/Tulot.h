#pragma once
// Money coming in, and the month's running sums and counters. Every income and every addition
// to them passes here, so each stops at the edge of the range a saved game holds on the very
// day it is made, not only at the month end: a sale at the top still happens, and what it would
// add past the top is not kept.
#include <string_view>

#include "core/Tyypit.h"
#include "gamestate/Lajit.h"
#include "gamestate/Muuttujat.h"

namespace torpi {

// `Raha` changed by x (an income, a refund, a payout or a bill), kept within its saved range.
void MuutaRahaa(Muuttujat& m, double x);
// An income of the month: into `Raha` and the month's turnover `Liikevaihto`.
void Tuloksi(Muuttujat& m, double tulo);
// A product's sale (a purchase below nothing): into `Raha`, `Liikevaihto` and `TuoteTulot`.
void TuotteenTuloksi(Muuttujat& m, Tuote t, double tulo);
// x added to the month's turnover `Liikevaihto` alone (riding lessons, the month end's items).
void Liikevaihtoon(Muuttujat& m, double x);
// x added to a sum or a counter of the month, within the range of the saved item `kohde`.
void Laskuriin(Long& laskuri, double x, std::string_view kohde);
void Laskuriin(Single& laskuri, double x, std::string_view kohde);
// A value brought back within the range of the saved item `kohde` (a meter multiplied as well
// as added to).
void Rajoihin(Single& arvo, std::string_view kohde);

} // namespace torpi
