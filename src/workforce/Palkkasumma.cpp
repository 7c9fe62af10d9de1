#include "workforce/Palkkasumma.h"

#include <array>

#include "core/Luvut.h"
#include "gamestate/Kalenteri.h"
#include "gamestate/Peli.h"

namespace torpi {

void LaskePalkkasumma(Peli& peli)
{
    Muuttujat& m = peli.m;
    const bool talvi = m.Vuodenaika == vuodenaika::Talvi;
    // Wide, so no kind's wages drop out of the bill however many are hired.
    double summa = 0;
    for (Ammatti a : PalkkasummanJärjestys) {
        if (talvi && TalvellaPalkaton(a))
            continue;
        summa += static_cast<double>(m.Palkka[a]) * m.Työläiset[a];
    }
    m.PalkatYhteensä = SingleArvo(summa);
}

void LaskeMotivaatiot(Peli& peli)
{
    Muuttujat& m = peli.m;
    // Looked up once: the events call this every day.
    static constexpr auto kohdat = [] {
        std::array<int, 17> k{};
        for (int i = 0; i < 17; ++i)
            k[static_cast<std::size_t>(i)] = PerusPalkkaKohta(static_cast<Ammatti>(i));
        return k;
    }();
    for (int k = 1; k <= 16; ++k) {
        const auto a = static_cast<Ammatti>(k);
        const Integer ero = IntegerArvo(m.Palkka[a] - m.PerusPalkka[kohdat[static_cast<std::size_t>(k)]]);
        m.Työmotivaatio[a] = ero == 0 ? Integer{0} : IntegerArvo(PyöristäTasan(ero * 0.001));
    }
}

} // namespace torpi
