#pragma once
// The job kinds the labour window offers for hire: the first four always, the others as the
// stars open them, or all of them without the star system.
#include <string>
#include <vector>

namespace torpi {

struct Muuttujat;

// In the order the list shows them: 4, 9, 16 or 17 names.
std::vector<std::string> PalkattavatTyöt(const Muuttujat& m);

} // namespace torpi
