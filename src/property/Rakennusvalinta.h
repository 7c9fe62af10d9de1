#pragma once
// The buildings panel: choosing a kind, stepping its order quantity, the plants' limit bar,
// and the window's activation. The panel lives in `peli.ik.Rakennukset`.
#include <string>
#include <string_view>

#include "core/Tyypit.h"
#include "gamestate/Lajit.h"

namespace torpi {

struct Peli;

inline constexpr std::string_view TilausAnnettu =
    "Rakennusmääräys kyseisestä rakennuksesta annettu. Voit nopeuttaa rakennuksen valmistumista hankkimalla "
    "lautatavaraa rakennukselle.";
inline constexpr std::string_view RakennuksetTervetuloa =
    "Rakennus valikossa voit ostaa jalostamoja sekä muita rakennuksia, jotka parantavat tuotantoa tai tekevät "
    "tietyn tuotteen tuotannon mahdolliseksi.";

// +1 and -1 step the quantity through its sizes, 0 only recomputes the duration.
void PäivitäHintaJaKesto(Peli& peli, int askel);

// A click on a kind's picture or its days label.
void ValitseRakennus(Peli& peli, Rakennuslaji laji);

// The limit bar to `arvo` (0 to 10): when it moves, the plant shown takes the new limit and
// its panel is chosen again, so the estimates follow.
void AsetaTuotantopalkki(Peli& peli, Integer arvo);

// Activate: the day's electricity and water factors, then the days labels and locks.
void RakennuksetAktivoitu(Peli& peli);

// The window's title under the pointer over a kind's picture.
std::string RakennusAihe(Rakennuslaji laji);

} // namespace torpi
