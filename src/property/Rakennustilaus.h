#pragma once
// Construction and expansion orders from the buildings panel, with their refusals, and the
// days labels that show running orders and the plants the stars still lock.
namespace torpi {

struct Peli;

// `Command2`: orders what the panel shows. Every refusal comes before anything changes.
void TilaaRakennus(Peli& peli);

// The days labels: days left of running orders, "Lukittu" on plants the stars lock.
void PäivitäRakennustila(Peli& peli);

} // namespace torpi
