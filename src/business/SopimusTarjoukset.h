#pragma once
// Contract offers by telephone.
namespace torpi {

struct Peli;

// The day's contract offer before the 10th, and the expiry of old offers.
void SopimusTarjoukset(Peli& peli);

} // namespace torpi
