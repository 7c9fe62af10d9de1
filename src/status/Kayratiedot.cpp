/*
 * Appends each month's entries to the statistics series: LisääKäyrätiedot writes income, then
 * cash, through KäyräänLisää, which throws Ylivuoto once a series holds KäyränEnintään entries.
 */
#include "status/Kayratiedot.h"

#include "core/Luvut.h"
#include "core/Virhe.h"
#include "gamestate/Peli.h"

namespace torpi {

void KäyräänLisää(std::vector<String>& sarja, std::string merkintä)
{
    if (sarja.size() >= static_cast<std::size_t>(KäyränEnintään))
        Heitä(virhe::Ylivuoto);
    sarja.push_back(std::move(merkintä));
}

void LisääKäyrätiedot(Peli& peli)
{
    KäyräänLisää(peli.ik.Käyrät.LV, Teksti(peli.m.Liikevaihto));
    KäyräänLisää(peli.ik.Käyrät.Rahatila, Teksti(peli.m.Raha));
}

} // namespace torpi
