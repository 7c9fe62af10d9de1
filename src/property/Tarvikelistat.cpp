#include "property/Tarvikelistat.h"

#include "gamestate/Peli.h"

namespace torpi {

// The lists come with the equipment shop; until then ownership lives in `TarvikeOstettu` alone.
void TäytäTarvikelistat(Peli& /*peli*/) {}

std::vector<String> Tavarat(const Peli& /*peli*/)
{
    return {};
}

void PalautaKauppaan(Peli& /*peli*/, int /*kohta*/) {}

} // namespace torpi
