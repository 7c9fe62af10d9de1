#pragma once
// The job kinds the labour window offers for hire: the first four always, the others as the
// stars open them, or all of them without the star system.
#include <string>
#include <vector>

namespace torpi {

struct Muuttujat;

// In the order the list shows them: 4, 9, 16 or 17 names.
std::vector<std::string> PalkattavatTyöt(const Muuttujat& m);

// What the window's own "Työvoima" button lists, whatever the stars.
inline constexpr const char* KaikkiTyöt[] = {
    "Nahkuri",  "Puutarhuri", "Ompelija",     "Leipuri",      "Mylläri",         "Teurastaja",        "Metsuri",
    "Meijerityöntekijä", "Vahtikoira", "Siivooja", "Kirvesmies", "Kirjanpitäjä", "Tallimestari", "Mehiläishoitaja",
    "Varastotyöntekijä",
};
// The "Koneistus" list: machines, which nothing on the panel acts on.
inline constexpr const char* Koneet[] = {"Traktori", "Puimuri", "Ompelukone", "Lypsykone", "Hautomakone"};

} // namespace torpi
