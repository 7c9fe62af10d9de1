#pragma once
// The wage talks: discontented workers of thirteen kinds demand a raise, one kind after the
// other, and the player accepts or refuses through the message box.
#include <string>

#include "gamestate/Lajit.h"

namespace torpi {

struct Peli;

inline constexpr const char* LakimiesKuva = R"(\Kuvat\sattumat\lakimies.jpg)";

// The question of one round of a talk: the demand is the wage the talk began with plus the
// raise asked now.
std::string Palkkavaatimus(const std::string& nimi, long long vaatimus);

// One call examines the kinds in their fixed order. A worker who quits ends the call; a raise
// halved down to nothing ends that kind's talk without an agreement.
void Palkkaneuvottelut(Peli& peli);

} // namespace torpi
