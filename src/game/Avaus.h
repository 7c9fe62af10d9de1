#pragma once
// Opening a saved game: the reader's result takes the running game's place once the controls'
// reactions to what was read have run, and the status window's "Avaa" then sets up what a
// saved game does not hold. They call the subsystems, so they live with the composition.
#include <optional>
#include <string>
#include <string_view>

namespace torpi {

struct Peli;

// The plain reason the game `nimi` cannot be opened when its ".sav" or its ".fxf" is not in the
// Data folder, with the deed in the sentence ("avata", "jatkaa"): a game that is simply gone is
// not a tampered one. nullopt when both files are there, and for a name no save can have.
std::optional<std::string> PuuttuvatTiedostot(const Peli& peli, const std::string& nimi, std::string_view teko);

// Reads the game named in `Kohde` (its exact name) into the running state, after putting back
// a pair whose writing was interrupted. A game whose files are missing is refused with a notice
// saying so; one failing its check, one with a line that does not fit its item, or one with a
// calendar or difficulty no game can have, with one notice each (naming the line, or, for a
// game of another version, giving the version advice). The controls' reactions to what was read run under the error
// dialog; leaving at one of them refuses the game too. A read game shows its stable's button
// (or none) at once. A refused game leaves the running state exactly as it was. True when the
// game was read.
bool AvaaTilanne(Peli& peli);

// "Avaa": opens the game of that name, then sets up what a saved game does not hold: base
// prices, season, the day's weather, hygiene and the main window's readouts, each guarded: one
// that fails is told and the others still run. The running game stays as it was when the name
// or the game is refused. True when opened.
bool PaneeliAvaa(Peli& peli);

} // namespace torpi
