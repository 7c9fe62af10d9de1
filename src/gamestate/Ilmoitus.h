#pragma once
// The platform's plain message box with the program's title: where the sound, music and
// display code tell their failures, outside the game's own box and the error dialog.
#include <string>

#include "gamestate/Peli.h"

namespace torpi {

inline constexpr const char* OhjelmanOtsikko = "Torpi";
// The game's home page, where the music's failure messages send the player for help.
inline constexpr const char* TukiOsoite = "https://torpi.example/";

inline void Ilmoita(Peli& peli, const std::string& teksti)
{
    peli.ui.Ilmoitus(teksti, OhjelmanOtsikko);
}

} // namespace torpi
