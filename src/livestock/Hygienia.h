#pragma once
// The animals' condition: the holding's hygiene and the cleaners' overtime.
namespace torpi {

struct Peli;

// Recomputes `Hygienia` (0 to 100) from the animals, the cleaners, the difficulty and the
// feeding line; 100 for a holding without animals. It only reads the rest of the game, so any
// caller may run it as often as it likes (a window activation, opening a game, the day step).
void EläintenKunto(Peli& peli);

// The cleaners' overtime for one game day, added to `Ylityökorvaukset`: a cleaner's wage \ 30
// on a weekend day, \ 200 on other days, while their overtime is on and there are animals.
// The day step books it once a day, so the bill follows days, not window clicks.
void SiivoojienYlityö(Peli& peli);

} // namespace torpi
