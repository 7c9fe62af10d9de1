#pragma once
// The wholesaler's daily demand growth.
namespace torpi {

struct Peli;

// Grows every product's `TuoteKysyntä` for the day and caps it at twice the stock. Runs right
// after the equipment demand, so the cap applies to both.
void KysynnänKasvu(Peli& peli);

} // namespace torpi
