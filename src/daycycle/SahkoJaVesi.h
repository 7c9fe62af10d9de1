#pragma once
// The day's electricity and water onto the month's meters `Sähkönkulutus` and `Vedenkulutus`,
// which the month end bills in money units.
namespace torpi {

struct Peli;

// Adds the day's use of the buildings, plants, animals and equipment at today's temperature
// and the difficulty. Some equipment scales the month's running total instead of adding.
void SähköJaVesi(Peli& peli);

} // namespace torpi
