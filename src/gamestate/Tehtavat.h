#pragma once
// The game modes: the goal each one sets into the record, which the day step checks.
#include <string_view>

#include "gamestate/Taulu.h"

namespace torpi {

// The start screen's list of game modes, in its order, with the goal each one sets.
struct Tehtävä {
    std::string_view listateksti;
    std::string_view tavoite;
};
inline constexpr Taulu<Tehtävä, 0, 2> Tehtävät{{{
    {"Vapaa ura, ei rajoituksia", "Vapaa"},
    {"Kerää miljoonasta käteistä", "Miljoona"},
    {"10 vuoden omaisuuden keruu", "10 vuotta"},
}}};

} // namespace torpi
