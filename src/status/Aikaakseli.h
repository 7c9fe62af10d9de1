#pragma once
// The three dates under the statistics window's graphs: the first day of every game, the
// middle year of the game so far, and today.
#include <string>

namespace torpi {

struct Muuttujat;

struct Aikaakseli {
    std::string aika1; // "1.6.1980"
    std::string aika2; // 1980 + (Vuosi − 1980) / 2, halves to the even year
    std::string aika3; // today, "15.7.1981"
};

Aikaakseli AikaakselinPäivät(const Muuttujat& m);

} // namespace torpi
