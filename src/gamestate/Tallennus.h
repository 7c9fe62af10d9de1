#pragma once
// Saved games: the writer and the reader. The name of the game is the text of the save-name
// box `Kohde` (peli.ik.Tilanne.Kohde); its files are "\Data\" + name + ".sav" and ".fxf".
#include <optional>
#include <string>
#include <string_view>

#include "core/Tyypit.h"
#include "core/Virhe.h"

namespace torpi {

struct Peli;
struct Muuttujat;
struct Ikkunatila;

// The place the error dialog names for a failure of the writer and of the reader.
inline constexpr std::string_view TallennusPaikka = "Moduulissa. Tallennettaessa tilannetta.";
inline constexpr std::string_view AvausPaikka = "Moduulissa. Avattaessa tilannetta.";

// The name whose saves are not the game offered at start-up.
inline constexpr std::string_view AutosaveNimi = "Autosave";

// Writes the game under the name in `Kohde`. The new `.sav` and `.fxf` replace the old pair
// only when both are complete; on any failure the error dialog tells the player, the old pair
// stays as it was and no work file remains. A hand save (not "Autosave") also becomes the
// game "\Data\Savetus.dat" offers at start-up. True when the game was saved.
bool TallennaTilanne(Peli& peli);

// The two halves of the format, in memory.
// The `.sav` content of a state: items 1 to 375 and the appended block, scrambled, each line
// ended by CR LF. Error 5 for a text the file cannot hold, 380 for a control value no reader
// would take, 6 for a value no reader could read back.
std::string KirjoitaTallenne(const Muuttujat& m, const Ikkunatila& ik);
// A run of items whose values together passed their total at the line: what they count
// ("eläimiä") and the total.
struct Yhteissumma {
    std::string mitä;
    double raja;
};

// The first line of a `.sav` that does not fit its item, with the error it raised (13, 6, 62
// or 380): the line's number counted from 1, the item it holds, its text (none when the file
// ended before it or the text cannot be shown), and the total it passed, when it passed one.
class Tallennevirhe : public Virhe {
public:
    Tallennevirhe(const Virhe& syy, int rivi, std::string kohde, std::optional<std::string> teksti,
                  std::optional<Yhteissumma> yhteensä = std::nullopt);
    int Rivi() const noexcept { return rivi_; }
    const std::string& Kohde() const noexcept { return kohde_; }
    const std::optional<std::string>& Teksti() const noexcept { return teksti_; }
    const std::optional<Yhteissumma>& Yhteensä() const noexcept { return yhteensä_; }

private:
    int rivi_;
    std::string kohde_;
    std::optional<std::string> teksti_;
    std::optional<Yhteissumma> yhteensä_;
};

// The sowing of the game, cleared: what a game without a standing sowing holds.
void TyhjennäKylvö(Muuttujat& m);

// Reads `.sav` content into m and ik. What the file does not hold (the appended block of an
// old file, or its later values) stays as m and ik have it, so a game is read into the state
// of a program just started, never into another game. A `Tallennevirhe` at the first line
// that does not fit its item; m and ik are then half written, so callers read into a copy.
void LueTallenne(std::string_view sav, Muuttujat& m, Ikkunatila& ik);

} // namespace torpi
