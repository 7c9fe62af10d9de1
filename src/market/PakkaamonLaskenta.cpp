/*
 * Recomputes the packing plant's capacity and quality from its level, its worker count and their
 * pay, the conveyor belt and hygiene. The wage raise feeds both values.
 */
#include "market/PakkaamonLaskenta.h"

#include "core/Luvut.h"
#include "gamestate/Peli.h"

namespace torpi {

void PakkaamonLaskenta(Peli& peli)
{
    Muuttujat& m = peli.m;
    constexpr Ammatti Varastotyöntekijä = Ammatti::Varastotyöntekijä;
    const int taso = m.RakennusKoko[LaitosKohta(Rakennuslaji::Pakkaamo)];
    const Long työläisiä = m.Työläiset[Varastotyöntekijä];
    if (taso <= 0 || työläisiä <= 0)
        return;
    // Average wage per worker minus the base wage: 3 workers at 1200 against a base of 1000 give
    // 200, which adds 100 to capacity and 0.02 to quality.
    const double korotus = LongArvo(static_cast<double>(m.Palkka[Varastotyöntekijä]) * työläisiä) /
                               static_cast<double>(työläisiä) -
                           m.PerusPalkka[PerusPalkkaKohta(Varastotyöntekijä)];
    const double hihna = m.TarvikeOstettu[Tarvikelaji::PakkaamonLiukuhihna] ? 1 : 0;
    // Each worker adds 2000, plus 300 more with the belt: 2 workers with the belt and no raise
    // give 4600.
    m.PakkaamoKapasiteetti =
        SingleArvo(työläisiä * 2000.0 + hihna * työläisiä * 300.0 + korotus * 0.5);
    m.PakkaamoLaatu = SingleArvo(Pyöristä(m.Hygienia / 100.0 * 0.08 + taso * 0.01, 2) + hihna * 0.05 + 0.5 +
                                 korotus * 0.0001);
}

} // namespace torpi
