#pragma once
// The adult animals' milk, wool, eggs and manure.
namespace torpi {

struct Peli;

// Adds the day's animal products to the stocks, better with good hygiene and the right
// equipment; the day step skips it when the store is full.
void Eläintuotteet(Peli& peli);

} // namespace torpi
