#pragma once
// The settings file "\Data\Asetukset.dat": nine lines, read each time the start screen loads,
// never written.
#include <string_view>

#include "core/Tyypit.h"

namespace torpi {

struct Peli;

inline constexpr std::string_view AsetuksetPolku = "\\Data\\Asetukset.dat";

// The start screen's own flag from line 4; no field of the record. A fresh start screen
// starts with a fresh one, so the flag is off whenever the file is missing.
struct Alkuasetukset {
    Boolean OmaKursori = false;
};

// The speed on line 3 is held within these bounds, so no pause derived from it is negative.
inline constexpr Integer NopeusVähintään = 0;
inline constexpr Integer NopeusEnintään = 100;

// Reads lines 1 to 9 into `ResoluutionVaihto`, `Animaatiot`, `AnimaatioNopeus`,
// `alku.OmaKursori`, `TaustaMusiikki`, `SatunnainenBiisi`, `Autotallennus`, `Ääniefektit` and
// `KevytOdotus`. A flag line is a number (0 off, else on) or True/False in any case.
// A missing or unreadable line takes its own default (off, speed 0) and one plain message
// names every such line; without the file a plain message says so and nothing changes.
void LueAsetukset(Peli& peli, Alkuasetukset& alku);

} // namespace torpi
