#pragma once
// The labour window's rules: choosing a job for the panel, hiring within the room the
// buildings give, dismissing (with a lawsuit now and then), overtime and the wage slider.
// Each takes the name the window shows; a name that is no job kind (a machine of the
// "Koneistus" list) changes no game state.
#include <optional>
#include <string>
#include <string_view>

#include "core/Tyypit.h"
#include "gamestate/Lajit.h"

namespace torpi {

struct Muuttujat;
struct Peli;

// Why a hire is refused.
enum class Palkkausesto {
    Ei,            // the hire goes through
    EiRakennusta,  // the kind's building is not built
    Täynnä,        // the building has no room for one more
};

inline constexpr const char* EiRakennustaTeksti =
    "Sinun ei kannata palkata kyseistä työntekijää, koska sinulla ei ole vielä edes rakennusta missä voisi tehdä "
    "töitä.";
inline constexpr const char* TäynnäTeksti =
    "Olet palkkaamassa enemmän työvoimaa, kuin rakennuksellesi mahtuu työntekijöitä. Laajenna ensin rakennusta, "
    "ennenkuin palkkaat lisää työvoimaa.";

// The room the buildings give a kind: none for the kinds without a building.
std::optional<Long> Palkkauskatto(const Muuttujat& m, Ammatti a);
Palkkausesto PalkkausEste(const Muuttujat& m, Ammatti a);

// What the job panel shows of a chosen kind.
struct Työpaneeli {
    Ammatti ammatti = Ammatti::Nahkuri;
    std::string kuva;
    std::string palkka;   // the base wage shown
    std::string info;
    std::string työmies;  // workers of the kind
    std::string palk;     // the wage paid
    int mittari = 0;      // slider position: wage − base, within the slider's range
    bool mittariKäytössä = true;
    std::string yliTyö;
    bool ylityöNapit = true;
};

// Choosing a job from the list: its panel, after the tanner's wage is set to its base wage
// (the tanner is paid by the skin, not by the month).
std::optional<Työpaneeli> ValitseTyö(Peli& peli, std::string_view nimi);

// "Ota töihin": one worker more, or a notice and false when the buildings have no room.
// A name that is no kind hires nobody and returns true (the window still refreshes).
bool Palkkaa(Peli& peli, std::string_view nimi);

inline constexpr const char* TuomariKuva = R"(\Kuvat\sattumat\tuomari.jpg)";

// "Erota": nothing while the panel shows no workers (`näytetty` < 1), else one worker less
// and, with money in the bank, a lawsuit one time in three whose event window returns to the
// labour window. False when it stopped before anything.
bool Erota(Peli& peli, std::string_view nimi, Long näytetty);

// "Kyllä" / "Ei" of overtime; the text `YliTyö` shows afterwards.
std::string AsetaYlityö(Peli& peli, std::string_view nimi, bool päällä);

// The player moved the wage slider: the wage paid becomes the base shown plus the slider, for
// the kinds that have a slider. Returns the new text of `palk`. Only a move by the player
// comes here: a slider positioned to show a job never changes a wage.
std::string MittariMuuttui(Peli& peli, std::string_view nimi, std::string_view palkka, int arvo);

} // namespace torpi
