#pragma once
// The equipment shop's four lists (owned, and the three for-sale lists).
namespace torpi {

struct Peli;

// Rebuilds the lists from `TarvikeOstettu`: each kind in catalogue order, owned kinds in
// the owned list, the rest in their own for-sale list.
void TäytäTarvikelistat(Peli& peli);

} // namespace torpi
