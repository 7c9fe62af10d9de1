#pragma once
// The animals' feeding from the silo and the fodder warnings.
#include <string_view>

#include "core/Tyypit.h"

namespace torpi {

struct Peli;
struct Muuttujat;

// The day's fodder need, an estimate from the animal counts taken before anything eats; the
// warnings and the feed plant read it.
Long Rehuntarve(const Muuttujat& m);

// The part of a grazing adult's variable ration that comes from the silo: 1 without pasture,
// else 0.3 to 1.0 by how crowded the pasture is and the season (all of it in winter).
double SiilonOsuus(const Muuttujat& m);

// The adult animals eat from the silo (partly from pasture) and `Syönnit` counts it. The silo
// may go below 0 here; the day step tests it for starvation afterwards.
void Ruokinta(Peli& peli);

// A headline, every day, while the silo holds less than four days' need.
void RehuVaroitukset(Peli& peli, Long rehuntarve);

} // namespace torpi
