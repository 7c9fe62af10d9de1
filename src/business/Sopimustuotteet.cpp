/*
 * Holds the table of contract products in the order the offer draw uses. By row, it answers three
 * questions: which row a name has, whether the holding can make that product, and how much it can
 * make in a month. VoiTarjota and Tuotantokyky switch on the row number, so their cases follow the
 * table's order; past its end they give false and 0. Two small helpers keep contract money and
 * career counts inside their field types.
 */
#include "business/Sopimustuotteet.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Luvut.h"
#include "gamestate/Maararajat.h"
#include "gamestate/Muuttujat.h"

namespace torpi {

// Row numbers are the index k used by the offer draw and by both switches below, so reordering
// rows changes which condition and capacity each product gets.
constexpr std::array<Sopimustuote, Sopimustuotteita> Sopimustuotteet{{
    {"Maito", Tuote::Maito},       {"Liha", Tuote::Liha},       {"Villa", Tuote::Villa},
    {"Muna", Tuote::Kananmuna},    {"Turkki", Tuote::Turkki},   {"Puu", Tuote::Puu},
    {"Lauta", Tuote::Lauta},       {"Vihannes", Tuote::Vihannes}, {"Juusto", Tuote::Juusto},
    {"Jauho", Tuote::Jauho},       {"Vilja", Tuote::Vilja},     {"Lannoite", Tuote::Lannoite},
    {"Leipä", Tuote::Leipä},       {"Vaate", Tuote::Vaate},     {"Makkara", Tuote::Makkara},
    {"Leivos", Tuote::Leivos},     {"Marja", Tuote::Marja},     {"Viini", Tuote::Viini},
    {"Hunaja", Tuote::Hunaja},
}};
// Each product but fodder once: a short list would end in a blank row for milk.
static_assert([] {
    TuoteTaulu<int> kertaa{};
    for (const Sopimustuote& s : Sopimustuotteet)
        ++kertaa[s.tuote];
    for (int t = 0; t < Tuotteita; ++t)
        if (kertaa[t] != (t == static_cast<int>(Tuote::Rehu) ? 0 : 1))
            return false;
    return true;
}());

namespace {

// Reads the holding's animal, worker and building counts as doubles, so the formulas can mix them
// with fractions.
struct Laskija {
    const Muuttujat& m;

