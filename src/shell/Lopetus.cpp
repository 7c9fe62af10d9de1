/*
 * Shuts the game down: it stops the MIDI music, restores the display mode, and then calls
 * `lopeta`. A failure while restoring the display is reported to the player but does not stop the
 * shutdown.
 */
#include "shell/Lopetus.h"

#include <exception>

#include "gamestate/Peli.h"
#include "gamestate/Ilmoitus.h"
#include "shell/Musiikki.h"
#include "shell/Nayttotila.h"

namespace torpi {

void LopetaPeli(Peli& peli, Musiikki& musiikki, Näyttö& näyttö, const std::function<void()>& lopeta)
{
    musiikki.LopetaMidit(); // silent about its own failures
    try {
        PalautaNäyttötila(peli, näyttö);
    } catch (const std::exception&) {
        peli.m.VianPaikka = "Moduulissa. Lopettaessa torpi peliä.";
        Ilmoita(peli, "Torpi ei ehkä kyennyt sammuttamaan oikein kaikkia sen osia, kun olet jatkanut ja torpi on "
                      "sammutettu tarkasta yhdistelmällä (ctrl + alt + del) jäikö torpista mitään sovelluksia auki. "
                      "Todennäköisesti peli osasi kuitenkin sammuttaa itse kaikki sovellukset. Jos sovelluksia "
                      "kuitenkin on jäänyt auki, ilmoita asiasta pelin tekijälle.");
    }
    // `lopeta` is reached whether or not restoring the display succeeded.
    lopeta();
}

} // namespace torpi
