#pragma once
// Opening a saved game: the reader's result takes the running game's place once the controls'
// reactions to what was read have run, and the status window's "Avaa" then sets up what a
// saved game does not hold. They call the subsystems, so they live with the composition.
#include <optional>
#include <string>
#include <string_view>

namespace torpi {

struct Peli;
struct Muuttujat;
struct Ikkunatila;

// The plain reason the game `nimi` cannot be opened when its ".sav" or its ".fxf" is not in the
// Data folder, with the deed in the sentence ("avata", "jatkaa"): a game that is simply gone is
// not a tampered one. nullopt when both files are there, and for a name no save can have.
std::optional<std::string> PuuttuvatTiedostot(const Peli& peli, const std::string& nimi, std::string_view teko);

// What the program gives a game before reading it, so that a value the file does not hold (or a
// reading that stops early does not reach) is a sensible one: the default wages, the base
// wages and the slaughter weights; and the packing plant of a holding whose file has none.
void AsetaAvauksenPalkat(Peli& peli);
void AsetaAvauksenPakkaamo(Muuttujat& m);

// The game a reading starts from: what a program just started holds when the continuation
// reads, keeping the running program's own part (its version, the settings, help mode, the
// display mode, the dialog's protocol) and the save-name box. A value the file does not hold
// comes from here, never from the game that ran before, so a file opens to the same holding
// whatever ran before it.
void AvauksenLähtötila(const Peli& peli, Muuttujat& m, Ikkunatila& ik);

// Reads the game named in `Kohde` (its exact name) into the running state, after putting back
// a pair whose writing was interrupted. A game whose files are missing is refused with a notice
// saying so; one failing its check, one with a line that does not fit its item, or one with a
// calendar or difficulty no game can have, with one notice each (naming the line, or, for a
// game of another version, giving the version advice). The controls' reactions to what was read run under the error
// dialog; leaving at one of them refuses the game too. A read game shows its stable's button
// (or none) at once. A refused game leaves the running state exactly as it was. True when the
// game was read. The reading starts from `AvauksenLähtötila`.
bool AvaaTilanne(Peli& peli);

// "Avaa": opens the game of that name, then sets up what a saved game does not hold: base
// prices, season, the day's weather, hygiene and the main window's readouts, each guarded: one
// that fails is told and the others still run. The running game stays as it was when the name
// or the game is refused. True when opened.
bool PaneeliAvaa(Peli& peli);

} // namespace torpi
