/*
 * Lists the hireable job kinds by star groups: each group whose star threshold is met is appended
 * in table order, or every group when the star system is off.
 */
#include "workforce/Tyolista.h"

#include "gamestate/Muuttujat.h"

namespace torpi {

namespace {

struct Ryhmä {
    int tähtiä; // the star level that opens the group
    std::vector<const char*> työt;
};

const Ryhmä Ryhmät[] = {
    {0, {"Kirjanpitäjä", "Siivooja", "Vahtikoira", "Nahkuri"}},
    {1, {"Puutarhuri", "Metsuri", "Mehiläishoitaja", "Teurastaja", "Mylläri"}},
    {2, {"Ompelija", "Leipuri", "Meijerityöntekijä", "Kirvesmies", "Tallimestari", "Siementäjä", "Viinimestari"}},
    {3, {"Varastotyöntekijä"}},
};

} // namespace

std::vector<std::string> PalkattavatTyöt(const Muuttujat& m)
{
    std::vector<std::string> lista;
    for (const Ryhmä& r : Ryhmät)
        if (!m.TähtiJärjestelmä || m.Tähdet >= r.tähtiä)
            lista.insert(lista.end(), r.työt.begin(), r.työt.end());
    return lista;
}

} // namespace torpi