    double Naaras(Eläinlaji l) const { return m.EläinMäärät[l][Eläinluokka::Naaras]; }
    double Uros(Eläinlaji l) const { return m.EläinMäärät[l][Eläinluokka::Uros]; }
    double Työ(Ammatti a) const { return m.Työläiset[a]; }
    double Mylly() const { return m.RakennusKoko[LaitosKohta(Rakennuslaji::Mylly)]; }
    double Marjatarha() const { return m.RakennusKoko[LaitosKohta(Rakennuslaji::Marjatarha)]; }
};

} // namespace

// The first exact match wins. Names are compared as stored, so eggs must be looked up as "Muna".
int SopimustuoteKohta(std::string_view nimi)
{
    for (int k = 0; k < static_cast<int>(Sopimustuotteet.size()); ++k)
        if (Sopimustuotteet[static_cast<std::size_t>(k)].nimi == nimi)
            return k;
    return -1;
}

bool VoiTarjota(const Muuttujat& m, int k)
{
    const Laskija l{m};
    using E = Eläinlaji;
    using A = Ammatti;
    switch (k) {
    // Each case needs the producing animal's females or the right workers. Grain needs more than 2
    // ha of field, and fertiliser needs only sows.
    case 0: return l.Naaras(E::Nauta) > 0;
    case 1: return l.Naaras(E::Sika) > 0;
    case 2: return l.Naaras(E::Lammas) > 0;
    case 3: return l.Naaras(E::Siipikarja) > 0;
    case 4: return l.Naaras(E::Kettu) > 0;
    case 5: return l.Työ(A::Metsuri) > 0 && m.MetsäHa > 1;
    case 6: return l.Työ(A::Kirvesmies) > 0 && m.MetsäHa > 1;
    case 7: return l.Työ(A::Puutarhuri) > 0;
    case 8: return l.Työ(A::Meijerityöntekijä) > 0 && l.Naaras(E::Nauta) > 0;
    case 9: return l.Työ(A::Mylläri) > 0 && m.PeltoHa > 0 && l.Mylly() > 0;
    case 10: return m.PeltoHa > 2;
    case 11: return l.Naaras(E::Sika) > 0;
    case 12: return l.Työ(A::Leipuri) > 0 && m.PeltoHa > 0 && l.Työ(A::Mylläri) > 0;
    case 13: return l.Työ(A::Ompelija) > 0 && l.Naaras(E::Lammas) > 0;
    case 14: return l.Työ(A::Teurastaja) > 0;
    case 15: return l.Työ(A::Leipuri) > 0 && m.PeltoHa > 0 && l.Mylly() > 0;
    case 16: return l.Työ(A::Puutarhuri) > 0;
    case 17: return l.Työ(A::Viinimestari) > 0;
    case 18: return l.Työ(A::Mehiläishoitaja) > 0;
    // A row outside the table is never offered.
    default: return false;
    }
}

Single Tuotantokyky(const Muuttujat& m, int k)
{
    const Laskija l{m};
    using E = Eläinlaji;
    using A = Ammatti;
    double kyky = 0;
    switch (k) {
    // Most rows count each female animal or worker twice and a few count them once; a row outside
    // the table gives 0.
    case 0: kyky = 2 * l.Naaras(E::Nauta); break;
    case 1: kyky = l.Uros(E::Sika) + l.Naaras(E::Sika) + l.Naaras(E::Nauta) + l.Uros(E::Nauta); break;
    case 2: kyky = 2 * l.Naaras(E::Lammas) + l.Uros(E::Lammas); break;
    case 3: kyky = 2 * l.Naaras(E::Siipikarja); break;
    case 4: kyky = l.Naaras(E::Kettu) + 0.5 * l.Uros(E::Kettu); break;
    case 5: kyky = l.Työ(A::Metsuri); break;
    case 6: kyky = 2 * l.Työ(A::Kirvesmies); break;
    case 7: kyky = 2 * l.Työ(A::Puutarhuri); break;
    case 8: kyky = 2 * l.Työ(A::Meijerityöntekijä); break;
    case 9: kyky = 2 * l.Työ(A::Mylläri); break;
    case 10: kyky = m.PeltoHa; break;
    // Fertiliser example: 1 bull, 3 cows, 2 sows and 10 poultry give 1 + 3 + 4 + 5 = 13.
    case 11:
        kyky = l.Uros(E::Nauta) + l.Naaras(E::Nauta) + 2 * l.Naaras(E::Sika) +
               0.5 * (l.Uros(E::Siipikarja) + l.Naaras(E::Siipikarja));
        break;
    case 12: kyky = 2 * l.Työ(A::Leipuri); break;
    case 13: kyky = 2 * l.Työ(A::Ompelija); break;
    case 14: kyky = 2 * l.Työ(A::Teurastaja); break;
    case 15: kyky = l.Työ(A::Leipuri); break;
    case 16: kyky = l.Marjatarha() + l.Työ(A::Puutarhuri); break;
    case 17: kyky = 2 * l.Työ(A::Viinimestari); break;
    case 18: kyky = l.Työ(A::Mehiläishoitaja); break;
    default: break;
    }
    return static_cast<Single>(kyky);
}

Integer SopimusLisää(Integer sopimuksia)
{
    // Stops at SopimuksiaEnintään instead of overflowing: a count already at the top is returned
    // unchanged.
    return sopimuksia < SopimuksiaEnintään ? IntegerArvo(sopimuksia + 1) : sopimuksia;
}

Long SopimusRaha(double määrä)
{
    constexpr double ala = std::numeric_limits<Long>::min();
    constexpr double ylä = std::numeric_limits<Long>::max();
    // NaN becomes 0. Any other value is rounded and then clamped, so 1e30 is stored as the largest
    // Long.
    return std::isnan(määrä) ? Long{0} : static_cast<Long>(std::clamp(PyöristäTasan(määrä), ala, ylä));
}

} // namespace torpi
