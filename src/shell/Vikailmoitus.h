#pragma once
// The shared error dialog and the guarded-routine convention built on it.
#include <functional>
#include <initializer_list>
#include <string>

#include "core/Virhe.h"

namespace torpi {

struct Peli;

// The dialog's message for error `numero` as it would show now (before counting).
std::string VikaTeksti(const Peli& peli, int numero, const std::string& kuvaus);

// Counts the error, and unless eight have come already, explains it to the player and
// stores the answer in `VirheJatka`.
void IlmoitaVika(Peli& peli, const Virhe& virhe);

// A routine with error handling: runs its steps in order; an error in a step sets
// `VianPaikka`, goes to `IlmoitaVika`, and on Yes the next step runs, on No the routine
// leaves. Returns true when the routine ran to its end (and then sets `VirheMäärä` to 0).
using Askel = std::function<void()>;
bool Vartioitu(Peli& peli, const std::string& paikka, std::initializer_list<Askel> askeleet);

// One guarded statement inside a routine: true when it ran or the player chose to go on.
bool Yritä(Peli& peli, const std::string& paikka, const Askel& askel);

} // namespace torpi
