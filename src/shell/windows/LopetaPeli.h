#pragma once
// Quitting the program from the windows: the music stopped and released, the display given
// back, and the program ended at once, so no handler runs after it and nothing is saved.
#include <functional>
#include <string_view>

namespace torpi {

class Pohja;

// The log's line for a player's quit, by any way out.
inline constexpr std::string_view LopetusRivi = "peli lopetettu";

// What the program does last, however it ends: the one place that writes the quit to the log
// and lets go of the lock. Given once by the program; empty in tests.
void AsetaLähtö(std::function<void()> lähtö);

// Ends the process without running any more of the program, after its last deed.
[[noreturn]] void LopetaOhjelma();

// `LopetaPeli`. `lopeta` ends the program; tests give one that comes back.
void LopetaPeli(Pohja& pohja, const std::function<void()>& lopeta = LopetaOhjelma);

} // namespace torpi
