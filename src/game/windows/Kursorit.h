#pragma once
// The game's own mouse pointer, the pitchfork "\kuvat\talikko.ico".
#include <string_view>

namespace torpi {

class Pohja;

inline constexpr std::string_view TalikkoPolku = "\\kuvat\\talikko.ico";
inline constexpr std::string_view KursoriPaikka = "Alku formi. Ladattaessa kursoreita";
inline constexpr std::string_view KursoriPuuttuu =
    "Torpi ei löytänyt \\kuvat kansiosta kursoria, tarkasta ettei ole poistanut tai muokannut sitä. Jotta peli "
    "saadaan toimimaan asenna se uudelleen tai palauta tiedosto. Ongelman jatkuessa ota asetuksista pelin oma "
    "kursori pois käytöstä";

struct Kursorikohde {
    std::string_view ikkuna; // "Pohja" for the backdrop
    std::string_view ohjain; // "" for the window itself
};

// The windows and panels that wear the pitchfork, in the order they get it.
inline constexpr Kursorikohde Kursorikohteet[] = {
    {"Alku", ""},        {"Eläimet", ""},    {"Torpi", ""},       {"Hevostalli", ""}, {"Alku", "ikkuna"},
    {"Käyrät", ""},      {"Message", ""},    {"Pankki", ""},      {"Pellot", ""},     {"Pohja", ""},
    {"RahaKyltti", ""},  {"Rakennukset", ""}, {"Raportti", ""},   {"Tilanne", ""},    {"Topten", ""},
    {"Tuotteet", ""},    {"Työvoima", ""},   {"Sopimukset", ""},  {"Mainonta", ""},
};

// Windows on the backdrop that keep the system pointer although the backdrop wears the pitchfork.
inline constexpr std::string_view Järjestelmäosoitin[] = {"ikkuna", "Tarvikkeet", "Kylvö", "Nosto", "Ravit"};

// `LataaKursorit`: each target takes the pitchfork. An icon that does not load is told once in
// a plain message box and the system pointer stays. Ends with `VirheMäärä` 0. Targets not
// built into the program are passed over.
void LataaKursorit(Pohja& pohja);

} // namespace torpi
