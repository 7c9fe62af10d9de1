#pragma once
// What the main window `Torpi` shows that the rules decide: the readouts, the weather picture
// and its temperature label, the buttons whose visibility follows the game, and the day's
// totals. The rules write it; the window draws from it after every call into the core.
// Nothing here is saved.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Tyypit.h"
#include "gamestate/Taulu.h"

namespace torpi {

// The four gauges side by side: silo, store, cowshed, hygiene.
enum class Mittari : int { Siilo = 1, Varasto, Navetta, Hygienia };

// A gauge's bar inside a frame whose inner height is S: it grows up from the bottom edge.
struct Palkki {
    int korkeus = 0;
    int yläreuna = 0;
    friend bool operator==(const Palkki&, const Palkki&) = default;
};
// The bar of percentage p in a frame of inner height S: h = S × p / 100 rounded, top S − h.
// Nothing caps p at 100, so an overfull bar rises past the frame; a negative h draws as 0.
Palkki MittarinPalkki(Long prosentti, int sisäkorkeus);

struct Päänäkymä {
    // The main window is showing; the readouts are refreshed only then. The window sets it.
    bool näkyvissä = false;

    // `Päivitälukemat`: the cash text (also on the money sign), the date, the season, and the
    // gauges' percentages (a gauge keeps its last value when a call repairs its size).
    std::string Rahaz;
    std::string Päiväz;
    std::string Kuukausiz;
    std::string Vuosiz;
    std::string Vuodenaikaz;
    Taulu<Long, 1, 4> mittarit;

    // `Keli`: the picture shown in `Sää` (an index of `KeliKuvat`, −1 before the first weather),
    // and the temperature label `AsteLuku` with its text colour 0xRRGGBB.
    int SääKuva = -1;
    std::string AsteLuku;
    std::uint32_t AsteLukuVäri = 0;

    // The season's pictures (`VuodenaikaNapit`): the main window's own background, and the
    // normal and highlighted picture its buttons wear ("" until first set).
    std::string Taustakuva;
    std::string Nappi_Valittu1;
    std::string Nappi_Valittu2;

    // Controls whose visibility the day step decides.
    bool Hepotalli = false;           // "Hevostalli": a stable and mares
    bool liikevaihtoNäkyvissä = false; // `liikevaihtoz` and its caption, with an accountant
    std::string liikevaihtoz;
    // The hidden test labels of awareness and reputation.
    std::string Label7;
    std::string Label8;

    // Totals taken at the start of a day step for the star check.
    Long TyöläisiäYhteensä = 0;
    Long RakennustasotYhteensä = 0;

    // A day step or a multi-day run is under way: the next-day button, its keys and the day
    // menu start nothing then (see SeuraavaPaiva.h).
    bool päiväKäynnissä = false;
    bool päiviäKäynnissä = false;

    friend bool operator==(const Päänäkymä&, const Päänäkymä&) = default;
};

} // namespace torpi
