#include "property/Jalostus.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "core/Luvut.h"
#include "core/Satunnainen.h"
#include "gamestate/Kalenteri.h"
#include "gamestate/Peli.h"
#include "gamestate/Tulot.h"
#include "gamestate/Tyovuoro.h"

namespace torpi {

namespace {

// A processing plant: each worker's amount a = Int(Rnd × vaihtelu) + perus + motivation + x
// + one per owned device, cut by the production limit, taken from `raaka` when it holds more
// than a, and added to `tuote` as a × kerroin (the new stock rounded when `pyöristä`).
struct Jalostamo {
    Rakennuslaji laitos;
    Ammatti ammatti;
    int vaihtelu;
    int perus;
    std::array<std::optional<Tarvikelaji>, 2> laitteet;
    Tuote raaka;
    Tuote tuote;
    double kerroin;
    bool pyöristä;
    Ylityötaksa taksa;
};

constexpr std::nullopt_t Ei = std::nullopt;
using T = Tarvikelaji;

// The sawmill first: the seasonal work comes between it and the rest.
constexpr Jalostamo Jalostamot[] = {
    {Rakennuslaji::Saha, Ammatti::Kirvesmies, 3, 4, {Ei, Ei}, Tuote::Puu, Tuote::Lauta, 1.3, true, {50, 15}},
    {Rakennuslaji::Meijeri, Ammatti::Meijerityöntekijä, 3, 6, {Ei, Ei}, Tuote::Maito, Tuote::Juusto, 0.65, true,
     {55, 20}},
    {Rakennuslaji::Mylly, Ammatti::Mylläri, 3, 4, {T::SuuriLämminvesivaraaja, Ei}, Tuote::Vilja, Tuote::Jauho, 2,
     false, {50, 15}},
    {Rakennuslaji::Ompelimo, Ammatti::Ompelija, 2, 4, {T::Kutomakone, T::Teollisuusrukki}, Tuote::Villa,
     Tuote::Vaate, 0.75, true, {50, 15}},
    {Rakennuslaji::Leipomo, Ammatti::Leipuri, 5, 5, {T::Teollisuusuuni, T::SuuriLämminvesivaraaja}, Tuote::Jauho,
     Tuote::Leipä, 1.2, true, {50, 15}},
    {Rakennuslaji::Teurastamo, Ammatti::Teurastaja, 6, 3, {Ei, Ei}, Tuote::Liha, Tuote::Makkara, 1, false,
     {50, 15}},
    {Rakennuslaji::Viinitehdas, Ammatti::Viinimestari, 6, 4, {T::Käymissäiliö, T::SuuriLämminvesivaraaja},
     Tuote::Marja, Tuote::Viini, 0.8, true, {50, 15}},
};

// The stocks through the day's work, kept exactly and written to the record once at its end.
// Above 2^24 a Single steps by 2, 4 or 8, so a change rounded worker by worker would lose goods
// or make them; summed, the day takes and gives at any stock what it does lower down.
class Päivänvarastot {
public:
    explicit Päivänvarastot(Muuttujat& muuttujat) : m(muuttujat)
    {
        for (std::size_t i = 0; i < määrät.size(); ++i)
            määrät.alkiot[i] = m.TuoteVarasto.alkiot[i];
    }

    double operator[](Tuote t) const { return määrät[t]; }
    double VapaaTila(Tuote t) const { return torpi::VapaaTila(määrät[t], välit::TuoteVarasto); }

    // The stock changed by x, up or down, the new stock rounded when `pyöristä`.
    void Muuta(Tuote t, double x, bool pyöristä = false)
    {
        määrät[t] = pyöristä ? PyöristäTasan(määrät[t] + x) : määrät[t] + x;
    }

