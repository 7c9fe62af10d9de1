#include "land/Metsatyot.h"

#include <algorithm>
#include <string>

#include "core/Luvut.h"
#include "core/Satunnainen.h"
#include "gamestate/Peli.h"
#include "gamestate/Tulot.h"
#include "gamestate/Tyovuoro.h"

namespace torpi {

namespace {

constexpr Ammatti Metsuri = Ammatti::Metsuri;
constexpr Ylityötaksa MetsurinTaksa{50, 15};

void Kaato(Peli& peli)
{
    Muuttujat& m = peli.m;
    const bool kone = m.TarvikeOstettu[Tarvikelaji::Metsäkone];
    // The hectare falls by one share per lumberjack for every lumberjack who fells.
    const double osuus = (kone ? 2.0 : 1.0) * m.Työläiset[Metsuri];
    Työvuoro(peli, Metsuri, MetsurinTaksa, [&](int x) {
        double kaadettu = Arvo(peli.rnd, 2) + 2 + m.Työmotivaatio[Metsuri] + x + 1;
        if (kone)
            kaadettu += Arvo(peli.rnd, 3) + 1;
        // A lumberjack unwilling enough fells nothing, rather than take timber from the store.
        if (kaadettu <= 0)
            return;
        // Fewer trees left than one would fell: the hectare is cleared and brings in nothing.
        if (m.PuitaJäljellä - kaadettu >= 0) {
            MuutaRajoissa(m.TuoteVarasto[Tuote::Puu], kaadettu, välit::TuoteVarasto);
            m.PuitaJäljellä = LongArvo(m.PuitaJäljellä - osuus);
            MuutaRajoissa(m.KuunPuunKaato, osuus, välit::KuunPuunKaato);
        } else {
            m.PuitaJäljellä = 0;
        }
    });
}

} // namespace

void Metsätyöt(Peli& peli)
{
    Muuttujat& m = peli.m;
    if (m.Työläiset[Metsuri] <= 0)
        return;
    if (m.MetsäHa >= 0 && Töissä(m, Metsuri))
        Kaato(peli);

    if (m.MetsäHa > 0 && m.PuitaJäljellä < 1) {
        // The last part of a hectare is cut as a whole one would be, and no more. Waste land at
        // its top takes no more: the felled hectare stands as forest, none of it lost.
        const double ha = std::min({1.0, static_cast<double>(m.MetsäHa), VapaaTila(m.JoutomaaHa, välit::JoutomaaHa)});
        if (ha > 0) {
            m.PuitaJäljellä = 100;
            m.MetsäHa = SingleArvo(m.MetsäHa - ha);
            MuutaRajoissa(m.JoutomaaHa, ha, välit::JoutomaaHa);
        }
    }
    if (m.MetsäHa < 1) {
        if (m.PuitaJäljellä > 2 && m.PuitaJäljellä < 50)
            peli.ui.ListaLisää("Metsurisi on kaatanut lähes kaiken metsäsi. " + std::to_string(m.PuitaJäljellä) +
                               " % jäljellä.");
        else if (m.PuitaJäljellä <= 2)
            peli.ui.ListaLisää("Metsurisi on kaatanut kaiken metsäsi.");
    }
}

} // namespace torpi
