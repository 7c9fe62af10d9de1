#pragma once
// The three top-ten record lists, one a game mode: their files in "\Data\", each of twenty
// lines (the ten names, then the ten scores, best first) with every byte of a line shifted up
// by `ListaSiirto` and every line ended by CR LF.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/Tyypit.h"

namespace torpi {

class Kansio;

// The shift of every stored byte. At 3, every letter of the Nordic alphabets fits a byte.
inline constexpr int ListaSiirto = 3;
inline constexpr int ListanPaikat = 10;
// A typed name keeps at most this many characters.
inline constexpr int ListaNimiEnintään = 20;

// A mode's list: its caption, file and the way its scores run.
struct Listamoodi {
    std::string_view tavoite;
    std::string_view otsikko;
    std::string_view tiedosto;
    bool pieninParas; // "Miljoona" ranks by days taken: the fewest first
};
inline constexpr std::array<Listamoodi, 3> Listamoodit{{
    {"Vapaa", "Vapaan uran parhaat 10 maajussia", "\\Data\\Topten.dat", false},
    {"Miljoona", "Nopeiten miljoonan keränneiden top 10", "\\Data\\Topmilj.dat", true},
    {"10 vuotta", "Eniten 10 vuodessa tienanneiden top 10", "\\Data\\Top10v.dat", false},
}};
// The mode of that goal; none for any other text.
const Listamoodi* ListanMoodi(std::string_view tavoite);

// A list as the window shows it: the names and score texts of ranks 1 to 10.
struct Ennätyslista {
    std::array<String, ListanPaikat> nimet;
    std::array<String, ListanPaikat> pisteet;
    friend bool operator==(const Ennätyslista&, const Ennätyslista&) = default;
};

// The rows "Tyhjennä listat" writes: "Testi" ten times with 100 down to 10 points; in
// "Miljoona" one year to ten years in days, the quickest first, so a real career can beat them.
Ennätyslista OletusLista(const Listamoodi& moodi);

// A list file's bytes, and back. Reading takes the first twenty lines (CR LF, CR or LF end a
// line); `ehjä` is false when fewer came or a byte lay below the shift (it then stays as
// stored). Writing never stores a line end or a byte past 255 inside a line: such a
// character is written as "?".
std::string KoodaaLista(const Ennätyslista& lista);
struct LuettuLista {
    Ennätyslista lista;
    bool ehjä = true;
};
LuettuLista PuraLista(std::string_view tavut);

// The mode's file; a missing or unreadable file reads as a damaged, blank list.
LuettuLista LueLista(const Kansio& kansio, const Listamoodi& moodi);
// Writes the mode's file whole or not at all: the new content goes beside it, flushed to the
// disk, and takes its place only when complete, so a failure leaves the old list. A failure
// throws its `Virhe`; what a killed write leaves beside the list, `KorjaaTallenteet` clears.
void KirjoitaLista(const Kansio& kansio, const Listamoodi& moodi, const Ennätyslista& lista);

// A typed name as a list can keep it: control characters left out, a character that no list
// byte can hold written "?", cut to `ListaNimiEnintään` characters.
String ListaNimi(std::string_view kirjoitettu);

} // namespace torpi
