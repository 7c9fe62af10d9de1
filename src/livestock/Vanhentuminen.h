#pragma once
// The animals' month: the young grow up, and the holding's adult count joins its history.
namespace torpi {

struct Peli;

// Once a month, from the month end.
void Vanhentuminen(Peli& peli);

} // namespace torpi
