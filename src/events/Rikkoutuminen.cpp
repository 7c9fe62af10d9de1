// An owned piece of equipment breaks beyond repair and goes back on sale.
#include <string>
#include <string_view>

#include "core/Luvut.h"
#include "core/Satunnainen.h"
#include "events/Sattuma.h"
#include "events/Tapaukset.h"
#include "gamestate/Peli.h"
#include "gamestate/Tulot.h"
#include "property/Tarvikelistat.h"

namespace torpi {

namespace {

// The sentence around the piece's name.
struct Rikkolause {
    std::string_view alku;
    std::string_view loppu;
};
constexpr Taulu<Rikkolause, 0, 4> Rikkolauseet{{{
    {"", " oli tullut tiensä päähän ja hajosi korjauskelvottomaksi."},
    {"Tarvikkeistasi ", " hajosi niin, ettei sitä saa korjattua."},
    {"", " hajosi täysin korjauskelvottomaksi."},
    {"Syystä tai toisesta ", " meni rikki, eikä sitä saa enään kuntoon."},
    {"Sinun ", " hajosi täysin korjauskelvottomaksi."},
}}};

} // namespace

// Returns the broken piece's index in `tavarat`, or -1 for an empty list with no draw made; the
// same index is handed to `PalautaKauppaan`.
int Rikkoutuminen(Peli& peli, const std::vector<String>& tavarat)
{
    Muuttujat& m = peli.m;
    if (tavarat.empty())
        return -1;
    // With Rnd below 1 the index runs from 0 to size − 1.
    const int kohta = static_cast<int>(Int(static_cast<double>(tavarat.size()) * Rnd(peli)));
    const String& nimi = tavarat[static_cast<std::size_t>(kohta)];
    std::string korvausteksti;
    if (Vakuutettu(peli.ik.Pankki.VakuutusTarvike)) {
        // The policy pays 1000 to 5999.
        const int korvaus = Arvo(peli.rnd, 5000) + 1000;
        MuutaRahaa(m, korvaus);
        korvausteksti = "Vakuutus korvasi sinulle " + std::to_string(korvaus);
    }
    const Rikkolause& lause = Rikkolauseet[Arvo(peli.rnd, 5)];
    const std::string teksti = std::string(lause.alku) + nimi + std::string(lause.loppu) + korvausteksti;
    peli.ui.ListaLisää("Tarvikkeesi hajosi!");
    // The piece goes back on sale before the window is shown.
    PalautaKauppaan(peli, kohta);
    NäytäSattuma(peli, "korjaaja.jpg", teksti);
    return kohta;
}

// Breaks one piece from the whole list of the player's equipment.
void Rikkoutuminen(Sattuma& s)
{
    Rikkoutuminen(s.peli, Tavarat(s.peli));
}

} // namespace torpi
