#pragma once
// Opening a saved game: the reader's result takes the running game's place once the controls'
// reactions to what was read have run, and the status window's "Avaa" then sets up what a
// saved game does not hold. They call the subsystems, so they live with the composition.

namespace torpi {

struct Peli;

// Reads the game named in `Kohde` (its exact name) into the running state, after putting back
// a pair whose writing was interrupted. A game without its check file or failing its check is
// refused with a notice; so is one with a line that does not fit its item or a calendar or
// difficulty no game can have, with one notice naming the line (or, for a game of another
// version, the version advice). The controls' reactions to what was read run under the error
// dialog; leaving at one of them refuses the game too. A refused game leaves the running
// state exactly as it was. True when the game was read.
bool AvaaTilanne(Peli& peli);

// "Avaa": opens the game of that name, then sets up what a saved game does not hold: base
// prices, season, the day's weather, hygiene and the main window's readouts, each guarded: one
// that fails is told and the others still run. The running game stays as it was when the name
// or the game is refused. True when opened.
bool PaneeliAvaa(Peli& peli);

} // namespace torpi
