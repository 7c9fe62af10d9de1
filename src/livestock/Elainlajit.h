#pragma once
// The twelve kinds of animal that are traded: the adult females and adult males of the six
// species, with their fixed prices, meat, descriptions and standing orders.
#include <array>
#include <string>
#include <string_view>

#include "core/Tyypit.h"
#include "gamestate/Ikkunatila.h"
#include "gamestate/Lajit.h"
#include "gamestate/Muuttujat.h"

namespace torpi {

// What a slaughter by hand turns the kind into.
enum class Teurastulos { Liha, Turkki, Ei };

struct Kauppaeläin {
    std::string_view nimi; // the panel's `otsikko`, as the trade buttons compare it
    Eläinlaji laji;
    Eläinluokka luokka;    // Naaras or Uros
    Long ostohinta;
    Long myyntihinta;
    Teurastulos tulos;
    // The description: for the meat kinds the first text, the kind's `TeurasLiha`, the second.
    std::string_view kuvaus;
    std::string_view kuvausLoppu;
};

// In species order, the female before the male: kind k is species k / 2, and for the eight
// meat kinds k is also the index of its `TeurasLiha`.
inline constexpr int Kauppaeläimiä = 12;
extern const std::array<Kauppaeläin, Kauppaeläimiä> Kauppaeläimet;

// The kind whose name the caption holds; −1 for none.
int KauppaeläinNimellä(std::string_view nimi);

// The kind's count in `EläinMäärät`.
Long& Määrä(Muuttujat& m, const Kauppaeläin& e);
Long Määrä(const Muuttujat& m, const Kauppaeläin& e);

// The kind's description as `Info` shows it.
std::string Kuvaus(const Muuttujat& m, int kauppaeläin);

// One standing order: a limit box, the order box it belongs to and the kind it keeps.
struct Teurasmääräys {
    Integer tila::Eläimet::* ruutu;
    String tila::Eläimet::* raja;
    int kauppaeläin;
};
// In the order of the limit boxes, which is also the order in which the daily run and a
// purchase test them: the slaughterer's four species (sheep before pigs), then the foxes.
extern const std::array<Teurasmääräys, 10> Teurasmääräykset;

// The sum of the twelve young classes (the adults' is `AikuisiaYhteensä` of the record).
long long NuoriaYhteensä(const Muuttujat& m);
// Every class of every species.
long long EläimiäYhteensä(const Muuttujat& m);

} // namespace torpi
