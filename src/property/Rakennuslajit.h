#pragma once
// The sixteen building kinds as one table: the three capacities and the thirteen plants,
// with their pictures, prices, build times, stars, limit bars and texts.
#include <optional>
#include <string_view>

#include "core/Tyypit.h"
#include "gamestate/Lajit.h"
#include "gamestate/Taulu.h"

namespace torpi {

struct Rakennuskuvaus {
    std::string_view kuvaruutu;  // the picture box
    std::string_view päivät;     // its days label
    std::string_view kuva;
    std::string_view vihje;
    Single perushinta;           // of the starting quantity, or of a new plant
    int aloitusmäärä;
    int kesto;                   // a plant's build days; the capacities have steps of their own
    int tähti;                   // stars that open a plant while the star system is on
    bool palkki;                 // a plant with a production-limit bar
    std::string_view tuote1;     // raw material and product pictures of a bar plant
    std::string_view tuote2;
    std::string_view kuvaus;     // the panel's description
    std::string_view ohje;       // the help sentence under the pointer
};

extern const Taulu<Rakennuskuvaus, 0, 15> Rakennuskuvaukset;

constexpr bool OnLaitos(Rakennuslaji r)
{
    return static_cast<int>(r) >= static_cast<int>(Rakennuslaji::Saha);
}

// The kind named exactly so, as the panel's `kohde` names it.
std::optional<Rakennuslaji> RakennusNimellä(std::string_view nimi);

} // namespace torpi
