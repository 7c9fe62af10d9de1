#pragma once
// The career story that ends a game.
namespace torpi {

struct Peli;

// Shows the status window `Tilanne` with its story panel `Tarina` and writes the career story
// into it: the game's goal and a verdict on it. Called when a goal is reached.
void LoppuJuttu(Peli& peli);

} // namespace torpi
