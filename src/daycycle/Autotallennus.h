#pragma once
// The month end's autosave under the name "Autosave".
#include <string_view>

namespace torpi {

struct Peli;

inline constexpr std::string_view AutotallennusEpäonnistui = "Automaattinen tallennus epäonnistui.";

// Saves the game as the month end leaves it (the calendar turned, the month's turnover
// cleared), so opening it goes on from day 1 of the new month. The save-name box `Kohde` is as
// before afterwards. A failed save adds a headline and returns false; the month end goes on.
bool Autotallenna(Peli& peli);

} // namespace torpi
