#pragma once
// The monthly history series of the statistics window (`peli.ik.Käyrät`): one number text a
// month, oldest first, never changed once written.
#include <string>
#include <vector>

#include "core/Tyypit.h"

namespace torpi {

struct Peli;

// A series counts its entries in 16 bits.
inline constexpr int KäyränEnintään = 32767;

// Appends one month's entry; error 6 when the series is full.
void KäyräänLisää(std::vector<String>& sarja, std::string merkintä);

// The month's gross income `Liikevaihto` to `LV`, then the cash `Raha` to `Rahatila`.
void LisääKäyrätiedot(Peli& peli);

} // namespace torpi
