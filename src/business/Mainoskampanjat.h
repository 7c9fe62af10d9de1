#pragma once
// Advertising campaigns in the four media: prices, campaign lengths, the locks by stars, and
// the advertising window's detail panel as its captions hold it, with ordering and cancelling.
#include <array>
#include <string_view>

#include "core/Tyypit.h"

namespace torpi {

struct Peli;
struct Muuttujat;

struct Mainosmedia {
    std::string_view nimi;
    std::string_view kuva;
    Integer hinta;        // per day at the easiest difficulty
    Byte lukittuAlle;     // stars needed with the star system
    std::string_view päiväLabel;
    std::array<std::string_view, 3> info;
    std::string_view lukittu;
};
// In the `Mainoslaji` order.
extern const std::array<Mainosmedia, 4> Mainosmediat;
inline constexpr std::string_view LukkoKuva = "\\kuvat\\lukko.gif";

struct Mainoskesto {
    std::string_view nimi;
    Integer päiviä;
};
// The lengths in the stepper's order; "+" walks forward, "-" back, both wrap around.
extern const std::array<Mainoskesto, 4> Mainoskestot;

// Price per day of medium `laji` at the game's difficulty.
Integer MainoksenHinta(const Muuttujat& m, int laji);
// The star system keeps the dearer media closed until the holding has earned its stars.
bool MainosLukittu(const Muuttujat& m, int laji);

// The detail panel `akkuna`: the medium chosen (−1 before the first choice) and the captions.
struct Mainosvalinta {
    int laji = -1;
    bool lukittu = false;
    String otsikko2;
    String Info;
    String Hinta = "0";
    String Määrä = "Viikko";
    String Yhteensä = "0";
    String Mainosta = "0";
    String Command8 = "Ei sopimusta";
};

// A click on medium `laji`'s picture.
void ValitseMainos(Peli& peli, Mainosvalinta& v, int laji);
// "+" and "-".
void KestoPlus(Peli& peli, Mainosvalinta& v);
void KestoMiinus(Peli& peli, Mainosvalinta& v);
// `LaskeMainoshinta`: the total of the chosen length.
void LaskeMainoshinta(Peli& peli, Mainosvalinta& v);
// "Tilaa" and "Pura sopimus": true when the days changed.
bool TilaaMainos(Peli& peli, Mainosvalinta& v);
bool PuraMainos(Peli& peli, Mainosvalinta& v);

} // namespace torpi
