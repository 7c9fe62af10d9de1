#pragma once
// The plants' and growers' daily work.
#include "core/Tyypit.h"

namespace torpi {

struct Peli;
struct Muuttujat;

// The growth factor of the growers and fields outside winter: the season's base, irrigation,
// warmth and the weather's sun and rain.
Single Kasvukerroin(const Muuttujat& m);

// The sawmill, then outside winter the bee garden, greenhouse, berry garden and fields, then
// the dairy, mill, sewing room, bakery, slaughterhouse and winery. A plant works with a level
// above 0 and workers of its kind (on a weekend day only with their overtime on); it turns one
// stock into another within its production limit, never taking more than the input holds.
void Jalostus(Peli& peli);

} // namespace torpi
