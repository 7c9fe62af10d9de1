#pragma once
// A new game from the start screen's choices: the starting values by mode, difficulty and
// options, the random starting market, and the window work of the loading run.
#include <string>
#include <string_view>

#include "core/Tyypit.h"
#include "gamestate/Taulu.h"
#include "gamestate/Tehtavat.h"

namespace torpi {

struct Peli;
struct Alkuasetukset;
class Latausnäyttö;

// What the start screen holds when "Aloita uusi tilanne" is pressed.
struct UusiPeliValinnat {
    String nimi;                     // `Nimesi`
    String tehtävä;                  // the selected text of `lista`, or the goal's own name
    String vaikeustaso;              // the caption of `VTaso(0)`: "Helppo", "Normaali", "Vaikea"
    Boolean kysyntäLaki = true;      // `Kysyntä_Valinta` ticked
    Boolean tähtiJärjestelmä = true; // `TP_Valinta` ticked
    Boolean ohjeita = false;         // `Ohjeita` ticked
};

inline constexpr std::string_view UusiPeliPaikka = "Alku formi. Timer1.";
inline constexpr int NimiEnintään = 20; // characters

// The start button's check: an empty name (blanks are a name) plays "virhe", tells
// "Et voi aloittaa uutta tilannetta, ennenkuin kirjoitat nimesi." and starts nothing.
bool NimiKelpaa(Peli& peli, const std::string& nimi);

// Each product's wholesale demand: Int(Rnd × 100) + 50, one draw each in product order.
void ArvoKysynnät(Peli& peli);

// The new game, from the record as program start or the reset left it. Runs every step of the
// loading run in order (record steps, random draws, and the window work through `näyttö`)
// under one error handler. True when the game is ready: the windows then hide the start
// screen, put the bar back to 50 twips, show the main window and refresh its readouts.
// False when the player chose not to go on after an error: the record and the window-held
// state are back as they were before the run, and the start screen leaves its loading state,
// so a second press starts afresh instead of the run repeating on its own.
bool UusiPeli(Peli& peli, const Alkuasetukset& alku, const UusiPeliValinnat& valinnat, Latausnäyttö& näyttö);

} // namespace torpi
