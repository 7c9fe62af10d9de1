/*
 * Formats the cash for the money sign and the main window's readout, sharing the million and
 * billion units and differing only below a million.
 */
#include "shell/Rahakyltti.h"

#include "core/Luvut.h"
#include "gamestate/Peli.h"

namespace torpi {

namespace {

constexpr double kMiljoona = 1'000'000.0;
constexpr double kMiljardi = 1'000'000'000.0;

// The unit rule both texts share; `alle` writes an amount below a million.
template <typename Alle>
std::string Yksiköin(Single raha, Alle alle)
{
    const double määrä = raha;
    // Billions are checked first: 2 500 000 000 gives 2.5 with " Miljardia"; 1 234 567 divides to
    // 1.234567 and rounds to two decimals with " Miljoonaa".
    if (määrä >= kMiljardi)
        return Teksti(Pyöristä(määrä / kMiljardi, 1)) + " Miljardia";
    if (määrä >= kMiljoona)
        return Teksti(Pyöristä(määrä / kMiljoona, 2)) + " Miljoonaa";
    return alle(raha);
}

} // namespace

std::string RahakylttiTeksti(Single raha)
{
    return Yksiköin(raha, [](Single r) { return Teksti(r); });
}

std::string RahaLukemaTeksti(Single raha)
{
    return Yksiköin(raha, [](Single r) { return Teksti(PyöristäTasan(r)); });
}

void PäivitäRahakyltti(Peli& peli)
{
    peli.ui.Rahakyltti(RahakylttiTeksti(peli.m.Raha), true);
}

} // namespace torpi
