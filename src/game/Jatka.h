#pragma once
// Continuing the game saved last by hand, from the start screen's "Jatka tilannetta".
#include <optional>
#include <string>
#include <string_view>

#include "core/Tyypit.h"
#include "game/Avaus.h"
#include "gamestate/Tallennus.h"

namespace torpi {

struct Peli;
struct Alkuasetukset;
class Latausnäyttö;

inline constexpr std::string_view JatkoPaikka = "Alku formi. Jatka tilannetta.";

// The saved-game reader the continuation calls: `AvaaTilanne` in the game.
using TilanteenLukija = bool (*)(Peli&);

// Asked before the continuation starts: the plain reason when the game `viime` names cannot
// be continued because its ".sav" or its ".fxf" is no longer in the Data folder. A game that
// is simply gone must not be refused as a tampered one. nullopt when both files are there
// (and for a name no save can have: the reader refuses that itself).
std::optional<std::string> JatkonPuute(const Peli& peli, const std::string& viime);

// The continuation from its first bar step on; the windows have switched the display mode,
// shown the loading panel and hidden the start panel's controls before. `viime` is the
// caption of `Viime`, the game to open. Gives the quantities no saved game holds their values,
// reads the game, then prices, pictures, song, season, weather and hygiene in order.
// A failure on the way is told at `JatkoPaikka` and the continuation goes on: a missing
// picture must not leave a half-opened game.
// True when the game is running: the windows then close the start screen, show the main
// window, refresh its readouts and call `JatkonVaroitukset`. False when the reader refused the
// game (it has told the player why): the record and the window-held state are as before, and
// the start screen leaves its loading state.
bool JatkaTilannetta(Peli& peli, const Alkuasetukset& alku, const std::string& viime, Latausnäyttö& näyttö,
                     TilanteenLukija lue = AvaaTilanne);

// After the main window shows: a plain warning when the opening counted errors (1 to 4 a mild
// one, 5 or more a serious one), then `VirheMäärä` 0.
void JatkonVaroitukset(Peli& peli);

} // namespace torpi
