/*
 * Builds the statistics window's per-product rows from last month's income. `Rivit` pairs each
 * product with its label, the species whose feed cost it carries, the job whose wages it carries
 * and when those wages count. The gross table prints the income alone, while the net table passes
 * each row through `Luku`. `Rivi` then formats the figure in single or double precision and flags
 * it red when it is below 0.
 */
#include "status/Tuotetilasto.h"

#include <cstdint>
#include <optional>

#include "core/Luvut.h"
#include "gamestate/Lajit.h"
#include "gamestate/Muuttujat.h"

namespace torpi {

namespace {

// When a row's wage bill is taken off.
enum class Milloin {
    Aina,
    Teurastamolla, // only with a slaughterhouse
    Kaudella,      // April to November with the row's garden built
};

struct Netto {
    Tuote tuote;
    const char* nimi;
    std::optional<Eläinlaji> rehu;
    std::optional<Ammatti> ammatti;
    Milloin milloin = Milloin::Aina;
    // Read only by `Kaudella` rows, as the garden that must be built for the wages to count.
    Rakennuslaji puutarha = Rakennuslaji::Kasvihuone;
    bool jaettu = false; // the gardeners' bill shared between two gardens
    bool tupla = false;  // computed and written in double precision
};

using enum Tuote;
using A = Ammatti;
using E = Eläinlaji;
using R = Rakennuslaji;

// Rows follow product order. Rows without a job deduct at most a feed cost, so Rehu, Vilja and
// Lannoite print the same in both tables. Leipä and Leivos each carry the full Leipuri bill, and
// so do Liha (with a slaughterhouse) and Makkara with Teurastaja.
constexpr TuoteTaulu<Netto> Rivit = Tuotteittain<Netto>({
    {Maito, "Maito : ", E::Nauta, {}},
    {Liha, "Liha : ", {}, A::Teurastaja, Milloin::Teurastamolla},
    {Villa, "Villa : ", E::Lammas, {}},
    {Kananmuna, "Muna : ", E::Siipikarja, {}},
    {Turkki, "Turkki : ", E::Kettu, A::Nahkuri, Milloin::Aina, R::Kasvihuone, false, true},
    {Rehu, "Rehu : ", {}, {}},
    {Puu, "Raakapuu : ", {}, A::Metsuri, Milloin::Aina, R::Kasvihuone, false, true},
    {Lauta, "Lauta : ", {}, A::Kirvesmies, Milloin::Aina, R::Kasvihuone, false, true},
    {Vihannes, "Vihannes : ", {}, A::Puutarhuri, Milloin::Kaudella, R::Kasvihuone, true},
    {Juusto, "Juusto : ", {}, A::Meijerityöntekijä, Milloin::Aina, R::Kasvihuone, false, true},
    {Jauho, "Jauho : ", {}, A::Mylläri, Milloin::Aina, R::Kasvihuone, false, true},
    {Vilja, "Vilja : ", {}, {}},
    {Lannoite, "Lanta : ", {}, {}},
    {Leipä, "Leipä : ", {}, A::Leipuri, Milloin::Aina, R::Kasvihuone, false, true},
    {Vaate, "Vaate : ", {}, A::Ompelija, Milloin::Aina, R::Kasvihuone, false, true},
    {Makkara, "Makkara : ", {}, A::Teurastaja, Milloin::Aina, R::Kasvihuone, false, true},
    {Leivos, "Leivos : ", {}, A::Leipuri, Milloin::Aina, R::Kasvihuone, false, true},
    {Marja, "Marja : ", {}, A::Puutarhuri, Milloin::Kaudella, R::Marjatarha, true},
    {Viini, "Viini : ", {}, A::Viinimestari, Milloin::Aina, R::Kasvihuone, false, true},
    {Hunaja, "Hunaja : ", {}, A::Mehiläishoitaja, Milloin::Kaudella, R::Mehiläistarha},
});

// A job kind's wage bill, wide enough that no count of workers overflows it.
std::int64_t Palkat(const Muuttujat& m, Ammatti a)
{
    // Widened to 64 bits before the multiply: a wage of 50000 times 50000 workers is 2.5e9, which
    // is more than a 32-bit int holds.
    return static_cast<std::int64_t>(m.Palkka[a]) * m.Työläiset[a];
}

double Luku(const Muuttujat& m, const Netto& r)
{
    // Net starts from last month's income for the product, less last month's feed cost for the
    // row's species, if it has one.
    double luku = m.ViimeTuoteTulot[r.tuote];
    if (r.rehu)
        luku -= m.RehuKulut[*r.rehu];
    if (!r.ammatti)
        return luku;
    switch (r.milloin) {
    case Milloin::Aina:
        return luku - static_cast<double>(Palkat(m, *r.ammatti));
    case Milloin::Teurastamolla:
        // Slaughterer wages count against meat only while the slaughterhouse has a level above 0.
        return LaitoksenTaso(m, R::Teurastamo) > 0 ? luku - static_cast<double>(Palkat(m, *r.ammatti)) : luku;
    case Milloin::Kaudella: {
        // The season is today's month, not the month of the figures.
        if (m.Kuukausi < 4 || m.Kuukausi > 11 || LaitoksenTaso(m, r.puutarha) <= 0)
            return luku;
        // The gardeners' bill is halved only for shared rows (Vihannes and Marja), and only when
        // gardeners are employed and both the greenhouse and the berry garden are built. Hunaja is
        // not shared, so in season it always takes the whole bill.
        const bool kaksi = m.Työläiset[A::Puutarhuri] > 0 && LaitoksenTaso(m, R::Kasvihuone) > 0 && LaitoksenTaso(m, R::Marjatarha) > 0;
        const std::int64_t jakaja = r.jaettu && kaksi ? 2 : 1;
        // The halving is integer division on the 64-bit bill, so an odd bill of 1001 takes 500
        // from each garden.
        return luku - static_cast<double>(Palkat(m, *r.ammatti) / jakaja);
    }
    }
    // Reached only for a `milloin` value outside the three handled cases.
    return luku;
}

Tilastorivi Rivi(const char* nimi, double luku, bool tupla)
{
    // Double rows keep the full value. All other rows are cut to single precision first, and both
    // the text and the red flag come from that rounded value.
    if (tupla)
        return {nimi + Teksti(luku), luku < 0};
    const Single yksi = static_cast<Single>(luku);
    return {nimi + Teksti(yksi), yksi < 0};
}

} // namespace

std::vector<Tilastorivi> TuotteidenBrutto(const Muuttujat& m)
{
    std::vector<Tilastorivi> rivit;
    for (const Netto& r : Rivit)
        rivit.push_back(Rivi(r.nimi, m.ViimeTuoteTulot[r.tuote], false));
    return rivit;
}

std::vector<Tilastorivi> TuotteidenNetto(const Muuttujat& m)
{
    std::vector<Tilastorivi> rivit;
    for (const Netto& r : Rivit)
        rivit.push_back(Rivi(r.nimi, Luku(m, r), r.tupla));
    return rivit;
}

} // namespace torpi
