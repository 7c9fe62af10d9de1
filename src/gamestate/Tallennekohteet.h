#pragma once
// The saved game's items in their file order: one table that the writer and the reader both
// walk, so the two cannot drift apart. Items 1 to 375 are the game's format; the appended
// block after them carries what a reload would otherwise lose.
#include <array>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/Tyypit.h"
#include "gamestate/Ikkunatila.h"
#include "gamestate/Muuttujat.h"
#include "gamestate/Tallennevalit.h"

namespace torpi {

// How an item's line is written and read.
enum class Muoto : unsigned char {
    Tavu,         // Byte
    Kokonaisluku, // Integer
    Pitkä,        // Long
    Liukuluku,    // Single
    Totuus,       // Boolean
    Merkkijono,   // String
    Valinta, // a check box's state, 0 or 1, written like an Integer
    Rulla,   // a scroll bar's position, 0 to `ylä`, written like an Integer
    Lista,   // two items: the number of entries, then one line per entry
};

// Where one value lives, in the record or in the window-held state.
using Paikka = std::variant<Byte*, Integer*, Long*, Single*, Boolean*, String*, std::vector<String>*>;
using Osoitin = Paikka (*)(Muuttujat&, Ikkunatila&, int);

// A run of like items: `määrä` values (fields of a table, or lists), the i-th at paikka(…, i).
struct Kohde {
    std::string_view nimi;
    Muoto muoto;
    int määrä;
    Osoitin paikka;
    Väli väli = {};
    Integer ylä = 0;
    // Where the reader puts the value, when not where the writer takes it from (the version).
    Osoitin luku = nullptr;
    // The run's values together stay at or under this (the holding's animals), with what
    // `edellä` counts toward the same total in the items read before it (the land of each kind).
    double yhteensä = std::numeric_limits<double>::infinity();
    // Whether the i-th value fits the items read before it (an order its plant can take).
    bool (*sopii)(const Muuttujat&, int) = nullptr;
    // What the total counts, as a refusal of it names it ("eläimiä").
    std::string_view yhteensäMitä = {};
    double (*edellä)(const Muuttujat&) = nullptr;
};

// Items 1 to 375.
std::span<const Kohde> Kohteet();

// The block appended after item 375: a line with its version, a line with the number of its
// value lines, then the values. Later versions only append values, so a reader takes the
// values it knows and passes over the rest.
inline constexpr Integer LisäosanVersio = 2;
std::span<const Kohde> Lisäkohteet();
// The values an older version of the block holds (1 to `LisäosanVersio`; error 380 otherwise).
std::span<const Kohde> Lisäkohteet(Integer versio);

// Whether the value at `p` lies in the item's range (a text or a list always does).
bool Rajoissa(const Kohde& k, Paikka p);
// Whether the run's first `n` values, with what the items before it count, stay within its
// total.
bool YhteensäRajoissa(const Kohde& k, Muuttujat& m, Ikkunatila& ik, int n);
// Whether the run's i-th value fits the items before it.
bool Sopii(const Kohde& k, const Muuttujat& m, int i);
// The first item of the record outside its range or its total, or not fitting the items
// before it (a list's entry count is not checked), or none: a game the reader takes in always
// passes.
const Kohde* RajanYlittäväKohde(const Muuttujat& m, const Ikkunatila& ik);

// Whatever of the record lies outside its item's range or its run's total, or does not fit the
// items before it, brought back within them: a value to the nearest edge of its range (a NaN to
// the edge nearest nothing), a total from its last values down, an order down to what its
// plant can take. One line for each value brought back, naming the item and the value before
// and after; none for a game the reader takes in.
std::vector<std::string> TuoRajoihin(Muuttujat& m, Ikkunatila& ik);

// The number of items a table counts (a list counts two) and the lines it takes with every
// list empty.
int KohteidenMäärä(std::span<const Kohde> kohteet);
int RivienMäärä(std::span<const Kohde> kohteet);

// The controls of other windows in the order the file keeps them.
inline constexpr std::array<Integer tila::Eläimet::*, 5> TeurasValinnat{
    &tila::Eläimet::TeurasLehmä, &tila::Eläimet::TeurasLammas, &tila::Eläimet::TeurasSika,
    &tila::Eläimet::TeurasKana, &tila::Eläimet::TeurasKettu,
};
inline constexpr std::array<String tila::Eläimet::*, 10> TeurasRajat{
    &tila::Eläimet::TeurasLehmäRaja, &tila::Eläimet::TeurasSonniRaja,
    &tila::Eläimet::TeurasLammasRaja, &tila::Eläimet::TeurasPässiRaja,
    &tila::Eläimet::TeurasSikaRaja, &tila::Eläimet::TeurasKarjuRaja,
    &tila::Eläimet::TeurasKanaRaja, &tila::Eläimet::TeurasKukkoRaja,
    &tila::Eläimet::TeurasKettuRaja, &tila::Eläimet::TeurasKettuUrosRaja,
};
inline constexpr std::array<Integer tila::Pankki::*, 5> Vakuutukset{
    &tila::Pankki::VakuutusEläin, &tila::Pankki::VakuutusPalo, &tila::Pankki::VakuutusTyö,
    &tila::Pankki::VakuutusVarkaus, &tila::Pankki::VakuutusTarvike,
};
inline constexpr std::array<std::vector<String> tila::Käyrät::*, 6> KäyräSarjat{
    &tila::Käyrät::LV, &tila::Käyrät::Netto, &tila::Käyrät::Rahatila,
    &tila::Käyrät::YHTPalkat, &tila::Käyrät::Eläimiä, &tila::Käyrät::Rakennuksia,
};

} // namespace torpi
