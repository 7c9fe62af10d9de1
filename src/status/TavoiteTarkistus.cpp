/*
 * Checks each day whether the mode's goal is met. The first time it is, this records the day
 * count, shows the goal message and tells the career story.
 */
#include "status/TavoiteTarkistus.h"

#include <string>

#include "gamestate/Peli.h"
#include "gamestate/Tehtavat.h"
#include "status/Listat.h"
#include "status/LoppuJuttu.h"

namespace torpi {

namespace {

// `Tavoite` is compared with these texts exactly, so any other mode text never reaches a goal.
constexpr std::string_view Miljoona = Tehtävät[1].tavoite;
constexpr std::string_view KymmenenVuotta = Tehtävät[2].tavoite;

} // namespace

bool TavoiteSaavutettu(const Muuttujat& m)
{
    // Net worth is summed in double precision: 700000 cash plus 400000 deposit, less a 50000 loan,
    // is 1050000 and reaches the goal.
    if (m.Tavoite == Miljoona)
        return static_cast<double>(m.Tili) + m.Raha - m.Laina >= 1000000;
    // The ten-year goal holds only while the year is exactly 1990.
    if (m.Tavoite == KymmenenVuotta)
        return m.Vuosi == 1990;
    return false;
}

void TavoiteTarkistus(Peli& peli)
{
    // Once per game: a fortune lost and made again brings no second message and story.
    if (peli.m.TavoiteIlmoitettu || !TavoiteSaavutettu(peli.m))
        return;
    peli.m.TavoiteIlmoitettu = true;
    peli.m.TavoitePäivät = PäiviäAlusta(peli.m);
    const bool miljoona = peli.m.Tavoite == Miljoona;
    peli.ui.Ilmoitus(std::string(miljoona ? MiljoonaSaavutettu : KymmenenVuottaSaavutettu), "Torpi");
    LoppuJuttu(peli);
}

} // namespace torpi
