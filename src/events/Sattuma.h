#pragma once
// What the cases of the day's event share: the drawn number, the free cowshed places, and the
// small steps every case takes (the amount texts, the policies, the event window).
#include <string>
#include <string_view>

#include "core/Tyypit.h"
#include "gamestate/Lajit.h"

namespace torpi {

struct Peli;
struct Muuttujat;

// One event day: the number drawn and the cowshed's free places, computed before the draw.
// Only the refused protection money changes the number (to the fire's).
struct Sattuma {
    Peli& peli;
    int numero = 0;
    Long vapaatPaikat = 0;
};

// Runs the case that matches the number, if any; a case that changes the number is followed
// by the case of the new number.
void SuoritaSattuma(Sattuma& s);

// A fresh Rnd.
double Rnd(Peli& peli);

// An amount in an event text: whole amounts in plain digits whatever their size, others in
// the general number format.
std::string Määräteksti(double määrä);

// The event window with a picture of "\Kuvat\sattumat\". Called once the event has done all it
// does, so a picture that fails to load can cost nothing but the picture.
void NäytäSattuma(Peli& peli, std::string_view kuva, const std::string& teksti);

// A policy box of the bank counts only when ticked (value 1).
constexpr bool Vakuutettu(Integer ruutu) { return ruutu == 1; }

// The cash a claim or a fine is a share of: a debt is no ground for paying the player.
double Kassapohja(const Muuttujat& m);


// The adult females of a species.
Long& Naaraat(Muuttujat& m, Eläinlaji laji);

// A stock rounded to a whole number and halved, the remainder dropped.
void PuolitaVarasto(Muuttujat& m, Tuote t);

} // namespace torpi
