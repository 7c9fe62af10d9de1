#pragma once
// The products that firms contract for, in the order of the offer draw: who can be offered
// what, and how much the holding can make of it in a month.
#include <array>
#include <string_view>

#include "core/Tyypit.h"
#include "gamestate/Lajit.h"

namespace torpi {

struct Muuttujat;

struct Sopimustuote {
    std::string_view nimi; // as the offer list and the slots hold it ("Muna" for eggs)
    Tuote tuote;           // whose price and stock the contract uses
};
// Every product but fodder, which is never contracted for.
inline constexpr int Sopimustuotteita = Tuotteita - 1;
extern const std::array<Sopimustuote, Sopimustuotteita> Sopimustuotteet;

// The row of a listed name; −1 for a name no firm asks for.
int SopimustuoteKohta(std::string_view nimi);

// Whether the holding can make product k, so that a firm may phone about it.
bool VoiTarjota(const Muuttujat& m, int k);

// The holding's capacity for product k before the firm's own factor.
Single Tuotantokyky(const Muuttujat& m, int k);

// A contract's money in its Long field: a big holding's terms stop at the field's limit
// instead of failing the call.
Long SopimusRaha(double määrä);

// A career's count of kept or failed contracts with one more, stopping at its top.
Integer SopimusLisää(Integer sopimuksia);

} // namespace torpi
