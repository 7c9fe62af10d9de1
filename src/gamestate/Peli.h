#pragma once
// One running game: the record, the state the windows hold for it, and the seams
// (the player, the random source, the program folder). Every rule takes it by reference.
#include "gamestate/Vakuutushinnat.h"
#include "core/Satunnainen.h"
#include "gamestate/Paanakyma.h"
#include "gamestate/Ikkunatila.h"
#include "gamestate/Muuttujat.h"
#include "platform/Kansio.h"
#include "core/Pelaaja.h"

namespace torpi {

struct Peli {
    Peli(Pelaaja& pelaaja, Satunnainen& satunnainen, Kansio ohjelmakansio)
        : ui(pelaaja), rnd(satunnainen), kansio(std::move(ohjelmakansio)) {}

    Muuttujat m;
    Ikkunatila ik;
    Päänäkymä pää; // what the main window shows of the rules
    Vakuutushinnat vakuutushinnat; // the bank window's premium labels, kept across games
    Pelaaja& ui;
    Satunnainen& rnd;
    Kansio kansio;
};

} // namespace torpi
