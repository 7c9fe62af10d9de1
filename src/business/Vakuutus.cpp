/*
 * Computes the five monthly insurance premiums from the farm's buildings, staff, herds, money and
 * bought supplies, stores them in peli.vakuutushinnat, and totals the ticked ones into
 * m.Vakuutusmaksut. Vakuutuslajit ties each policy's tick flag in peli.ik.Pankki to its premium
 * member, so LaskeVaku and the bank window walk the same table. PäivitäVakuutus must run before
 * LaskeVaku, because the total reads the stored premiums rather than recomputing them.
 */
#include "business/Vakuutus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Luvut.h"
#include "gamestate/Peli.h"

namespace torpi {

// The order here sets the order of the bank sheet's boxes, whose index i addresses this array, and
// the order of summation in LaskeVaku.
const std::array<Vakuutuslaji, 5> Vakuutuslajit{{
    {"VakuutusPalo", "Luonnonvoima- ja palovakuutus", "VakuPalo", &tila::Pankki::VakuutusPalo,
     &Vakuutushinnat::VakuPalo,
     "Tämä vakuutus korvaa kaikki luonnonvoimien aiheuttamat tuhot. Esimerkiksi tulipalot ja myrskyt."},
    {"VakuutusVarkaus", "Varkaus- ja ilkivaltavakuutus", "VakuVarka", &tila::Pankki::VakuutusVarkaus,
     &Vakuutushinnat::VakuVarka, "Tämä vakuutus korvaa aktivistien, sekä varkaiden aiheuttamat vahingot."},
    {"VakuutusEläin", "Eläinvakuutus tautien varalta", "VakuElä", &tila::Pankki::VakuutusEläin,
     &Vakuutushinnat::VakuElä, "Tämä vakuutus korvaa eläinten tapaturmaisen kuoleman tai sairastumisen."},
    {"VakuutusTyö", "Tapaturmavakuutus työntekijöille", "VakuTyö", &tila::Pankki::VakuutusTyö,
     &Vakuutushinnat::VakuTyö, "Tämä vakuutus korvaa työntekijöiden työpaikka tapaturmat ja onnettomuudet."},
    {"VakuutusTarvike", "Vakuutus tarvikkeille ja konerikoille", "VakuTarvike", &tila::Pankki::VakuutusTarvike,
     &Vakuutushinnat::VakuTarvike,
     "Tämä vakuutus korvaa kaikkien tarvikkeiden konerikot, sekä työkoneiden hajoamiset."},
}};

namespace {

// The plants whose levels count in the building base; the berry garden, the apiary and the
// packing plant do not.
constexpr Rakennuslaji Perustasot[] = {
    Rakennuslaji::Saha,     Rakennuslaji::Kasvihuone, Rakennuslaji::Meijeri,       Rakennuslaji::Mylly,
    Rakennuslaji::Ompelimo, Rakennuslaji::Leipomo,    Rakennuslaji::Teurastamo,    Rakennuslaji::Rehuntuotanto,
    Rakennuslaji::Hevostalli, Rakennuslaji::Viinitehdas,
};

// The building base shared by the fire premium and, through Jako(h, 300), the theft premium: silo,
// barn and warehouse sizes through Jako, plus the raw level of each plant in Perustasot.
Long Rakennuspohja(const Muuttujat& m)
{
    double h = static_cast<double>(Jako(m.SiilonKoko, 10)) + Jako(m.NavetanKoko, 2) + Jako(m.VarastonKoko, 10);
    for (Rakennuslaji r : Perustasot)
        h += m.RakennusKoko[LaitosKohta(r)];
    return LongArvo(h);
}

Long Naaraat(const Muuttujat& m, Eläinlaji laji)
{
    return m.EläinMäärät[laji][Eläinluokka::Naaras];
}

// A premium is never a refund: a debt lowers the theft premium at most to nothing. A herd
// as large as a saved game can hold must not make the premium label overflow.
Long Maksu(double arvo)
{
    return LongArvo(std::clamp(arvo, 0.0, static_cast<double>(std::numeric_limits<Long>::max())));
}

} // namespace

void PäivitäVakuutus(Peli& peli)
{
    const Muuttujat& m = peli.m;
    Vakuutushinnat& v = peli.vakuutushinnat;
    const Long h = Rakennuspohja(m);

    v.VakuPalo = Maksu(static_cast<double>(h) + 10);

    double työläisiä = 0;
    for (int a = 0; a < 15; ++a) // up to the wine master; bee-keepers and warehouse staff go uninsured
        työläisiä += m.Työläiset[a];
    // Three workers give 100 * 3 + 100 = 400; with nobody employed the premium is still 100.
    v.VakuTyö = Maksu(100 * työläisiä + 100);

    // Only females count: poultry once, pigs, sheep and foxes twice, cattle and horses three
    // times, plus 20. For example, 10 hens, 2 sows and 1 cow give 10 + 4 + 3 + 20 = 37.
    v.VakuElä = Maksu(static_cast<double>(Naaraat(m, Eläinlaji::Siipikarja)) +
                      2.0 * (static_cast<double>(Naaraat(m, Eläinlaji::Sika)) + Naaraat(m, Eläinlaji::Lammas) +
                             Naaraat(m, Eläinlaji::Kettu)) +
                      3.0 * (static_cast<double>(Naaraat(m, Eläinlaji::Nauta)) + Naaraat(m, Eläinlaji::Hevonen)) +
                      20);

    // Cash and account money weigh alike, so a debt on one offsets money on the other; a sum
    // negative enough drives the whole below zero, where Maksu stops it at 0.
    v.VakuVarka = Maksu(Int(static_cast<double>(m.Raha) / 5000 + static_cast<double>(m.Tili) / 5000 +
                            Jako(h, 300)) +
                        10);

    const auto tarvikkeita = std::ranges::count(m.TarvikeOstettu, true);
    // Each bought supply item adds 15: four give 60, none gives 0.
    v.VakuTarvike = Maksu(15.0 * static_cast<double>(tarvikkeita));
}

void LaskeVaku(Peli& peli)
{
    Muuttujat& m = peli.m;
    double summa = 0;
    for (const Vakuutuslaji& laji : Vakuutuslajit)
        if (peli.ik.Pankki.*laji.valittu != 0)
            summa += peli.vakuutushinnat.*laji.hinta;
    m.Vakuutusmaksut = SingleArvo(summa);
}

void AvaaVakuutukset(Peli& peli)
{
    peli.ui.Ääni("klik");
    PäivitäVakuutus(peli);
    peli.m.Vakuutusmaksut = 0;
    LaskeVaku(peli);
}

void VakuutusMuuttui(Peli& peli)
{
    PäivitäVakuutus(peli);
    LaskeVaku(peli);
}

} // namespace torpi
