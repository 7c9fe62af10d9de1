#include "daycycle/Paivavalikko.h"

#include <string>

#include "daycycle/SeuraavaPaiva.h"
#include "daycycle/Varaus.h"
#include "gamestate/Peli.h"

namespace torpi {

int KulutaPäiviä(Peli& peli, std::string_view valinta, const std::function<void()>& väliaika)
{
    if (PäiväKäynnissä(peli))
        return 0;
    const int päiviä = valinta == KulutaViikko ? 8 : valinta == KulutaKuukausi ? 31 : 0;

    Varaus käynnissä(peli.pää.päiviäKäynnissä);
    int ajettu = 0;
    while (ajettu < päiviä && !peli.ui.IkkunaNäkyvissä()) {
        if (!(peli.m.TuoteVarasto[Tuote::Rehu] >= 1)) {
            if (ajettu == 0)
                peli.ui.Viesti(std::string(EiRuokaa), 0);
            break;
        }
        if (väliaika)
            väliaika();
        ++ajettu;
        const bool tavoite = peli.m.TavoiteIlmoitettu;
        // A day the player left at an error ends the run too.
        if (!PäiväAskel(peli))
            break;
        // So does the day the goal was reached: the career story waits for the player.
        if (peli.m.TavoiteIlmoitettu && !tavoite)
            break;
    }
    return ajettu;
}

} // namespace torpi
