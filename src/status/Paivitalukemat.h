#pragma once
// The main window's readouts and the season's button pictures, written into `peli.pää`.
#include <string>
#include <string_view>

namespace torpi {

struct Peli;

// Cash (also onto the money sign), date, season and the four gauges; nothing while the main
// window is hidden. A store or silo size of 0 or less is repaired to 100 and a cowshed size
// to 10, and that gauge keeps its last value until the next call; a negative fodder stock
// is set to 0.
void Päivitälukemat(Peli& peli);

// The season's normal and highlighted button pictures into `Nappi_Valittu1` and `…2`; an
// unknown season is told in a plain message box and leaves them as they were.
void VuodenaikaNapit(Peli& peli);

// The main window's background picture of a season ("\Kuvat\Kesä.jpg").
std::string VuodenaikaKuva(std::string_view vuodenaika);

// The season of `Kuukausi` into `Vuodenaika`, and its picture ("\Kuvat\Kesä.jpg" ...) as the
// main window's background `peli.pää.Taustakuva`; a month outside 1 to 12 changes nothing.
void AsetaVuodenaika(Peli& peli);

} // namespace torpi
