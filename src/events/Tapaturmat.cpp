// Work accidents: the worse a kind is paid, the likelier its worker gets hurt.
#include <array>
#include <string>
#include <string_view>

#include "core/Luvut.h"
#include "core/Satunnainen.h"
#include "events/Sattuma.h"
#include "events/Tapaukset.h"
#include "gamestate/Peli.h"
#include "gamestate/Tulot.h"
#include "workforce/Palkkasumma.h"

namespace torpi {

namespace {

// Indexed 1 to 9, the range read with Arvo1(peli.rnd, 9).
constexpr Taulu<std::string_view, 1, 9> Lauseet{{
    "oli loukannut työpaikalla itsensä", "loukkasi itsensä pahasti työpaikalla", "teloi itsensä töissä vakavasti",
    "satutti itsensä vakavasti töissä", "kärsi tuskallisen loukkaantumisen töissä",
    "koki vakavan onnettomuuden työpaikalla", "sai henkisiä traumoja työpaikalla", "murtui työpaikalla henkisesti",
    "romahti henkisesti työtehtävissä",
}};

// The kinds in the order their rolls are drawn, with the number the draw names them by; the
// bee-keeper answers to the wine master's 15. The last two rest in winter.
struct Työläislaji {
    // The value the drawn k must equal for this kind; 15 names two kinds.
    int numero;
    Ammatti ammatti;
    std::string_view nimi;
};
constexpr std::array<Työläislaji, 16> Työläislajit{{
    {1, Ammatti::Nahkuri, "Nahkuri "},
    {3, Ammatti::Leipuri, "Leipuri "},
    {4, Ammatti::Teurastaja, "Teurastaja "},
    {5, Ammatti::Metsuri, "Metsuri "},
    {6, Ammatti::Kirvesmies, "Kirvesmies "},
    {7, Ammatti::Ompelija, "Ompelija "},
    {8, Ammatti::Meijerityöntekijä, "Meijerityöntekijä "},
    {9, Ammatti::Vahtikoira, "Koira "},
    {10, Ammatti::Siivooja, "Siivooja "},
    {11, Ammatti::Mylläri, "Mylläri "},
    {12, Ammatti::Kirjanpitäjä, "Kirjanpitäjä "},
    {13, Ammatti::Tallimestari, "Tallimestari "},
    {14, Ammatti::Siementäjä, "Siementäjä "},
    {15, Ammatti::Viinimestari, "Viinimestari "},
    {2, Ammatti::Puutarhuri, "Puutarhuri "},
    {15, Ammatti::Mehiläishoitaja, "Mehiläishoitaja "},
}};
// The entries before this position are the kinds that work in winter. In winter the loop stops
// here, skipping the gardener and the bee-keeper.
constexpr std::size_t KesälajitAlkavat = 14;

} // namespace

void Tapaturma(Sattuma& s)
{
    Peli& peli = s.peli;
    Muuttujat& m = peli.m;
    const std::string_view lause = Lauseet[Arvo1(peli.rnd, 9)];
    // Drawn before it is known whether anyone is hurt, and charged only when the work policy does
    // not cover it.
    const int lasku = Arvo(peli.rnd, 2000) + 100;
    const bool vakuutettu = Vakuutettu(peli.ik.Pankki.VakuutusTyö);
    const std::string loppu = std::string(lause) + (vakuutettu ? ", vakuutus korvasi tapaturman."
                                                               : ", jouduit korvaamaan sairaalamaksuja " +
                                                                     std::to_string(lasku));
    // Refreshes Työmotivaatio, which the rolls below read.
    LaskeMotivaatiot(peli);
    const int k = Arvo1(peli.rnd, 15);

    const std::size_t lajeja = m.Vuodenaika == "Talvi" ? KesälajitAlkavat : Työläislajit.size();
    std::string viesti;
    for (std::size_t i = 0; i < lajeja; ++i) {
        const Työläislaji& laji = Työläislajit[i];
        // A worker is hurt when Int(Rnd × motivation) is 0, that is, when Rnd × motivation is
        // under 1: with motivation 4, only a Rnd under 0.25 hurts. The Rnd is drawn for every kind
        // in the loop, whether it matches or not, so the number of draws depends only on the
        // season.
        const double r = Int(Rnd(peli) * m.Työmotivaatio[laji.ammatti]) + 1;
        // Needs at least one worker of the kind. With k at 15, both the wine master and the
        // bee-keeper can match, and the later one's name overwrites the earlier.
        if (k == laji.numero && m.Työläiset[laji.ammatti] >= 1 && r < 2)
            viesti = std::string(laji.nimi) + loppu;
    }
    // When no matching kind is hurt, there is no bill, no list line and no picture.
    if (viesti.empty())
        return;
    // Two kinds share a number, but one accident brings one bill.
    if (!vakuutettu)
        MuutaRahaa(m, -lasku);
    peli.ui.ListaLisää(vakuutettu ? std::string("Työtapaturma, vakuutus korvasi sairaalakulut.")
                                  : "Työtapaturma, jouduit korvaamaan " + std::to_string(lasku));
    NäytäSattuma(peli, "tapaturma.jpg", viesti);
    peli.ui.Ääni("Sairas");
}

} // namespace torpi
