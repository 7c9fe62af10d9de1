#pragma once
// The game goal of the modes "Miljoona" and "10 vuotta".
#include <string_view>

namespace torpi {

struct Peli;
struct Muuttujat;

inline constexpr std::string_view MiljoonaSaavutettu =
    "Tavoitteesi oli kerätä miljoona ja olet päässyt tavoitteeseesi";
inline constexpr std::string_view KymmenenVuottaSaavutettu =
    "10 vuotta on kulunut, kun aloitit tilasi pitämisen. Olet päässyt nyt tavoitteeseen.";

// Whether the game's mode has reached its goal: a million of net worth (cash and deposit less
// the loan) for "Miljoona", the year 1990 for "10 vuotta"; never for "Vapaa".
bool TavoiteSaavutettu(const Muuttujat& m);

// Once a day: on the day the goal is reached, the goal's message in the plain message box and
// then the career story. Once per game (`TavoiteIlmoitettu`, cleared by a new game and by
// opening a saved one); the multi-day run stops after that day.
void TavoiteTarkistus(Peli& peli);

} // namespace torpi
