#pragma once
// The horse stable window's rules: the horses and how crowded their pasture is, the price bar,
// and the texts of the hidden racing entry.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/Tyypit.h"
#include "shell/Tuloste.h"

namespace torpi {

struct Muuttujat;
struct Peli;

// The adult horses, mares and stallions.
Long Hevosia(const Muuttujat& m);

// The main window's "Hevostalli" button is there for a holding with a stable and a mare.
bool HevostalliKäytössä(const Muuttujat& m);

// The pasture load in percent, 0 to 100: four horses a hectare fill a pasture, and horses
// without pasture fill it at once.
double Laidunkuorma(const Muuttujat& m);

// The readout's background by the whole percent it shows: green below 75, yellow below 100,
// red at 100 (0xRRGGBB).
std::uint32_t KuormanVäri(Long prosentti);

// The price bar moved to `askel`: a step it already stands on changes nothing.
void RatsastusRullaan(Peli& peli, Integer askel);

// The notice before the race window, and the cost sheet shown over its button.
inline constexpr std::string_view RaviHuomautus =
    "HUOM! Tämä torpin versio on ainoastaan väliversio, koska sitä haluttiin jakoon. Ravi ei ole toiminnassa "
    "ja saattaa olla, ettei edes tule olemaan lopullisessa pelissä, koska veikkaus tuottaa yllättävän paljon "
    "ongelmia.";
std::vector<Tulosterivi> Ravikustannukset();

} // namespace torpi
