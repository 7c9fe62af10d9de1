#pragma once
// The products window's catalogue: each product's picture control, its place in the two
// columns, its picture file, its name under the pointer and its stock label.
#include <string_view>

#include "gamestate/Lajit.h"

namespace torpi {

struct Luettelorivi {
    std::string_view kuva; // the picture control
    int sarake;            // 0 left, 1 right
    int rivi;              // 1 to 10 from the top
    std::string_view tiedosto;
    Tuote tuote;
    std::string_view nimi;    // what the header says under the pointer
    std::string_view varasto; // the stock label beside the picture
};

// In the order the pictures load.
inline constexpr TuoteTaulu<Luettelorivi> Tuoteluettelo = Tuotteittain<Luettelorivi>({
    {"Picture1", 0, 1, "\\kuvat\\tuotteet\\muna.gif", Tuote::Kananmuna, "Kananmuna", "munaz"},
    {"Picture2", 0, 2, "\\kuvat\\tuotteet\\maito.gif", Tuote::Maito, "Maito", "maitoz"},
    {"Picture3", 0, 3, "\\kuvat\\tuotteet\\liha.gif", Tuote::Liha, "Liha", "lihaz"},
    {"Picture4", 0, 4, "\\kuvat\\tuotteet\\villa.gif", Tuote::Villa, "Villa", "villaz"},
    {"Picture5", 1, 9, "\\kuvat\\tuotteet\\marja.gif", Tuote::Marja, "Marja", "marjaz"},
    {"Picture6", 0, 6, "\\kuvat\\tuotteet\\rehu.gif", Tuote::Rehu, "Rehu", "rehuz"},
    {"Picture7", 0, 5, "\\kuvat\\tuotteet\\turkki.gif", Tuote::Turkki, "Turkikset", "turkkiz"},
    {"Picture8", 0, 7, "\\kuvat\\tuotteet\\puu.gif", Tuote::Puu, "Puu", "puuz"},
    {"Picture9", 0, 8, "\\kuvat\\tuotteet\\vihannes.gif", Tuote::Vihannes, "Vihannes", "vihannesz"},
    {"Picture10", 1, 1, "\\kuvat\\tuotteet\\juusto.gif", Tuote::Juusto, "Juusto", "juustoz"},
    {"Picture11", 1, 2, "\\kuvat\\tuotteet\\makkara.gif", Tuote::Makkara, "Makkara", "makkaraz"},
    {"Picture12", 1, 3, "\\kuvat\\tuotteet\\vaate.gif", Tuote::Vaate, "Vaate", "vaatez"},
    {"Picture13", 0, 9, "\\kuvat\\tuotteet\\vilja.gif", Tuote::Vilja, "Vilja", "viljaz"},
    {"Picture14", 1, 6, "\\kuvat\\tuotteet\\lauta.gif", Tuote::Lauta, "Lauta", "lautaz"},
    {"Picture15", 1, 8, "\\kuvat\\tuotteet\\jauho.gif", Tuote::Jauho, "Jauho", "jauhoz"},
    {"Picture16", 0, 10, "\\kuvat\\tuotteet\\lanta.gif", Tuote::Lannoite, "Lanta", "lantaz"},
    {"Picture17", 1, 7, "\\kuvat\\tuotteet\\leipä.gif", Tuote::Leipä, "Leipä", "leipäz"},
    {"Picture18", 1, 4, "\\kuvat\\tuotteet\\leivos.gif", Tuote::Leivos, "Leivos", "leivosz"},
    {"Picture19", 1, 5, "\\kuvat\\tuotteet\\viini.gif", Tuote::Viini, "Viini", "Viiniz"},
    {"Picture20", 1, 10, "\\kuvat\\tuotteet\\hunaja.gif", Tuote::Hunaja, "Hunaja", "hunajaz"},
});

} // namespace torpi
