#pragma once
// The rules behind the record-list window `Topten`: showing the mode's list, ranking a finished
// career in it, closing (after a retirement the list is written and the program ends) and
// clearing every list. They tell their own failures in the plain message box, at most once a
// call, and never stop on them.
#include <optional>
#include <string_view>

#include "status/Ennatyslistat.h"

namespace torpi {

struct Peli;
struct Muuttujat;

inline constexpr std::string_view ListaVika =
    "Torpi suoritti virhetilan. Todennäköisesti topten listaa on muokattu, tai tiedostossa esiintyi lukema, jota "
    "torpi ei voinut lukea. Liika pistemäärä saattaa aiheuttaa tämän.";
inline constexpr std::string_view TyhjäMoodi =
    "Nyt on jotain kummaa tapahtunut (virhe). Pelimode on tyhjä eikä ole tallenntunut. Pelimoodi on nyt "
    "muutettu normaaliksi vapaa ura moodiksi";
inline constexpr std::string_view EiListalle = "Harmi, et päässyt Topten listalle";
inline constexpr std::string_view NimiKehote = "Onneksi olkoon, pääsit Top 10 joukkoon. Kirjoita nimesi";
inline constexpr std::string_view NimiOtsikko = "Top 10 Torpari";
inline constexpr std::string_view TyhjennysKysymys =
    "Olet tyhjentämässä ennätyslistoja!\n\nJatkamalla kaikki ennätykset menetetään\n\n      Oletko asiasta "
    "täysin varma ?";
inline constexpr std::string_view TyhjennysVika =
    "TopTen sub:issa häiriö tyhjennettäessä listoja. Ilmoita asiasta pelin tekijälle.";
inline constexpr std::string_view ListaEiTallentunut =
    "Ennätyslistaa ei voitu tallentaa, joten tämä ura ei jää listalle. Aiempi lista säilyy ennallaan.";
inline constexpr std::string_view NäyttöPaikka = "Topten listat";
inline constexpr std::string_view SijoitusPaikka = "Top ten listaan pääsy";

// What the window shows after a load or a ranking.
struct ListanLataus {
    // The caption's mode; none for an empty or unknown goal, and the caption stays then.
    const Listamoodi* otsikko = nullptr;
    const Listamoodi* moodi = nullptr;
    Ennätyslista lista;
    // The rank the career took, 1 to 10.
    std::optional<int> sija;
};

// Days from 1 June 1980, the first day of every career, to the date in play.
int PäiviäAlusta(const Muuttujat& m);

// A career's score in its mode's list: the points rounded down, or in "Miljoona" the days it
// took: those counted when the goal was announced, or else today's while cash and deposit less
// the loan make the million; none otherwise.
std::optional<double> ListaPisteet(const Muuttujat& m, const Listamoodi& moodi);

// The rank a score takes: before the first row whose score is strictly worse (a blank or
// unreadable score is worse than any), so a tie goes below the rows already there. None when
// no row is worse.
std::optional<int> ListaSija(const Ennätyslista& lista, double pisteet, bool pieninParas);

// Row `sija` takes the new entry; the rows below move down and the last drops out.
void LisääListaan(Ennätyslista& lista, int sija, const String& nimi, const String& pisteet);

// `NäytäListat`: the mode's list for viewing. An empty goal is told and becomes "Vapaa".
// `kuvaVika`: the window's picture did not load, which counts as the call's failure.
ListanLataus NäytäListat(Peli& peli, bool kuvaVika = false);

// `LaskeListat`: loads the mode's list as above, counts the points afresh, and either tells the
// player the career did not make the list or asks for a name and enters it. Writes no file.
ListanLataus LaskeListat(Peli& peli, bool kuvaVika = false);

// "Sulje" of the record-list window. After a retirement (the story shows) the shown list is
// written to the mode's file and the game ends through `LopetaPeli`, whatever the write did
// (a failed write is told first); returns true then. Otherwise false, and the window goes back to the status window.
bool SuljeListat(Peli& peli, const Ennätyslista& näkyvä);

// "Tyhjennä listat": asks, then writes the default rows to all three files. True unless the
// player said no; the window then shows the list again.
bool TyhjennäListat(Peli& peli);

} // namespace torpi
