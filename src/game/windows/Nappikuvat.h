#pragma once
// `LataaNappikuvat`: the button skins on the game windows, the season pictures into the main
// window's hidden picture boxes and the money sign's background, one table in its order.
#include <string_view>
#include <vector>

namespace torpi {

class Pohja;

struct Nappikuva {
    std::string_view ikkuna;
    std::string_view ohjain; // "" for the window's own background
    std::string_view polku;
};

// The 122 rows, in the order they load.
const std::vector<Nappikuva>& NappikuvaTaulu();

// Walks the table. A file that does not load ends the walk with its `Virhe`: the rows after
// it keep their designed look. A window or control that is not there takes nothing.
void LataaNappikuvat(Pohja& pohja);

} // namespace torpi
