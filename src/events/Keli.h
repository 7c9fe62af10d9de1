#pragma once
// The day's weather: temperature, sky, the picture in `Sää`, the temperature label and the
// sunshine and rain that feed plant growth.
#include <string_view>

#include "gamestate/Taulu.h"

namespace torpi {

struct Peli;

// One weather picture of `KeliKuva(0 to 9)` and the tooltip `Sää` gets with it.
struct KeliKuvaus {
    std::string_view tiedosto;
    std::string_view selite;
};
inline constexpr Taulu<KeliKuvaus, 0, 9> KeliKuvat{{{
    {"\\kuvat\\sää\\aurinkoinen.gif", "Aurinko paistaa, taivas on kirkas"},
    {"\\kuvat\\sää\\aurinkopuolipilvinen.gif", "Aurinko paistaa, mutta pilviä taivaalla"},
    {"\\kuvat\\sää\\aurinkopilvinen.gif", "Puolipilvistä"},
    {"\\kuvat\\sää\\pilvinen.gif", "Pilvistä"},
    {"\\kuvat\\sää\\sadekuuro.gif", "Pilvistä ja paikoittain sateita"},
    {"\\kuvat\\sää\\sateinen.gif", "Sateista"},
    {"\\kuvat\\sää\\lumisateinen.gif", "Pilvistä ja paikoittain lumisadetta"},
    {"\\kuvat\\sää\\lumipyry.gif", "Lumisadetta"},
    {"\\kuvat\\sää\\ukkonen.gif", "Ukkosmyrsky"},
    {"\\kuvat\\sää\\raekuuro.gif", "Raekuuro"},
}}};
inline constexpr int UkkosKuva = 8;
inline constexpr int RaekuuroKuva = 9;

// Makes one day's weather into the record and `peli.pää` (picture, `AsteLuku` and its
// colour). Five draws a day: drift (none for an unknown season), band step, sky, thunder, hail.
void Keli(Peli& peli);

// Whether the picture shown now allows a storm: thunder or hail.
bool MyrskySää(const Peli& peli);

} // namespace torpi
