#pragma once
// The packing plant's capacity and quality.
namespace torpi {

struct Peli;

// Recomputes `PakkaamoKapasiteetti` and `PakkaamoLaatu` from the warehouse workers.
void PakkaamonLaskenta(Peli& peli);

} // namespace torpi
