/*
 * Switches the display to the game's mode when the setting asks, noting the mode before so
 * quitting can put it back; only a reported success lets PalautaNäyttötila restore it.
 */
#include "shell/Nayttotila.h"

#include "gamestate/Peli.h"
#include "gamestate/Ilmoitus.h"

namespace torpi {

void VaihdaNäyttötila(Peli& peli, Näyttö& näyttö)
{
    Muuttujat& m = peli.m;
    if (!m.ResoluutionVaihto)
        return;
    m.VanhaNäyttötila = näyttö.Nykyinen();
    // Reset before the switch so a refused switch never leads to a restore.
    m.NäyttötilaVaihdettu = false;
    switch (näyttö.Vaihda(PelinNäyttötila)) {
    case Vaihto::Onnistui:
        m.NäyttötilaVaihdettu = true;
        break;
    case Vaihto::VaatiiUudelleenkäynnistyksen:
        Ilmoita(peli, "Kone vaatii uudelleen käynnistyksen jotta asetukset tulevat voimaan.");
        break;
    case Vaihto::Ei:
        Ilmoita(peli, "Näytönohjaimesi ei tue 800 x 600 näytöntarkkuutta! Ota asetuksista 800 x 600 tarkkuus "
                      "pois käytöstä ja käynnistä peli uudestaan.");
        break;
    }
}

void PalautaNäyttötila(Peli& peli, Näyttö& näyttö)
{
    if (peli.m.NäyttötilaVaihdettu)
        näyttö.Palauta(peli.m.VanhaNäyttötila);
}

} // namespace torpi
