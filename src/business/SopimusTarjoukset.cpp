#include "business/SopimusTarjoukset.h"

#include <algorithm>

#include "business/Sopimustuotteet.h"
#include "core/Satunnainen.h"
#include "gamestate/Peli.h"

namespace torpi {

namespace {

// How much awareness takes off the chance draw: a holding people know gets calls more often.
int Tunnettuuslisä(Single tunnettuus)
{
    if (tunnettuus > 100)
        return 3;
    if (tunnettuus > 50)
        return 2;
    if (tunnettuus > 10)
        return 1;
    return 0;
}

void LopetaPuhelu(tila::Sopimukset& s)
{
    s.Yhteydessä = false;
    s.infoa.clear();
}

} // namespace

void SopimusTarjoukset(Peli& peli)
{
    Muuttujat& m = peli.m;
    std::vector<String>& lista = peli.ik.Sopimukset.Sopimuksia;

    const int c = std::max(0, Arvo(peli.rnd, 9) - Tunnettuuslisä(m.Tunnettuus));
    if (m.Päivä < 10 && c == 0) {
        const int k = Arvo(peli.rnd, Sopimustuotteita);
        if (VoiTarjota(m, k)) {
            lista.emplace_back(Sopimustuotteet[static_cast<std::size_t>(k)].nimi);
            peli.ui.ListaLisää(SoittopyyntöOtsikko);
            peli.ui.Puhelin(true);
        }
    }

    const int e = Arvo(peli.rnd, 25);
    if ((e != 0 && m.Päivä <= 16) || lista.empty())
        return;
    lista.erase(lista.begin());
    // The call in contact follows its offer down the list, and ends when its offer is withdrawn.
    tila::Sopimukset& puhelu = peli.ik.Sopimukset;
    if (puhelu.Yhteydessä && puhelu.TarjousIndeksi == 0)
        LopetaPuhelu(puhelu);
    else if (puhelu.Yhteydessä)
        --puhelu.TarjousIndeksi;
    if (lista.empty())
        peli.ui.Puhelin(false);
}

void TyhjennäTarjoukset(Peli& peli)
{
    peli.ik.Sopimukset.Sopimuksia.clear();
    LopetaPuhelu(peli.ik.Sopimukset);
    peli.ui.Puhelin(false);
}

} // namespace torpi
