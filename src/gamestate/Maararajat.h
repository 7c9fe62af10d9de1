#pragma once
// The largest herd, staff and field a holding may keep. The day draws once per head (some 10
// to 400 ns a head) and once per hectare of field, so far past these a day stops being a
// moment. Buying, births and hiring stop at them; a saved game with more animals in all, a job
// kind or a field above them is refused, which keeps a day under about 0.2 s.
#include "core/Tyypit.h"

namespace torpi {

// All animals of the holding together, young included.
inline constexpr Long EläimiäEnintään = 100000;
// Workers of one job kind.
inline constexpr Long TyöläisiäEnintään = 10000;
// Hectares of field: the grain harvest draws once a hectare every day.
inline constexpr Long PeltoaEnintään = 100000;
// Hectares of each other kind of land, also what the holding may own of all kinds together:
// the property tax squares each kind, and four such squares still fit in a Long.
inline constexpr Long MaataEnintään = 100000;

// Where a count that only grows stops, so that a game kept at it saves and opens again.
// The calendar's last year: eight thousand years of play, and the year keeps four digits.
inline constexpr Integer VuosiEnintään = 9999;
// Contracts kept or failed in a career: a few a month at most.
inline constexpr Integer SopimuksiaEnintään = 10000;
// The month's settling keeps the money within these: a debt of a million million is about a
// century of the largest staff's wages.
inline constexpr double RahaaVähintään = -1e12;
inline constexpr double RahaaEnintään = 1e12;
// The bank pays no interest past this deposit and charges none past this loan. A quarter of
// the loan, the month's repayment, still fits a Long.
inline constexpr double TiliäEnintään = 1e12;
inline constexpr double LainaaEnintään = 8e9;
// The packing plant's bonus of a month stops here: paid into the money and the turnover at the
// month end, it leaves them within their ranges.
inline constexpr double PakkaamonTuottoaEnintään = 1e11;
// A hectare with trees left can still be taken by each felling lumberjack's share, which is up
// to twice the crew: that far below nothing it counts as cleared.
inline constexpr Long PuitaVähintään = 1 - 2 * TyöläisiäEnintään;

} // namespace torpi
