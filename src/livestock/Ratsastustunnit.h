#pragma once
// Riding lessons in the horse stable.
#include <string>

#include "core/Tyypit.h"

namespace torpi {

struct Peli;

// The riding log's line of a day: "5.7 - 6 tuntia. Summa:360", with "(ylityö)" on a weekend
// day, or "6.7 - Viikonloppu. Ei tuottoa" for a weekend without lessons.
std::string RatsastusRivi(int päivä, int kuukausi, Long tunnit, Long summa, bool ylityö);
std::string RatsastusVapaa(int päivä, int kuukausi);

// The stable masters' lessons on the mares, by season, weather, price and pasture: the day's
// income into `RatsastusTulot` and `Liikevaihto`, and its line in the log `Ratsastus` of the
// horse stable. Needs the stable, a mare and a stable master; on a weekend day the masters
// teach only with their overtime on.
void Ratsastustunnit(Peli& peli);

} // namespace torpi
