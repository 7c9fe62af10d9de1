// Animals escape from the pasture: they are brought back at a cost, or some are lost.
#include <string>
#include <string_view>
#include <utility>

#include "core/Luvut.h"
#include "core/Satunnainen.h"
#include "events/Sattuma.h"
#include "events/Tapaukset.h"
#include "gamestate/Peli.h"
#include "gamestate/Tulot.h"

namespace torpi {

namespace {

constexpr Taulu<std::string_view, 0, 2> Alut{{
    "Eläimiäsi oli karannut laitumelta.",
    "Osa eläimistäsi oli karannut laitumelta.",
    "Tilasi laitumella tapahtui pakooperaatio.",
}};

// Endings 0 and 1 cost the fine that follows them; 2 and 3 lose animals.
constexpr Taulu<std::string_view, 0, 3> Loput{{
    "Jouduit maksamaan sakkoja huolimattomuudestasi ",
    "Eläinten palauttaminen takaisin tilalle tuli maksamaan ",
    "Eläimiäsi ei löydetty etsinnöistä huolimatta.",
    "Etsinnöistä huolimatta eläimet katosivat jäljettömiin.",
}};
// Endings below this index print the fine and charge it; the others lose animals.
constexpr int SakkoLoppuja = 2;

// The adult counts that can get lost, in the order they are counted.
constexpr std::pair<Eläinlaji, Eläinluokka> Karkulaiset[] = {
    {Eläinlaji::Siipikarja, Eläinluokka::Naaras}, {Eläinlaji::Siipikarja, Eläinluokka::Uros},
    {Eläinlaji::Lammas, Eläinluokka::Naaras},     {Eläinlaji::Lammas, Eläinluokka::Uros},
    {Eläinlaji::Nauta, Eläinluokka::Naaras},      {Eläinlaji::Nauta, Eläinluokka::Uros},
    {Eläinlaji::Sika, Eläinluokka::Naaras},       {Eläinlaji::Sika, Eläinluokka::Uros},
    {Eläinlaji::Hevonen, Eläinluokka::Naaras},    {Eläinlaji::Hevonen, Eläinluokka::Uros},
};

} // namespace

void Karkaaminen(Sattuma& s)
{
    Peli& peli = s.peli;
    Muuttujat& m = peli.m;
    // No escapes in winter or without pasture; a pasture of zero or less counts as none.
    if (m.Vuodenaika == "Talvi" || !(m.LaidunmaaHa > 0))
        return;
    const bool paimenpoika = m.TarvikeOstettu[Tarvikelaji::SähköPaimenpoika];
    // With an electric shepherd the draw runs over 6 instead of 2 and must still come out 0, so
    // escapes are rarer.
    if (Arvo(peli.rnd, paimenpoika ? 6 : 2) != 0)
        return;

    // The fine is drawn before the ending, so the draws come in the same order whichever ending
    // follows. It is a tenth of Kassapohja scaled by Rnd and rounded to a whole number.
    const Single sakko = SingleArvo(PyöristäTasan(Kassapohja(m) / 10 * Rnd(peli)));
    const int loppu = Arvo(peli.rnd, 4);
    const int alku = Arvo(peli.rnd, 3);
    std::string teksti = std::string(Alut[alku]) + std::string(Loput[loppu]);
    // Only endings 0 and 1 print the amount, and only they charge it below.
    if (loppu < SakkoLoppuja)
        teksti += Määräteksti(sakko);

    peli.ui.ListaLisää("Eläimiä karkasi laitumeltasi!");
    if (loppu < SakkoLoppuja) {
        MuutaRahaa(m, -static_cast<double>(sakko));
    } else {
        // Each listed adult count above 5 loses its own draw; counts of 5 or less are untouched.
        // Foxes are not in the list, so they never escape.
        for (const auto& [laji, luokka] : Karkulaiset) {
            Long& määrä = m.EläinMäärät[laji][luokka];
            if (määrä > 5)
                määrä -= Arvo(peli.rnd, 5);
        }
    }
    NäytäSattuma(peli, "pako.jpg", teksti);
}

} // namespace torpi
