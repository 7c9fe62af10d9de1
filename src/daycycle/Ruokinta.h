#pragma once
// The animals' feeding from the silo and the fodder warnings.
#include "core/Tyypit.h"

namespace torpi {

struct Peli;
struct Muuttujat;

// The day's fodder need, an estimate from the animal counts taken before anything eats; the
// warnings and the feed plant read it.
Long Rehuntarve(const Muuttujat& m);

// The adult animals eat from the silo (partly from pasture) and `Syönnit` counts it. The day
// step tests the silo for starvation afterwards.
void Ruokinta(Peli& peli);

// A headline while the silo holds less than four days' need.
void RehuVaroitukset(Peli& peli, Long rehuntarve);

} // namespace torpi
