// An advertising agency offers a campaign, and bargains when refused.
#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "core/Luvut.h"
#include "core/Satunnainen.h"
#include "events/Sattuma.h"
#include "events/Tapaukset.h"
#include "gamestate/Peli.h"
#include "gamestate/Tulot.h"

namespace torpi {

namespace {

// Each medium's rate a day at the easiest difficulty, and the agency's opening.
struct Mainosväline {
    // The day rate is this times (`Vaikeustaso` + 1): radio at `Vaikeustaso` 1 costs 120 a day, so
    // 3 months cost 120 × 30 × 3 = 10800.
    int kerroin;
    std::string_view avaus;
};
// Indexed 0 to 3 like `MainosPäivät`, whose slot of the same number gets the days.
constexpr Taulu<Mainosväline, 0, 3> Mainosvälineet{{{
    {8, "Paikallinen mainospulju tiedusteli, kiinnostaisiko pienimuotoinen julistekampanja? "},
    {25, "Pitäjän mainostoimisto ehdottaa sinulle pienimuotoista lehtimainontaa. "},
    {60, "Paikallisradiosta otettiin sinuun yhteyttä ja ehdotettiin radiomainoskampanjaa? "},
    {300, "Eräs mediamoguli otti sinuun yhteyttä ja tiedusteli kiinnostaisiko mainoskampanja televisiossa? "},
}}};

// The counter-offer sentence around the lowered total.
struct Vastatarjous {
    std::string_view alku;
    std::string_view loppu;
};
constexpr Taulu<Vastatarjous, 0, 3> Vastatarjoukset{{{
    {"Ok, ok. Älä laita vielä hanskoja tiskiin. Mitä jos laskemme hinnan ", ", suostutko sitten?"},
    {"Älä vielä hikeenny. Jos laskemme hintaa ", ", kuulostaako paremmalta?"},
    {"Älä vielä hätäile. Kuulostaisiko paremmalta, jos tiputamme hinnan ", ", mitäs siihen sanot?"},
    {"Teet tämän vaikeaksi. Mitäs sanoisit, jos hinta laskettaisiin ", ", kuulostaako sopivammalta?"},
}}};

// The agency's farewell when it stops bargaining.
constexpr Taulu<std::string_view, 0, 3> Erotekstit{{
    "Harmin paikka. Meillä olisi ollut sinulle juuri oikeanlainen kampanja.",
    "Ei voi mitään, jos ei korkeatasoinen markkinointi kiinnosta",
    "Otamme sinuun vielä myöhemmin yhteyttä, jos mielesi olisi muuttunut",
    "Kiitos kuitenkin, kun kuuntelit tarjouksemme. Ehkä ensikerralla sitten.",
}};

} // namespace

// Offers a campaign of 1 to 12 months in one of four media, only to a holding with more than 2000
// in cash.
void Mainostarjous(Sattuma& s)
{
    Peli& peli = s.peli;
    Muuttujat& m = peli.m;
    if (!(m.Raha > 2000))
        return;
    int kuukaudet = Arvo1(peli.rnd, 12);
    const int väline = Arvo(peli.rnd, 4);
    // Never more days than the medium's count holds, as the advertising window refuses them.
    const int mahtuu = (std::numeric_limits<Integer>::max() - m.MainosPäivät[väline]) / 30;
    if (mahtuu < 1)
        return;
    kuukaudet = std::min(kuukaudet, mahtuu);
    const Mainosväline& tarjoaja = Mainosvälineet[väline];
    double päivähinta = (m.Vaikeustaso + 1.0) * tarjoaja.kerroin;
    // Captures `päivähinta` by reference, so each call prices the current rate after any cut.
    const auto hinta = [&] { return PyöristäTasan(päivähinta * 30 * kuukaudet); };
    // An offer the holding cannot pay is never made, so the window shows nothing half-told.
    if (päivähinta * 30 * kuukaudet > m.Raha)
        return;

    const std::string tarjous = std::string(tarjoaja.avaus) + "\r\n Olisimme valmiita mainostaan " +
                                std::to_string(kuukaudet) + " kuukautta hintaan " + Määräteksti(hinta());
    // The offer is shown first, then asked as a yes or no question.
    NäytäSattuma(peli, "media.jpg", tarjous);
    std::string kysymys = tarjous + "\r\n\r\nLyödäänkö mainoskampanja lukkoon ?";
    // Each refusal either ends the talks or cuts the day rate by a quarter and asks again: 120
    // becomes 90, and 3 months then cost 8100.
    for (;;) {
        // Any answer other than "Kyllä" or "Ei" ends the talks without a word.
        const std::string vastaus = peli.ui.Viesti(kysymys, 1);
        if (vastaus == "Kyllä") {
            // `mahtuu` has already capped the months, so the slot's days stay within `Integer`.
            const Integer päivät = IntegerArvo(m.MainosPäivät[väline] + 30 * kuukaudet);
            peli.ui.ListaLisää("Teit mainossopimuksen");
            // The cash is not touched inside the loop and the price only falls, so the total paid
            // here never exceeds the cash checked before the first offer.
            MuutaRahaa(m, -hinta());
            m.MainosPäivät[väline] = päivät;
            NäytäSattuma(peli, "media.jpg", "Hienoa. Toivottavasti olette tyytyväisiä mainontaamme");
            return;
        }
        if (vastaus != "Ei")
            return;
        // A draw of 1 ends the bargaining with a farewell; only a 0 brings a lower offer.
        if (Arvo(peli.rnd, 2) != 0) {
            NäytäSattuma(peli, "media.jpg", std::string(Erotekstit[Arvo(peli.rnd, 4)]));
            return;
        }
        päivähinta = PyöristäTasan(päivähinta * 0.75);
        const Vastatarjous& v = Vastatarjoukset[Arvo(peli.rnd, 4)];
        kysymys = std::string(v.alku) + Määräteksti(hinta()) + std::string(v.loppu);
    }
}

} // namespace torpi
