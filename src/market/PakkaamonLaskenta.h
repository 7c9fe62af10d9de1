#pragma once
// The packing plant's capacity and quality.
namespace torpi {

struct Peli;

// Recomputes `PakkaamoKapasiteetti` and `PakkaamoLaatu` from the warehouse workers, their
// raise above the base wage, the conveyor belt, hygiene and the plant's level. Without the
// plant or its workers both keep their values.
void PakkaamonLaskenta(Peli& peli);

} // namespace torpi
