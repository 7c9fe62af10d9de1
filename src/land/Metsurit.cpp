/*
 * Drives the lumberjack task list: a fixed table matches a list caption to its explanation, and
 * two clicks on the list swap two tasks. The first click is held in a Metsurivalinta, owned by the
 * caller, until the second.
 */
#include "land/Metsurit.h"

#include <utility>

#include "core/Virhe.h"
#include "gamestate/Peli.h"

namespace torpi {

namespace {

struct Tehtävä {
    std::string_view nimi;
    std::string_view teksti;
};

constexpr Tehtävä Tehtävät[] = {
    {"Puunhakkuu", "Metsurin käyttämä aika puiden hakkaamiseen ja raakapuun tuotantoon."},
    {"Puiden istutus", "Metsurin käyttämä aika puiden istuttamiseen raivatulle joutomaalle."},
    {"Istutusten hoito", "Metsurin käyttämä aika istutetun kasvavan metsän hoitoon."},
    {"Hakkuun raivaus", "Metsurin käyttämä aika joutomaan raivaukseen istutettaville taimille."},
};

constexpr std::string_view Neuvo =
    "Jos metsurin käyttämä aika metsässä ei mene kohdilleen, voit säätää tällä työmäärää sopivaksi."
    "Jos esim joutomaata alkaa kertymään liikaa, säädä joutomaan raivaus korkeammalle prioriteetille.";

} // namespace

// Matches the caption exactly; a caption that matches none returns empty, without the advice.
std::string TehtävänTeksti(std::string_view tehtävä)
{
    for (const Tehtävä& t : Tehtävät)
        if (t.nimi == tehtävä)
            return std::string(t.teksti) + "\r\n\r\n" + std::string(Neuvo);
    return {};
}

void ValitseTehtävä(Peli& peli, std::vector<String>& lista, Metsurivalinta& valinta, int indeksi)
{
    // An out-of-range click throws before the pending pick is touched.
    if (indeksi < 0 || indeksi >= static_cast<int>(lista.size()))
        Heitä(virhe::Indeksi);
    if (valinta.odottaa) {
        // A list read from a saved game in between may be shorter than the first pick's index.
        if (valinta.indeksi < static_cast<int>(lista.size())) {
            // The second item is copied out first. The first slot takes it, and the second slot
            // takes the text saved at the first click, e.g. picks 0 then 2 move item 2 to slot 0.
            String toinen = lista[static_cast<std::size_t>(indeksi)];
            lista[static_cast<std::size_t>(valinta.indeksi)] = std::move(toinen);
            lista[static_cast<std::size_t>(indeksi)] = valinta.teksti;
        }
        // Cleared even when the swap is skipped, so the next click starts a new pair.
        valinta.odottaa = false;
    } else {
        valinta = {true, indeksi, lista[static_cast<std::size_t>(indeksi)]};
    }
    peli.ui.Ääni("siirto");
}

void MetsitäMuuttui(Peli& peli)
{
    if (!peli.m.LatausKäynnissä)
        peli.ui.Ääni("siirto");
}

bool MetsuriKuvaNäkyy(const Muuttujat& m)
{
    return m.RakennusKoko[LaitosKohta(Rakennuslaji::Saha)] > 0 && m.Työläiset[Ammatti::Metsuri] > 0;
}

} // namespace torpi
