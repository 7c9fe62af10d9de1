#pragma once
// The equipment shop's four lists and the operations that move a kind between them. Each
// kind's name stands exactly once: in its group's for-sale list with its flag clear, or in
// the owned list `Tavarat` with its flag set.
#include <string>
#include <vector>

#include "gamestate/Lajit.h"
#include "property/Tarvikelajit.h"

namespace torpi {

struct Peli;
struct Muuttujat;
namespace tila {
struct Tarvikkeet;
}

// The for-sale list of a group.
std::vector<String>& Kotilista(tila::Tarvikkeet& t, Tarvikeryhmä ryhmä);
const std::vector<String>& Kotilista(const tila::Tarvikkeet& t, Tarvikeryhmä ryhmä);

// Rebuilds the lists from `TarvikeOstettu`: each kind in catalogue order, owned kinds in
// the owned list, the rest in their own for-sale list.
void TäytäTarvikelistat(Peli& peli);
void TäytäTarvikelistat(const Muuttujat& m, tila::Tarvikkeet& t);

// Puts the owned piece at that position of `Tavarat` back on sale: flag cleared, name at the
// end of its for-sale list, entry gone from `Tavarat`. A position past the list is error 5.
void PalautaKauppaan(Peli& peli, int kohta);

// The owned list `Tavarat`: the names of the owned pieces, in list order.
const std::vector<String>& Tavarat(const Peli& peli);

// The rule above, for checks: "" when it holds, else what breaks it.
std::string TarvikelistaVirhe(const Peli& peli);

} // namespace torpi
