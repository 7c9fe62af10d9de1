#pragma once
// The career story that ends a game.
#include <string>

namespace torpi {

struct Peli;
struct Muuttujat;

// The story of the career as it stands, from the player's name to "Loppu.......", its lines
// ended by CR LF. It reads the points as `Pisteet` holds them.
std::string Eläkejuttu(const Muuttujat& m);

// `LoppuJuttu`: the points are counted afresh, the story is appended to the story panel's text
// and the status window shows the panel (`NäytäTarina`); from then on the game has ended by
// retirement. Called when the player retires and when a goal is reached. While the story
// already shows, nothing happens: a career is told once.
void LoppuJuttu(Peli& peli);

} // namespace torpi
