#pragma once
// The lumberjack panel of the land window: the task list the player orders by swapping two
// tasks, the texts it explains them with, and when the lumberjack picture shows.
#include <string>
#include <string_view>
#include <vector>

#include "core/Tyypit.h"

namespace torpi {

struct Muuttujat;
struct Peli;

inline constexpr std::string_view IstutusTeksti =
    "Kun metsurisi on hakannut metsästäsi puita, voi se istuttaa metsää takaisin. Istutus maksaa 1000 / "
    "hehtaari. Jokainen metsuri voi istuttaa 1 hehtaarin / kk metsää. Metsän istutuksessa kestää muutaman "
    "kuukauden ja sen hoitokulut on 100/kk. Kun metsä on istutettu kestää metsän kasvamisessa vielä useita "
    "kuukausia.";

// The text a task puts into the info box, its advice included; "" for a text that is no task.
std::string TehtävänTeksti(std::string_view tehtävä);

// The first of two picks waits here until the second swaps them. It lives as long as the
// window, across visits and games.
struct Metsurivalinta {
    bool odottaa = false;
    int indeksi = 0;
    String teksti;
};

// A click on item `indeksi` of the task list: the first click remembers it, the second swaps
// the two (the same item twice swaps nothing). Plays "siirto".
void ValitseTehtävä(Peli& peli, std::vector<String>& lista, Metsurivalinta& valinta, int indeksi);

// The auto-planting box was clicked: only a sound, and none while a saved game is read.
void MetsitäMuuttui(Peli& peli);

// The lumberjack picture shows with a sawmill and at least one lumberjack.
bool MetsuriKuvaNäkyy(const Muuttujat& m);

} // namespace torpi
