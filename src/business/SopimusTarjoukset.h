#pragma once
// Contract offers by telephone.
namespace torpi {

struct Peli;

inline constexpr const char* SoittopyyntöOtsikko = "Olet saanut soittopyynnön koskien sopimusta.";

// The day's contract offer before the 10th, more likely for a well-known holding, and the
// expiry of the oldest offer: every day from the 17th, else by a chance of 1 in 25.
void SopimusTarjoukset(Peli& peli);

// The month end's clearing of the waiting offers; the phone goes quiet with them.
void TyhjennäTarjoukset(Peli& peli);

} // namespace torpi
