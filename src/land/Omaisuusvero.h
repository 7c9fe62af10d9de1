#pragma once
// The month's property tax: the land, the buildings' capacities, the plants, the adult animals
// and the owned equipment, each squared and weighted.

#include "core/Tyypit.h"

namespace torpi {

struct Muuttujat;

// T before the 50 threshold: land, capacities, plants, adult animals and owned equipment.
Long Omaisuusvero(const Muuttujat& m);
// A T under this is not charged at all.
inline constexpr Long OmaisuusveronAlaraja = 50;

} // namespace torpi
