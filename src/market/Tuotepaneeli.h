#pragma once
// The products window's detail panel as numbers: what the picked product shows, which the
// sale, purchase and donation buttons then act on. The window only draws it.
#include <optional>
#include <string>
#include <string_view>

#include "core/Tyypit.h"
#include "gamestate/Lajit.h"

namespace torpi {

struct Peli;
struct Muuttujat;

inline constexpr std::string_view LannoitusAsetus = "Käytä lannoitetta pelloissasi.";
inline constexpr std::string_view LautaAsetus = "Käytä lautoja hyödyksi, kun rakennat rakennuksia.";

struct Tuotevalinta {
    std::optional<Tuote> tuote; // none until a picture is picked
    std::string laatu;          // the quality score, "3/6"
    Integer hinta = 0;          // base price
    Integer kurssi = 0;         // market rate
    Integer vAika = 0;          // the season's term, shown but never paid by hand
    Long yhinta = 0;            // the unit price shown: base + rate + season
    Single kpl = 0;             // the stock; for fodder the free room of the silo
    Single yhthinta = 0;        // the total shown, never below 0
    Single kysyntä = 0;         // the wholesaler's demand
    // The extra setting's caption ("" hides the box) and its tick.
    std::string lisäasetus;
    bool lisäasetusPäällä = false;

    bool OnRehu() const { return tuote == Tuote::Rehu; }
    // `Command3` buys fodder until another product is picked, and then donates.
    bool Lahjoitus() const { return tuote && !OnRehu(); }
};

// The quality score of a product, its satisfied terms and how many there are.
struct Laatu {
    int pisteet;
    int enintään;
};
Laatu TuotteenLaatu(const Muuttujat& m, Tuote tuote);

// What the panel shows of a picked product; writes nothing of the game.
Tuotevalinta Tuotetiedot(const Muuttujat& m, Tuote tuote);

// A click on a catalogue picture: "siirto", the panel filled, the money sign refreshed.
Tuotevalinta ValitseTuote(Peli& peli, Tuote tuote);

// A click of the extra setting's box: the option its caption names follows the tick; any
// other caption changes nothing.
void AsetaLisäasetus(Muuttujat& m, std::string_view otsikko, bool päällä);

// The panel's numbers as its labels write them.
std::string Kausiteksti(int lisä);   // "+2", "-2", "0"
std::string Lukuteksti(double luku); // as a Single's general form

// `PäivitäTuotteet`: a stock below 0 becomes 0.
void NollaaVajeet(Muuttujat& m);
// A stock label's text: the stock, fodder rounded to a whole number.
std::string Varastoteksti(const Muuttujat& m, Tuote tuote);

} // namespace torpi
