#pragma once
// Saved games: the writer and the reader. The name of the game is the text of the save-name
// box `Kohde` (peli.ik.Tilanne.Kohde).
namespace torpi {

struct Peli;

// Writes the game under the name in `Kohde`. True when both files were written.
bool TallennaTilanne(Peli& peli);

// Reads the game named in `Kohde` into the running state. True when the game was read; on
// any failure the running state is left exactly as it was.
bool AvaaTilanne(Peli& peli);

} // namespace torpi
