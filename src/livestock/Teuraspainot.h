#pragma once
// Kilograms of meat from one slaughtered adult, `TeurasLiha` 0 to 7.
#include "core/Tyypit.h"
#include "gamestate/Taulu.h"

namespace torpi {

struct Peli;

// Lehmä, Sonni, Emakko, Karju, Lammas, Pässi, Kana, Kukko. Foxes and horses give no meat.
inline constexpr Taulu<Integer, 0, 7> Teuraspainot{{90, 140, 70, 80, 40, 45, 10, 12}};

void AsetaTeuraspainot(Peli& peli);

} // namespace torpi