    // The day's change of every stock, through the door.
    void Kirjaa()
    {
        for (std::size_t i = 0; i < määrät.size(); ++i) {
            Single& varasto = m.TuoteVarasto.alkiot[i];
            if (määrät.alkiot[i] != varasto)
                MuutaRajoissa(varasto, määrät.alkiot[i] - varasto, välit::TuoteVarasto);
        }
    }

private:
    Muuttujat& m;
    TuoteTaulu<double> määrät;
};

// The raw material `a` of a turn, cut to what makes no more than the product's stock still has
// room for at `kerroin` a unit: nothing is used up for a product that cannot be kept. Flour
// takes no room in the store, so no full store stops the mill at the stock's top.
double RaakaAine(const Päivänvarastot& v, Tuote tuote, double a, double kerroin)
{
    const double tilaa = v.VapaaTila(tuote);
    return a * kerroin > tilaa ? tilaa / kerroin : a;
}

// A worker's turn in a garden: one unwilling enough (a wage far below the base) makes nothing,
// rather than take from the stock.
void Kerää(Päivänvarastot& v, Tuote tuote, double määrä)
{
    v.Muuta(tuote, std::max(0.0, määrä));
}

// The bakery's pastries, in the same pass after the bread: eggs and flour, both beyond a.
void Leivokset(Päivänvarastot& v, double a)
{
    if (!(v[Tuote::Kananmuna] > a && v[Tuote::Jauho] > a))
        return;
    a = RaakaAine(v, Tuote::Leivos, a, 0.8);
    if (a <= 0)
        return;
    v.Muuta(Tuote::Jauho, -a);
    v.Muuta(Tuote::Kananmuna, -a);
    v.Muuta(Tuote::Leivos, a * 0.8, true);
}

void Jalosta(Peli& peli, Päivänvarastot& v, const Jalostamo& j)
{
    Muuttujat& m = peli.m;
    if (LaitoksenTaso(m, j.laitos) <= 0 || !Töissä(m, j.ammatti))
        return;
    int laitteita = 0;
    for (const auto& laite : j.laitteet)
        laitteita += laite && m.TarvikeOstettu[*laite] ? 1 : 0;
    const int raja = m.TuotantoProsentti[TuotantoKohta(j.laitos)];

    Työvuoro(peli, j.ammatti, j.taksa, [&](int x) {
        const double a0 = Arvo(peli.rnd, j.vaihtelu) + j.perus + m.Työmotivaatio[j.ammatti] + x + laitteita;
        const double a = RaakaAine(v, j.tuote, static_cast<double>(Jako(a0 * raja, 100)), j.kerroin);
        // A worker unwilling enough makes nothing, rather than turn the product back into its
        // raw material.
        if (a <= 0 || !(v[j.raaka] > a))
            return;
        v.Muuta(j.raaka, -a);
        v.Muuta(j.tuote, a * j.kerroin, j.pyöristä);
        if (j.laitos == Rakennuslaji::Leipomo)
            Leivokset(v, a);
    });
}

// Grain from the fields, with manure when the player spreads it: up to a unit a hectare.
void Pellot(Peli& peli, Päivänvarastot& v, double kasvu)
{
    Muuttujat& m = peli.m;
    if (!(m.PeltoHa > 0))
        return;
    double lanta = 0;
    if (m.Lannoitus) {
        lanta = std::min<double>(m.PeltoHa, static_cast<double>(Jako(v[Tuote::Lannoite], 3)));
        v.Muuta(Tuote::Lannoite, -lanta);
    }
    double sato = 0;
    const long long kierrokset = static_cast<long long>(LongArvo(m.PeltoHa)) + 1;
    for (long long i = 0; i < kierrokset; ++i)
        sato += Int(lanta * 0.1 + kasvu) * peli.rnd.Rnd() * 0.1;
    v.Muuta(Tuote::Vilja, Int(sato));
    MuutaRajoissa(m.KuunViljaNosto, sato, välit::KuunViljaNosto);
}

// The bee garden, greenhouse, berry garden and fields. Bees and berries help each other: a
// working bee garden grows by the berry garden's level, the berries by both.
void Kausityöt(Peli& peli, Päivänvarastot& v)
{
    Muuttujat& m = peli.m;
    Single kasvu = Kasvukerroin(m);
    const auto kasvaa = [&](Rakennuslaji laitos) {
        if (LaitoksenTaso(m, laitos) > 0)
            kasvu = SingleArvo(kasvu + LaitoksenTaso(m, laitos));
    };

    if (LaitoksenTaso(m, Rakennuslaji::Mehiläistarha) > 0 && Töissä(m, Ammatti::Mehiläishoitaja)) {
        kasvaa(Rakennuslaji::Marjatarha);
        const Integer motivaatio = m.Työmotivaatio[Ammatti::Mehiläishoitaja];
        Työvuoro(peli, Ammatti::Mehiläishoitaja, {50, 15}, [&](int x) {
            Kerää(v, Tuote::Hunaja, Int((kasvu + 6.0) * peli.rnd.Rnd()) + motivaatio + x + 1);
        });
    }
    const Integer motivaatio = m.Työmotivaatio[Ammatti::Puutarhuri];
    if (LaitoksenTaso(m, Rakennuslaji::Kasvihuone) > 0 && Töissä(m, Ammatti::Puutarhuri)) {
        Työvuoro(peli, Ammatti::Puutarhuri, {50, 20}, [&](int x) {
            Kerää(v, Tuote::Vihannes, Int(kasvu * peli.rnd.Rnd() + 1) + motivaatio + x + 1);
        });
    }
    if (LaitoksenTaso(m, Rakennuslaji::Marjatarha) > 0 && Töissä(m, Ammatti::Puutarhuri)) {
        kasvaa(Rakennuslaji::Mehiläistarha);
        Työvuoro(peli, Ammatti::Puutarhuri, {50, 15}, [&](int x) {
            Kerää(v, Tuote::Marja, Int(kasvu * 2.0 + peli.rnd.Rnd() * 7) + motivaatio + x);
        });
    }
    Pellot(peli, v, kasvu);
}

} // namespace

Single Kasvukerroin(const Muuttujat& m)
{
    // A Single through every step, as the factor is kept.
    Single kasvu = m.Vuodenaika == vuodenaika::Kevät ? 3 : m.Vuodenaika == vuodenaika::Kesä ? 5
                 : m.Vuodenaika == vuodenaika::Syksy ? 6 : 0;
    if (m.TarvikeOstettu[Tarvikelaji::Kastelujärjestelmä])
        kasvu = SingleArvo(kasvu + 1.0);
    const double lämpö = (m.Lämpötila + 32) * 0.02;
    if (lämpö >= 0)
        kasvu = SingleArvo(kasvu + lämpö);
    return SingleArvo(kasvu + static_cast<double>(m.Sademäärä) * m.Auringonpaiste * 0.2);
}

void Jalostus(Peli& peli)
{
    Päivänvarastot v(peli.m);
    const std::span<const Jalostamo> jalostamot(Jalostamot);
    try {
        Jalosta(peli, v, jalostamot.front());
        if (peli.m.Vuodenaika != vuodenaika::Talvi)
            Kausityöt(peli, v);
        for (const Jalostamo& j : jalostamot.subspan(1))
            Jalosta(peli, v, j);
    } catch (...) {
        // A run-time error keeps the work done before it, as each turn kept it.
        v.Kirjaa();
        throw;
    }
    v.Kirjaa();
}

} // namespace torpi
