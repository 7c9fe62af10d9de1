#pragma once
// The next-day button's menu: a week or a month of days in a row.
#include <functional>
#include <string_view>

#include "gamestate/Taulu.h"

namespace torpi {

struct Peli;

inline constexpr std::string_view KulutaViikko = "Kuluta viikko";
inline constexpr std::string_view KulutaKuukausi = "Kuluta kuukausi";
inline constexpr std::string_view Peruuta = "Peruuta";
// The entries of `Päivävalikko`, in their order.
inline constexpr Taulu<std::string_view, 0, 2> PäivävalikonRivit{{KulutaViikko, KulutaKuukausi, Peruuta}};

inline constexpr std::string_view EiRuokaa =
    "Et voi kuluttaa päiviä, koska eläimilläsi ei ole ruokaa!\nRuoki ensin eläimiä, ennenkuin kulutat päiviä.\n";

// Runs the chosen entry: 8 days for "Kuluta viikko", 31 for "Kuluta kuukausi", none for any
// other. Before each day it stops when the report, the message box or the event window
// shows, or when the silo holds less than 1 of fodder (with a notice when no day has run
// yet); it also stops after a day the player left at an error or on which the goal was
// reached. `väliaika` runs before each day: the window lets pending events run once and
// sleeps 1 ms. Nothing runs while a day or another run is under way. Returns the number of
// days started.
int KulutaPäiviä(Peli& peli, std::string_view valinta, const std::function<void()>& väliaika = {});

} // namespace torpi
