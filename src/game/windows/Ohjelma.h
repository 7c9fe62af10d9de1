#pragma once
// The program from start to end: the application, the one-copy lock, the backdrop, the game
// and the start screen, then the event loop. `main` is only this; a test build of the game
// hands `lisäksi`, which runs once the backdrop and the game exist, before anything shows.
#include <functional>

namespace torpi {

class Pohja;

int AjaOhjelma(int argc, char** argv, const std::function<void(Pohja&)>& lisäksi = {});

} // namespace torpi
