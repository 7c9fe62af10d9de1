#pragma once
// The bank's market printout: the products' rates and the economic outlook drawn from them,
// printed on the report window.
#include <string>
#include <string_view>
#include <vector>

#include "core/Tyypit.h"
#include "core/Pelaaja.h"

namespace torpi {

struct Peli;
struct Muuttujat;

// The outlook: every product's rate summed and divided by one fewer than the products, floored.
Long Talousnäkymä(const Muuttujat& m);
// The band line of an outlook value.
std::string_view Suhdanne(Long näkymä);

// The report window's caption and the 21 printed lines.
std::string PörssikurssienOtsikko(const Muuttujat& m);
std::vector<RaporttiRivi> Pörssikurssirivit(const Muuttujat& m);

// "Pörssikurssit": the printout on the report window; nothing in the game changes.
void Pörssikurssit(Peli& peli);

} // namespace torpi
