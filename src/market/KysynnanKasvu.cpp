/*
 * Each day, every product's wholesale demand grows by a random draw plus hygiene, the packing
 * plant's level and awareness, multiplied by one more than the star count. Each owned device then
 * adds a flat 2, and the product's plant adds its level. Last, the demand is capped at twice the
 * stock. The loop draws once per row of Kasvut, so the number of draws equals the number of rows.
 */
#include "market/KysynnanKasvu.h"

#include <optional>

#include "core/Luvut.h"
#include "gamestate/Peli.h"

namespace torpi {

namespace {

using enum Tuote;
using T = Tarvikelaji;
using R = Rakennuslaji;

// A product's terms: the draw's width, whether the packing plant's level counts, the
// equipment that adds 2 each, and the plant whose level is added.
struct Kasvu {
    Tuote tuote;
    int arpa;
    bool pakkaamo;
    // Up to three devices. Each one bought adds 2 after the multiplication by stars, so stars
    // never scale it.
    Lyhytlista<Tarvikelaji, 3> laitteet;
    // Empty for products without a plant. Otherwise that plant's level is added once, also
    // unscaled by stars.
    std::optional<Rakennuslaji> laitos;
};

// In the order of the draws.
constexpr TuoteTaulu<Kasvu> Kasvut = Tuotteittain<Kasvu>({
    {Kananmuna, 4, true, {T::UVValot}, {}},
    {Maito, 3, true, {T::Lypsykone, T::Separointikone, T::Pastörointikammio}, R::Meijeri},
    {Liha, 4, true, {T::Kylmiö}, R::Teurastamo},
    {Villa, 3, true, {T::Kerimäkone, T::Teollisuusrukki}, {}},
    {Turkki, 4, true, {T::Kaavintakone, T::Turkiskuivaamo}, {}},
    {Rehu, 4, true, {}, R::Rehuntuotanto},
    {Puu, 4, false, {}, R::Saha},
    {Lauta, 4, true, {}, R::Saha},
    {Vihannes, 4, true, {T::Kastelujärjestelmä}, R::Kasvihuone},
    {Juusto, 4, true, {}, R::Meijeri},
    {Jauho, 4, true, {}, R::Mylly},
    {Vilja, 4, true, {}, R::Mylly},
    {Lannoite, 4, true, {T::Lantasäiliö}, {}},
    {Leipä, 4, true, {T::Teollisuusuuni}, R::Leipomo},
    {Vaate, 4, true, {T::Kerimäkone, T::Kutomakone}, R::Ompelimo},
    {Makkara, 4, true, {T::Kylmiö}, R::Teurastamo},
    {Leivos, 4, true, {T::Teollisuusuuni}, R::Leipomo},
    {Marja, 4, true, {T::Kastelujärjestelmä}, R::Marjatarha},
    {Viini, 4, true, {T::Käymissäiliö}, R::Viinitehdas},
    {Hunaja, 4, true, {}, R::Mehiläistarha},
});

} // namespace

void KysynnänKasvu(Peli& peli)
{
    Muuttujat& m = peli.m;
    // Hygiene in tenths: 75 gives 7.5. Milk keeps 7.5, and the other products take it rounded by
    // PyöristäTasan.
    const double hygienia = m.Hygienia * 0.1;
    const int pakkaamo = m.RakennusKoko[LaitosKohta(R::Pakkaamo)];
    const double tunnettuus = static_cast<double>(m.Tunnettuus) * 0.1;
    for (const Kasvu& k : Kasvut) {
        // Milk alone takes the hygiene term unrounded.
        const double h = k.tuote == Maito ? hygienia : PyöristäTasan(hygienia);
        // The Single draw times the width, with the fraction dropped. With a draw below 1, width 4
        // yields 0 to 3 and width 3 yields 0 to 2.
        const double arpa = Int(static_cast<double>(static_cast<Single>(peli.rnd.Rnd()) * static_cast<Single>(k.arpa)));
        // Worked example: hygiene term 8, draw 2, plant level 1 and awareness 1.5 sum to 12.5
        // before IntegerArvo converts it.
        const Integer g = IntegerArvo(h + arpa + (k.pakkaamo ? pakkaamo : 0) + tunnettuus);
        Single& kysyntä = m.TuoteKysyntä[k.tuote];
        // Stars multiply the whole term: with 2 stars and g of 12, the demand rises by 36.
        kysyntä = SingleArvo(kysyntä + static_cast<double>(IntegerArvo((m.Tähdet + 1) * g)));
        for (Tarvikelaji laite : k.laitteet)
            if (m.TarvikeOstettu[laite])
                kysyntä = SingleArvo(kysyntä + 2.0);
        if (k.laitos)
            kysyntä = SingleArvo(kysyntä + static_cast<double>(m.RakennusKoko[LaitosKohta(*k.laitos)]));
        // The cap is applied after every addition. A stock of 10 allows at most 20, and an empty
        // stock drops the demand to 0.
        const Single katto = m.TuoteVarasto[k.tuote] * 2;
        if (katto < kysyntä)
            kysyntä = katto;
    }
}

} // namespace torpi
