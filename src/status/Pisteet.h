#pragma once
// The player's points `Pisteet` and the status sheet the status window prints with them.
#include <string>
#include <vector>

#include "core/Tyypit.h"

namespace torpi {

struct Peli;
struct Muuttujat;

// Items in the owned-equipment list `Tavarat`: one for each piece of equipment owned.
int OmatTarvikkeet(const Muuttujat& m);

// The points of the holding as it stands: its wealth in money, land, plants, workers,
// equipment, adult animals and contracts, less the difficulty's starting cash and scaled by
// the difficulty. Every step is stored back in single precision, as the field holds it.
Single Pisteytys(const Muuttujat& m);

// `LaskePisteet`: stores the points in `Pisteet` and returns the status sheet's lines, top to
// bottom, as the window prints them in its own font.
std::vector<std::string> LaskePisteet(Peli& peli);

} // namespace torpi
