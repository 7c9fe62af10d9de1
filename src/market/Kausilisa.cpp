/*
 * Maps each product to one of five rows of seasonal terms and picks the term matching the season's
 * name. Products outside the switch, and names that match no season, give 0.
 */
#include "market/Kausilisa.h"

namespace torpi {

namespace {

// Terms for "Talvi", "Kevät", "Kesä" and "Syksy".
struct Kausi {
    int talvi, kevät, kesä, syksy;
};

constexpr Kausi Sato{2, 0, -2, 0};       // wool, wood, vegetables, grain, berries, honey
constexpr Kausi Lämmin{2, 0, -5, 4};     // furs and clothes
constexpr Kausi Rakennus{-2, 0, 5, 0};   // boards and sausage
constexpr Kausi Lanta{-1, 2, 1, 0};
constexpr Kausi Viini{-1, 2, 1, 1};

const Kausi* KaudenRivi(Tuote t)
{
    switch (t) {
    case Tuote::Villa:
    case Tuote::Puu:
    case Tuote::Vihannes:
    case Tuote::Vilja:
    case Tuote::Marja:
    case Tuote::Hunaja: return &Sato;
    case Tuote::Turkki:
    case Tuote::Vaate: return &Lämmin;
    case Tuote::Lauta:
    case Tuote::Makkara: return &Rakennus;
    case Tuote::Lannoite: return &Lanta;
    case Tuote::Viini: return &Viini;
    default: return nullptr;
    }
}

} // namespace

// Turkki in Kesä uses the Lämmin row, term −5; Lauta in Kesä gives 5.
int Kausilisä(Tuote tuote, std::string_view vuodenaika)
{
    const Kausi* k = KaudenRivi(tuote);
    if (!k)
        return 0;
    // Names are compared exactly, including the ä, so any other spelling gives 0.
    if (vuodenaika == "Talvi")
        return k->talvi;
    if (vuodenaika == "Kevät")
        return k->kevät;
    if (vuodenaika == "Kesä")
        return k->kesä;
    if (vuodenaika == "Syksy")
        return k->syksy;
    return 0;
}

// Lannoite is excluded before the lookup, so its Lanta row serves only the window's display.
int AutomaattiKausilisä(Tuote tuote, std::string_view vuodenaika)
{
    return tuote == Tuote::Lannoite ? 0 : Kausilisä(tuote, vuodenaika);
}

} // namespace torpi
