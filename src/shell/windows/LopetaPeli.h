#pragma once
// Quitting the program from the windows: the music stopped and released, the display given
// back, and the program ended at once, so no handler runs after it and nothing is saved.
#include <functional>

namespace torpi {

class Pohja;

// Ends the process without running any more of the program.
[[noreturn]] void LopetaOhjelma();

// `LopetaPeli`. `lopeta` ends the program; tests give one that comes back.
void LopetaPeli(Pohja& pohja, const std::function<void()>& lopeta = LopetaOhjelma);

} // namespace torpi
