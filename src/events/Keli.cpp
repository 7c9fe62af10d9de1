#include "events/Keli.h"

#include <algorithm>
#include <string>

#include "core/Luvut.h"
#include "core/Satunnainen.h"
#include "gamestate/Kalenteri.h"
#include "gamestate/Peli.h"
#include "gamestate/Tallennevalit.h"

namespace torpi {

namespace {

// c of the daily drift Int(Rnd × c) − 2: spring warms, autumn cools.
struct Ajelehdinta {
    std::string_view vuodenaika;
    int c;
};
constexpr Ajelehdinta Ajelehdinnat[] = {
    {vuodenaika::Talvi, 5}, {vuodenaika::Kevät, 7}, {vuodenaika::Kesä, 5}, {vuodenaika::Syksy, 4}};

// The month's band; a value on a bound stays.
struct Vaihteluväli {
    int ala;
    int ylä;
};
constexpr Taulu<Vaihteluväli, 1, 12> Kuukausivälit{{{
    {-30, 0}, {-35, -5}, {-20, 10}, {-10, 15}, {5, 20}, {10, 32},
    {15, 35}, {10, 27}, {0, 20}, {-8, 10}, {-15, 5}, {-20, 0},
}}};

// Picture by sky state 1 to 6; below zero the two wettest skies snow.
constexpr Taulu<int, 1, 6> TaivasKuva{{0, 1, 2, 3, 4, 5}};
constexpr Taulu<int, 1, 6> PakkasKuva{{0, 1, 2, 3, 6, 7}};

// Sunshine (positive) or rain (negative) that a sky state adds.
constexpr Taulu<double, 1, 6> Kertymä{{0.8, 0.4, 0.2, -0.2, -0.4, -0.8}};

// A colour term past 0 to 255 (a temperature far outside every band) is held at the edge.
constexpr std::uint32_t Rgb(int r, int g, int b)
{
    const auto osa = [](int v) { return static_cast<std::uint32_t>(std::clamp(v, 0, 255)); };
    return osa(r) << 16 | osa(g) << 8 | osa(b);
}

void Asteluku(Peli& peli)
{
    const int t = peli.m.Lämpötila;
    if (t >= 0) {
        peli.pää.AsteLuku = "+" + std::to_string(t) + " °c";
        peli.pää.AsteLukuVäri = Rgb(std::min(125 + 5 * t, 255), 120 - 2 * t, 2 * t);
    } else {
        peli.pää.AsteLuku = std::to_string(t) + " °c";
        peli.pää.AsteLukuVäri = Rgb(std::max(200 + 6 * t, 0), 120 + 3 * t, 255);
    }
}

} // namespace

void Keli(Peli& peli)
{
    Muuttujat& m = peli.m;
    m.Auringonpaiste = SingleArvo(m.Auringonpaiste * 0.92);
    m.Sademäärä = SingleArvo(m.Sademäärä * 0.92);

    const auto* ajelehdinta = std::ranges::find(Ajelehdinnat, m.Vuodenaika, &Ajelehdinta::vuodenaika);
    if (ajelehdinta != std::end(Ajelehdinnat))
        m.Lämpötila = IntegerArvo(m.Lämpötila + Arvo(peli.rnd, ajelehdinta->c) - 2);
    else
        peli.ui.Ilmoitus("Torpi havaitsi virheen vuodenajan asetemuutoksessa!", "Torpi");

    const int askel = Arvo1(peli.rnd, 3);
    if (Kuukausivälit.Sisältää(m.Kuukausi)) {
        const Vaihteluväli väli = Kuukausivälit[m.Kuukausi];
        if (m.Lämpötila < väli.ala)
            m.Lämpötila = IntegerArvo(m.Lämpötila + askel);
        if (m.Lämpötila > väli.ylä)
            m.Lämpötila = IntegerArvo(m.Lämpötila - askel);
    } else {
        peli.ui.Ilmoitus("Ongelma säätilan tarkastuksessa. Tuntematon kuukausi", "Torpi");
    }
    // Far outside the month's band the day's drift can outrun the pull back: the temperature
    // stops at what a saved game holds.
    m.Lämpötila = static_cast<Integer>(
        std::clamp<double>(m.Lämpötila, välit::Lämpötila.ala, välit::Lämpötila.ylä));

    m.Pilvisyys = IntegerArvo(std::clamp(m.Pilvisyys + Arvo(peli.rnd, 5) - 2, 1, 6));
    peli.pää.SääKuva = m.Lämpötila >= 0 ? TaivasKuva[m.Pilvisyys] : PakkasKuva[m.Pilvisyys];

    // Both draws are made every day; hail wins over thunder.
    if (Arvo(peli.rnd, 12) == 0 && m.Lämpötila > 15 && m.Pilvisyys > 1)
        peli.pää.SääKuva = UkkosKuva;
    if (Arvo(peli.rnd, 25) == 0 && m.Lämpötila > 0 && m.Lämpötila < 30 && m.Pilvisyys < 3)
        peli.pää.SääKuva = RaekuuroKuva;

    Asteluku(peli);

    const double kertymä = Kertymä[m.Pilvisyys];
    if (kertymä > 0)
        m.Auringonpaiste = SingleArvo(m.Auringonpaiste + kertymä);
    else
        m.Sademäärä = SingleArvo(m.Sademäärä - kertymä);
}

bool MyrskySää(const Peli& peli)
{
    return peli.pää.SääKuva == UkkosKuva || peli.pää.SääKuva == RaekuuroKuva;
}

} // namespace torpi
