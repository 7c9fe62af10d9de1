#pragma once
// The month's contract deliveries.
namespace torpi {

struct Peli;

// Delivers what each contract asks, pays or fines it in `Raha`, and leaves the month's net
// contract money in `KuunSopimusTulot`. Once a month, from the month end.
void SopimusToimitukset(Peli& peli);

} // namespace torpi
