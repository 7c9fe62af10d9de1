#pragma once
// The reset behind the status window's "Uusi tilanne": the game in play is abandoned and the
// program returns to the state it has right after start-up.
namespace torpi {

struct Peli;

// The button: plays "klik" and asks; on "Ei" nothing changes and false is returned. On "Kyllä"
// it resets and returns true; the windows then reload the shop, animals, statistics,
// buildings, contracts, products and labour windows from the reset state, show the start
// screen (whose load reads the settings anew) and hide the status window.
bool UusiTilanne(Peli& peli);

// "Uusi tilanne": the reset with its question, refused while the story shows (a retired
// career goes on to its record list, never into a new game). True when reset: the windows
// then show the start screen.
bool AloitaAlusta(Peli& peli);

// Clears the record except the demand, the two game options, the four settings that belong to
// the run (music, shuffle, sound effects, light waiting) and the display mode; returns the
// window-held state of the reloaded windows, the insurance boxes, the automatic planting and
// the sowing plan to their defaults; empties and hides the headline list and hides the main
// window's "Hevostalli" button. The lumberjacks' task order, the horse stable and the save
// name are kept.
void NollaaTilanne(Peli& peli);

} // namespace torpi
