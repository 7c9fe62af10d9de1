#pragma once
// Construction countdowns: every running order comes a day closer, carpenters save days with
// boards, and a finished order raises its capacity or plant level.
#include <string_view>

#include "gamestate/Taulu.h"

namespace torpi {

struct Peli;

// The headline of a finished order, by `Rakennuslaji`.
inline constexpr Taulu<std::string_view, 0, 15> ValmisRakennus{{
    "Navettasi laajennustyö on nyt valmis!",
    "Siilosi laajennustyö on nyt valmis!",
    "Varastosi laajennustyö on nyt valmis!",
    "Rakennuksesi saha on nyt valmis!",
    "Rakennuksesi kasvihuone on nyt valmis!",
    "Rakennuksesi meijeri on nyt valmis!",
    "Rakennuksesi mylly on nyt valmis!",
    "Rakennuksesi ompelimo on nyt valmis!",
    "Rakennuksesi leipomo on nyt valmis!",
    "Rakennuksesi teurastamo on nyt valmis!",
    "Rakennuksesi rehuntuotantolaitos on nyt valmis!",
    "Rakennuksesi hevostalli on nyt valmis!",
    "Rakennuksesi marjatarha on nyt valmis!",
    "Rakennuksesi viinitehdas on nyt valmis!",
    "Rakennuksesi mehiläistarha on nyt valmis!",
    "Rakennuksesi pakkaamo on nyt valmis!",
}};

// One day of every order in `RakennusMääräys`. The day's board batch (5 to 9) is drawn every
// day, orders or not; with `KäytäLautoja`, each carpenter spends a batch for a day less while
// the stock is above it and the order has more than one day left.
void Rakennustyöt(Peli& peli);

} // namespace torpi
