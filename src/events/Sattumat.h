#pragma once
// The day's random events.
namespace torpi {

struct Peli;
struct Sattuma;

// The case an event number runs; none for the numbers without one.
using SattumanTapaus = void (*)(Sattuma&);
SattumanTapaus TapausNumerolle(int numero);

// Recomputes the motivations, may start a wage negotiation, then draws the day's event. Its
// storm needs the thunder or hail picture (`MyrskySää`). Days 3 to 29 only.
void Sattumat(Peli& peli);

} // namespace torpi
