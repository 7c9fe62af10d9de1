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

// `LataaKursorit`: the pitchfork on the backdrop, from which every game window on it takes
// the pointer. The icon is read once: a missing or broken file is told once in a plain
// message box and the system pointer stays. Ends with `VirheMäärä` 0.
void LataaKursorit(Pohja& pohja);

} // namespace torpi
