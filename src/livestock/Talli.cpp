/*
 * Answers the stable window's questions from the game state: the adult horse count, whether the
 * stable button applies, the pasture load and its readout colour. It also moves the riding price
 * bar and lists the racing cost sheet.
 */
#include "livestock/Talli.h"

#include "gamestate/Peli.h"
#include "livestock/Ratsastushinta.h"

namespace torpi {

Long Hevosia(const Muuttujat& m)
{
    return static_cast<Long>(Aikuisia(m, Eläinlaji::Hevonen));
}

bool HevostalliKäytössä(const Muuttujat& m)
{
    // Both conditions are needed: a stable without a mare, or stallions alone in a stable, leave
    // the button out.
    return m.RakennusKoko[LaitosKohta(Rakennuslaji::Hevostalli)] > 0 &&
           m.EläinMäärät[Eläinlaji::Hevonen][Eläinluokka::Naaras] > 0;
}

double Laidunkuorma(const Muuttujat& m)
{
    const double hevosia = Hevosia(m);
    const Single laidun = m.LaidunmaaHa * 4;
    // Example: 6 horses on 2 ha give 6 / 8 × 100 = 75. Without pasture a single horse already
    // gives 100, and no horses give 0.
    double kuorma = laidun > 0 ? hevosia / laidun * 100 : hevosia * 100;
    if (kuorma > 100)
        kuorma = 100;
    if (kuorma < 0)
        kuorma = 0;
    return kuorma;
}

std::uint32_t KuormanVäri(Long prosentti)
{
    if (prosentti < 75)
        return 0x32c832; // RGB(50, 200, 50)
    if (prosentti < 100)
        return 0xc8c850; // RGB(200, 200, 80)
    return 0xc83232;     // RGB(200, 50, 50)
}

void RatsastusRullaan(Peli& peli, Integer askel)
{
    (void)Ratsastushinta(askel); // a step the bar does not have is refused before it moves
    if (peli.ik.Hevostalli.rulla == askel)
        return;
    // The new step is stored before RatsastusRullaMuuttui runs, so that call finds it already in
    // place.
    peli.ik.Hevostalli.rulla = askel;
    RatsastusRullaMuuttui(peli);
}

std::vector<Tulosterivi> Ravikustannukset()
{
    // The total row is fixed text. A changed cost line needs the 170 changed by hand to stay the
    // sum of 100 + 20 + 50.
    return {
        {"Trailerin vuokraus        : 100", 5},
        {"Bensakulut raviradalle   : 20", 5},
        {"Osallistumis kustannus  : 50", 5},
        {std::string(38, '_'), 0},
        {"Yhteensä : 170", 20},
    };
}

} // namespace torpi
