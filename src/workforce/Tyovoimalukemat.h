#pragma once
// The labour window's three readouts: the total of workers (`Lasketyöläiset`), the
// motivation rating (`Motilasku`) and the stress rating (`Stressilasku`). The window writes
// what these leave in `Työvoimalukemat`; the ratings read the total, so it comes first.
#include <string>

namespace torpi {

struct Peli;

struct Työvoimalukemat {
    std::string Työläisiä = "0";
    std::string Moti = "Normaali";
    std::string Stres = "Normaali";
};

void Lasketyöläiset(Peli& peli, Työvoimalukemat& lukemat);
void Motilasku(Peli& peli, Työvoimalukemat& lukemat);
void Stressilasku(Peli& peli, Työvoimalukemat& lukemat);

} // namespace torpi
