#include "game/Nollaus.h"

#include <utility>

#include "business/Vakuutus.h"
#include "gamestate/Peli.h"

namespace torpi {

namespace {

void TyhjennäTietue(Muuttujat& m)
{
    Muuttujat uusi;
    // A new or continued game sets these itself.
    uusi.TuoteKysyntä = m.TuoteKysyntä;
    uusi.KysyntäLaki = m.KysyntäLaki;
    uusi.TähtiJärjestelmä = m.TähtiJärjestelmä;
    // They belong to the run, not to the game.
    uusi.TaustaMusiikki = m.TaustaMusiikki;
    uusi.SatunnainenBiisi = m.SatunnainenBiisi;
    uusi.Ääniefektit = m.Ääniefektit;
    uusi.KevytOdotus = m.KevytOdotus;
    uusi.VanhaNäyttötila = m.VanhaNäyttötila;
    uusi.NäyttötilaVaihdettu = m.NäyttötilaVaihdettu;
    m = std::move(uusi);
}

} // namespace

bool UusiTilanne(Peli& peli)
{
    peli.ui.Ääni("klik");
    if (peli.ui.Viesti("Menetät nykyisen tilanteesi. Oletko aivan varma?", 1) == "Ei")
        return false;
    NollaaTilanne(peli);
    return true;
}

void NollaaTilanne(Peli& peli)
{
    Ikkunatila& ik = peli.ik;
    // The windows that are loaded afresh start as they are created.
    ik.Eläimet = {};
    ik.Käyrät = {};
    ik.Sopimukset = {};
    ik.Tuotteet = {};
    ik.Rakennukset = {};
    ik.Tarvikkeet = {}; // the shop's load: everything for sale
    // A new game must not plant forest or sow fields the player did not choose in it.
    ik.Pellot.Metsitä = 0;
    ik.Kylvö = {};

    TyhjennäTietue(peli.m);

    peli.ui.ListaTyhjennä();
    peli.ui.ListaPiilota();
    peli.pää.Hepotalli = false; // the day step shows the stable's button again when it is due
    // The turnover readout belongs to an accountant of the old game.
    peli.pää.liikevaihtoNäkyvissä = false;
    peli.pää.liikevaihtoz.clear();

    const tila::Pankki ennen = ik.Pankki;
    ik.Pankki = {};
    if (!(ennen == ik.Pankki)) { // unticking a box runs its click reaction
        PäivitäVakuutus(peli);
        LaskeVaku(peli);
    }
}

bool AloitaAlusta(Peli& peli)
{
    if (peli.ik.Tilanne.Tarina) {
        peli.ui.Ääni("klik");
        return false;
    }
    return UusiTilanne(peli);
}

} // namespace torpi
