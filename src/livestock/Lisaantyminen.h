#pragma once
// The month's births.
namespace torpi {

struct Peli;

// Once a month, from the month end, after the ageing.
void Lisääntyminen(Peli& peli);

} // namespace torpi
