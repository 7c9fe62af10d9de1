#pragma once
// Quitting: the music stopped and released, the display given back, and the program ended
// at once. Nothing is saved.
#include <functional>

namespace torpi {

struct Peli;
class Musiikki;
class Näyttö;

// `LopetaPeli`. A failure on the way is told in a plain message box and the next step runs,
// so `lopeta` (which ends the program and does not come back) is always reached.
void LopetaPeli(Peli& peli, Musiikki& musiikki, Näyttö& näyttö, const std::function<void()>& lopeta);

} // namespace torpi
