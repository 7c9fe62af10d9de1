#pragma once
// The equipment shop's four lists (owned, and the three for-sale lists).
#include <vector>

#include "core/Tyypit.h"

namespace torpi {

struct Peli;

// Rebuilds the lists from `TarvikeOstettu`: each kind in catalogue order, owned kinds in
// the owned list, the rest in their own for-sale list.
void TäytäTarvikelistat(Peli& peli);

// The owned list `Tavarat`: the names of the owned pieces, in list order.
std::vector<String> Tavarat(const Peli& peli);

// Puts the owned piece at that position of `Tavarat` back on sale: flag cleared, name at the
// end of its home list, entry removed.
void PalautaKauppaan(Peli& peli, int kohta);

} // namespace torpi
