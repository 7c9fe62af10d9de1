/*
 * Adds one day of electricity and water to the month's meters. D comes from the difficulty, and H
 * and C come from today's temperature. The steps run in a fixed order: store and cowshed base use,
 * each plant's per-level rate, adult animals' drinking, and finally the equipment. Equipment runs
 * last because some of it multiplies the meter instead of adding to it. Such a factor then scales
 * everything already on the meter, earlier days of the month included. Both meters are clamped at
 * the end.
 */
#include "daycycle/SahkoJaVesi.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

#include "core/Luvut.h"
#include "gamestate/Kalenteri.h"
#include "gamestate/Peli.h"
#include "gamestate/Tulot.h"

namespace torpi {

namespace {

// A plant's use per level, before the difficulty, the temperature factor and (where it has
// one) the production rate; 0 where the plant uses none.
struct Laitoskulutus {
    Rakennuslaji laitos;
    double sähkö;
    double vesi;
    // True means the use is also scaled by the plant's production rate; false plants use the same
    // amount whatever their rate.
    bool tuotantoProsentti;
};
constexpr Laitoskulutus Laitokset[] = {
    {Rakennuslaji::Meijeri, 0.3, 0.14, true},
    {Rakennuslaji::Ompelimo, 0.035, 0.01, true},
    {Rakennuslaji::Teurastamo, 0.44, 0.13, true},
    {Rakennuslaji::Rehuntuotanto, 0.3, 0.12, true},
    {Rakennuslaji::Hevostalli, 0.033, 0.12, false},
    {Rakennuslaji::Viinitehdas, 0.45, 0.13, true},
    {Rakennuslaji::Marjatarha, 0, 0.18, false},
    {Rakennuslaji::Pakkaamo, 0.6, 0, true}, // and its conveyor belt, see below
    {Rakennuslaji::Saha, 0.42, 0.015, true},
    {Rakennuslaji::Kasvihuone, 0, 0.15, false},
    {Rakennuslaji::Mylly, 0.025, 0, true},
    {Rakennuslaji::Leipomo, 0.5, 0.15, true},
};

// Where each plant stands in the level and rate tables, found once rather than every day.
constexpr auto LaitosKohdat = [] {
    // Evaluated at compile time; entry i matches Laitokset[i], so the two tables must keep the
    // same order.
    std::array<int, std::size(Laitokset)> k{};
    for (std::size_t i = 0; i < k.size(); ++i)
        k[i] = LaitosKohta(Laitokset[i].laitos);
    return k;
}();
constexpr auto TuotantoKohdat = [] {
    std::array<int, std::size(Laitokset)> k{};
    for (std::size_t i = 0; i < k.size(); ++i)
        k[i] = Laitokset[i].tuotantoProsentti ? TuotantoKohta(Laitokset[i].laitos) : -1;
    return k;
}();

// Water per adult female or male, by species.
struct Juomari {
    Eläinlaji laji;
    double paino;
};
constexpr Juomari Juomarit[] = {
    {Eläinlaji::Lammas, 0.001},     {Eläinlaji::Nauta, 0.002}, {Eläinlaji::Siipikarja, 0.0005},
    {Eläinlaji::Sika, 0.0015},      {Eläinlaji::Kettu, 0.001}, {Eläinlaji::Hevonen, 0.002},
};

// A meter change of one piece of equipment: an amount added, or a factor on the month's total.
struct Muutos {
    double lisä = 0;
    // Lisää and Kerro each set only one side, and {} changes nothing.
    double kerroin = 1;
};
constexpr Muutos Lisää(double x) { return {x, 1}; }
constexpr Muutos Kerro(double k) { return {0, k}; }

struct Laitekulutus {
    Tarvikelaji laite;
    Muutos sähkö;
    Muutos vesi;
};
// Order matters: a factor scales the additions listed before it on the same meter, but not those
// listed after it.
constexpr Laitekulutus Laitteet[] = {
    {Tarvikelaji::UVValot, Lisää(0.2), {}},
    {Tarvikelaji::Hautomo, Lisää(0.1), {}},
    {Tarvikelaji::Kerimäkone, Lisää(0.2), {}},
    {Tarvikelaji::Kutomakone, Lisää(0.2), {}},
    {Tarvikelaji::Teollisuusrukki, Lisää(0.1), {}},
    {Tarvikelaji::Lypsykone, Lisää(0.3), Lisää(0.02)},
    {Tarvikelaji::Separointikone, Lisää(0.3), Lisää(0.02)},
    {Tarvikelaji::Pastörointikammio, Lisää(0.3), Lisää(0.02)},
    {Tarvikelaji::Kirnu, Lisää(0.4), Lisää(0.02)},
    {Tarvikelaji::Teollisuusuuni, Lisää(0.5), {}},
    {Tarvikelaji::Kastelujärjestelmä, Lisää(0.2), Lisää(0.9)},
    {Tarvikelaji::AutomaattinenSyöttölinjasto, Lisää(0.2), Lisää(0.5)},
    {Tarvikelaji::Kylmiö, Lisää(0.4), {}},
    {Tarvikelaji::Käymissäiliö, Lisää(0.1), Lisää(0.01)},
    {Tarvikelaji::Turkiskuivaamo, Lisää(0.4), {}},
    {Tarvikelaji::PakkaamonLiukuhihna, Lisää(0.4), {}},
    {Tarvikelaji::Palohälyttimet, Lisää(0.04), {}},
    {Tarvikelaji::SähköPaimenpoika, Lisää(0.06), {}},
    {Tarvikelaji::Varashälyttimet, Lisää(0.05), {}},
    {Tarvikelaji::Energiansäästövalot, Kerro(0.95), {}},
    {Tarvikelaji::Kaivo, Lisää(0.02), Kerro(0.9)},
    {Tarvikelaji::SuuriLämminvesivaraaja, Lisää(0.02), Kerro(0.9)},
    {Tarvikelaji::Aurinkokeräimet, {}, {}}, // by season, see AurinkoKerroin
    {Tarvikelaji::Tuulivoimala, Kerro(0.9), {}},
};

// Solar collectors cut electricity except in winter, most in summer.
Muutos AurinkoKerroin(std::string_view vuodenaika)
{
    if (vuodenaika == vuodenaika::Kesä)
        return Kerro(0.8);
    if (vuodenaika == vuodenaika::Kevät || vuodenaika == vuodenaika::Syksy)
        return Kerro(0.9);
    return {};
}

void Muuta(Single& mittari, const Muutos& muutos)
{
    // A factor other than 1 takes precedence; the addition is used only when the factor is 1.
    if (muutos.kerroin != 1)
        mittari = SingleArvo(mittari * muutos.kerroin);
    else if (muutos.lisä != 0)
        mittari = SingleArvo(mittari + muutos.lisä);
}

void LisääTermi(Single& mittari, double termi)
{
    mittari = SingleArvo(mittari + Pyöristä(termi, 2));
}

} // namespace

void SähköJaVesi(Peli& peli)
{
    Muuttujat& m = peli.m;
    // Example: Vaikeustaso 1 gives D = 3.
    const int D = m.Vaikeustaso + 2;
    // H grows as it gets colder: at Lämpötila 10 it is (40 − 10)·0.06 = 1.8, and above about 23 it
    // stays at 1.
    const Single H = std::max(SingleArvo((40 - m.Lämpötila) * 0.06), 1.0f);
    // C grows as it gets warmer: at Lämpötila 10 it is (10 + 32)·0.05 = 2.1, and at −12 or below
    // it stays at 1.
    const Single C = std::max(SingleArvo((m.Lämpötila + 32) * 0.05), 1.0f);

    // Example: VarastonKoko 1000, NavetanKoko 100, D 3 and H 1.8 give (1 + 0.5)·3·1.8 = 8.1.
    m.Sähkönkulutus = SingleArvo(m.Sähkönkulutus + (m.VarastonKoko * 0.001 + m.NavetanKoko * 0.005) * D * H);

    for (std::size_t i = 0; i < std::size(Laitokset); ++i) {
        const Laitoskulutus& l = Laitokset[i];
        const double L = m.RakennusKoko[LaitosKohdat[i]];
        // A rate of 10 gives P = 1, and a rate of 5 halves the plant's use.
        const double P = l.tuotantoProsentti ? m.TuotantoProsentti[TuotantoKohdat[i]] * 0.1 : 1.0;
        if (l.laitos == Rakennuslaji::Pakkaamo) {
            // The conveyor's share runs with the plant's rate even at level 0.
            const int k = m.TarvikeOstettu[Tarvikelaji::PakkaamonLiukuhihna] ? 1 : 0;
            // The conveyor's 0.4 takes neither D nor H. The plant has no water rate, so continue
            // skips nothing. A bought conveyor also adds a flat 0.4 later, in the equipment loop.
            LisääTermi(m.Sähkönkulutus, (k * 0.4 + L * l.sähkö * D * H) * P);
            continue;
        }
        if (l.sähkö != 0)
            LisääTermi(m.Sähkönkulutus, L * l.sähkö * D * H * P);
        if (l.vesi != 0)
            LisääTermi(m.Vedenkulutus, L * l.vesi * D * C * P);
    }

    // Cowshed water scales with size and C but takes no H.
    m.Vedenkulutus = SingleArvo(m.Vedenkulutus + m.NavetanKoko * 0.0045 * D * C);

    double A = 0;
    for (const Juomari& j : Juomarit)
        A += static_cast<double>(Aikuisia(m, j.laji)) * j.paino;
    m.Vedenkulutus = SingleArvo(m.Vedenkulutus + A * D * C);

    for (const Laitekulutus& l : Laitteet) {
        if (!m.TarvikeOstettu[l.laite])
            continue;
        // The solar collectors' entry is empty, so their change comes from the season instead.
        const Muutos sähkö = l.laite == Tarvikelaji::Aurinkokeräimet ? AurinkoKerroin(m.Vuodenaika) : l.sähkö;
        Muuta(m.Sähkönkulutus, sähkö);
        Muuta(m.Vedenkulutus, l.vesi);
    }
    // The month's meters stop at what a saved game holds.
    Rajoihin(m.Sähkönkulutus, välit::Sähkönkulutus);
    Rajoihin(m.Vedenkulutus, välit::Vedenkulutus);
}

} // namespace torpi
