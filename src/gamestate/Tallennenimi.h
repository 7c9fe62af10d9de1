#pragma once
// Save names and the rules of the status window's save panel: saving, opening and deleting
// the game named in the name box `Kohde` (peli.ik.Tilanne.Kohde).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Tyypit.h"

namespace torpi {

struct Peli;
class Kansio;

// A save name becomes a path, so it takes only 1 to 11 characters of letters (å, ä and ö
// included), digits, blanks, "-" and "_", and neither starts nor ends with a blank.
inline constexpr int NimenPituusEnintään = 11;
bool KelvollinenNimi(std::string_view nimi);

// "\Data\" + name + extension.
std::string TallennePolku(std::string_view nimi, std::string_view pääte);
// The name of the game saved last by hand.
inline constexpr const char* SavetusPolku = "\\Data\\Savetus.dat";

// The saved games in "\Data\": the names of the files that end in ".sav", sorted.
std::vector<String> Tallenteet(const Kansio& kansio);
// The name a picked file puts into the name box: the file name without its final ".sav".
String NimiTiedostosta(std::string_view tiedosto);

// The game "Jatka tilannetta" offers: nullopt when "\Data\Savetus.dat" is missing, "" when it
// names no valid save name (there is then no last game to continue).
std::optional<String> ViimeisinTallenne(const Kansio& kansio);

// The place the error dialog names for the status window's "Avaa" and the steps after it.
inline constexpr std::string_view PaneelinAvausPaikka = "Tilanne formi. Avataan tilannetta";

// "Tallenna": checks the name (notices for an empty, a too long or a refused name), asks
// before replacing a saved game of that name, saves, and tells how it went. True when saved.
bool PaneeliTallenna(Peli& peli);

// "Poista": asks first, naming the game, and removes both its ".sav" and its ".fxf". A name
// that no listed file has is told about and nothing is removed. Deleting the game
// "\Data\Savetus.dat" names leaves that file with an empty line, so "Jatka tilannetta" offers
// nothing from then on. True when removed.
bool PaneeliPoista(Peli& peli);

} // namespace torpi
