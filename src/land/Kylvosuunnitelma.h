#pragma once
// Sowing: the plan of how many hectares of each crop to sow and with what care, its cost
// estimate, and starting the sowing, which pays the estimate and records the sowing.
#include <string>
#include <string_view>

#include "core/Tyypit.h"
#include "gamestate/Lajit.h"
#include "shell/Tuloste.h"

namespace torpi {

struct Muuttujat;
struct Peli;
namespace tila {
struct Kylvö;
}

// A crop as the sowing window shows it.
struct Kasvitieto {
    Kasvilaji laji;
    std::string_view nimi;     // the detail panel's title
    std::string_view kuva;     // the crop's picture box
    std::string_view ala;      // its plan label
    std::string_view rivi;     // the row caption
    std::string_view tyyppi;   // what is sown
    Long kulu;                 // units a hectare
    std::string_view pääte;    // the unit
    std::string_view kuvaus;
};
const Kasvitieto& Kasvi(Kasvilaji laji);
inline constexpr Kasvilaji Kasvit[] = {Kasvilaji::Mansikka, Kasvilaji::Peruna, Kasvilaji::Rypsi};

// The price of one unit of seed: the crop's rate plus its price factor.
Single SiemenenHinta(const Muuttujat& m, Kasvilaji laji);
// What the panel's amount of hectares costs in seed at the unit price it shows; shown only.
double SiementenHinta(double hinta, Kasvilaji laji, Long hehtaarit);

// The hectares of a crop in the plan, and all of them.
Long Suunniteltu(const tila::Kylvö& k, Kasvilaji laji);
Long SuunnitelmanAla(const tila::Kylvö& k);

// The plan's counters: the hectares to sow and the fields left unsown.
struct Kylvömäärät {
    Long kylvetään = 0;
    Long eikylvetä = 0;
};
Kylvömäärät PäivitäMäärät(const Muuttujat& m, const tila::Kylvö& k);

// "+" of the panel's amount: up to the unsown hectares. "-": down to 0.
Long KylvöPlus(Long määrä, Long eikylvetä);
Long KylvöMiinus(Long määrä);

// "Hyväksy": the panel's amount added to the crop's plan.
void HyväksyMäärä(tila::Kylvö& k, Kasvilaji laji, Long määrä);
// A click on a plan label clears that crop.
void TyhjennäKasvi(tila::Kylvö& k, Kasvilaji laji);

// Prices the plan into `SuunniteltuAla` and `KustannusArvio` and returns the printed estimate.
Tuloste LaskeKylvökulut(const Muuttujat& m, tila::Kylvö& k);

// "Aloita kylväminen": re-prices the plan, refuses a plan of no hectares, one larger than the
// fields, and one the cash cannot pay, each with a notice; otherwise pays the estimate,
// records the sowing and refreshes the money sign. True when the sowing started; `tuloste`
// gets the estimate as priced now.
bool AloitaKylvö(Peli& peli, Tuloste& tuloste);

// "Peruuta kylvö": the plan and its estimate cleared; the care boxes stay.
void PeruutaKylvö(tila::Kylvö& k);

// The notices of a refused start.
std::string KylvöLiianKallis(Single raha, Long arvio);
inline constexpr std::string_view TyhjäKylvöTeksti =
    "Kylvösuunnitelmassa ei ole yhtään hehtaaria. Valitse ensin kylvettävä tuote ja sen määrä.";
inline constexpr std::string_view LiianSuuriKylvöTeksti =
    "Kylvösuunnitelmassa on enemmän hehtaareja kuin sinulla on kylvämätöntä peltoa. Pienennä suunnitelmaa.";

} // namespace torpi
