/*
 * Derives the holding's hygiene from the total head count, the cleaners, their motivation and
 * overtime, the difficulty and the feeding line, and books the cleaners' daily overtime fee. Both
 * functions count the herd with the same helper, so animals of every class count, young ones
 * included.
 */
#include "livestock/Hygienia.h"

#include <algorithm>

#include "core/Luvut.h"
#include "core/Virhe.h"
#include "gamestate/Peli.h"
#include "gamestate/Tulot.h"

namespace torpi {

namespace {

constexpr Ammatti Siivooja = Ammatti::Siivooja;

// Every class of every species counts once; 64 bits so no herd can overflow the sum.
long long Eläimiä(const Muuttujat& m)
{
    long long n = 0;
    for (const auto& laji : m.EläinMäärät)
        for (Long määrä : laji)
            n += määrä;
    return n;
}

} // namespace

void EläintenKunto(Peli& peli)
{
    Muuttujat& m = peli.m;
    const long long n = Eläimiä(m);
    if (n <= 0) {
        m.Hygienia = 100;
        return;
    }
    try {
        // Room to spare: only a holding of fewer than 11 animals earns it.
        double tila = (10.0 - static_cast<double>(n)) * 10.0;
        if (m.TarvikeOstettu[Tarvikelaji::AutomaattinenSyöttölinjasto])
            tila += 1;
        tila = std::max(tila, 0.0);

        const Integer siivous = IntegerArvo(21.0 - m.Vaikeustaso + 10.0 * m.Työmotivaatio[Siivooja] +
                                            (m.YlityöPäällä[Siivooja] ? 10.0 : 0.0));
        const double siivoojia = m.Työläiset[Siivooja];
        // The cleaner count is squared and then spread over the herd. Example: siivous 30, 2
        // cleaners, 40 animals gives 30 × 4 / 40 × 100 = 300, which the clamp cuts to 100.
        const double raaka = PyöristäTasan(siivous * siivoojia * siivoojia / static_cast<double>(n) * 100.0 + tila);
        m.Hygienia = static_cast<Integer>(std::clamp(raaka, 0.0, 100.0));
    } catch (const Virhe&) {
        peli.ui.Ilmoitus("Vika hygienia tarkastuksessa", "Torpi");
        m.Hygienia = std::clamp<Integer>(m.Hygienia, 0, 100);
    }
}

void SiivoojienYlityö(Peli& peli)
{
    Muuttujat& m = peli.m;
    if (Eläimiä(m) <= 0 || !m.YlityöPäällä[Siivooja])
        return;
    const Long osuus = Jako(m.Palkka[Siivooja], m.Viikonloppu ? 30 : 200);
    MuutaRajoissa(m.Ylityökorvaukset, osuus, välit::Ylityökorvaukset);
}

} // namespace torpi
