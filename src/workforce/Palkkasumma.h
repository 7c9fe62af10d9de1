#pragma once
// The month's wage bill and the workers' motivation, recomputed on demand from the wages.
#include "gamestate/Lajit.h"
#include "gamestate/Taulu.h"

namespace torpi {

struct Peli;

// The order the bill adds its terms in.
inline constexpr Taulu<Ammatti, 0, 16> PalkkasummanJärjestys{{
    Ammatti::Tallimestari, Ammatti::Metsuri, Ammatti::Puutarhuri, Ammatti::Teurastaja,
    Ammatti::Meijerityöntekijä, Ammatti::Ompelija, Ammatti::Leipuri, Ammatti::Kirvesmies,
    Ammatti::Mylläri, Ammatti::Siivooja, Ammatti::Kirjanpitäjä, Ammatti::Siementäjä,
    Ammatti::Vahtikoira, Ammatti::Viinimestari, Ammatti::Nahkuri, Ammatti::Mehiläishoitaja,
    Ammatti::Varastotyöntekijä,
}};

// Gardeners and bee-keepers have nothing to do in winter and are not paid then.
constexpr bool TalvellaPalkaton(Ammatti a)
{
    return a == Ammatti::Puutarhuri || a == Ammatti::Mehiläishoitaja;
}

// `PalkatYhteensä`: the sum of wage × workers over the kinds paid this season, every kind
// counted however large its term.
void LaskePalkkasumma(Peli& peli);

// `Työmotivaatio` of kinds 1 to 16: (wage − base wage) / 1000, rounded to even. The tanner
// (kind 0) keeps its 0.
void LaskeMotivaatiot(Peli& peli);

} // namespace torpi
