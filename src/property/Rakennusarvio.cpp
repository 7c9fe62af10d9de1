/*
 * Builds the text of a facility's monthly figures: gross income, estimated electricity and water
 * bills, and the net. Kuukausiluvut sends the feed plant and the packing plant to their own
 * builders and finds every other facility in Arviot, whose row Laitos turns into lines. Each
 * builder reads the same symbols through Lue and joins its lines with Rivit. Sähkökerroin,
 * Vesikerroin and Pakkaamosähkö give the weather coefficients and the packing plant's electricity
 * as numbers.
 */
#include "property/Rakennusarvio.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "core/Luvut.h"
#include "gamestate/Kalenteri.h"
#include "gamestate/Peli.h"

namespace torpi {

namespace {

// Which costs the net line takes off. Most nets leave out the limit that the lines above
// apply; the mill's is the other way round. Kept so: players compare with these numbers.
enum class Netto { Molemmat, SähköRajalla, Vesi, Palkat };

struct Laitosarvio {
    Rakennuslaji laitos;
    std::string_view otsikko;
    std::array<std::optional<Tuote>, 2> tulot; // none: the riding lessons
    std::string_view sähköteksti;              // "": no electricity line
    // e and w are the electricity and water rates per unit of size; eRajalla and wRajalla say
    // whether the shown line is scaled by the limit T.
    double e;
    bool eRajalla;
    double w;                                  // 0: no water line
    bool wRajalla;
    Ammatti työ;
    Netto netto;
    bool talvella;                             // the net line shows in winter too
};

constexpr std::string_view Arvioitu = "Arvioitu sähkölasku : ";

// A row with an empty sähköteksti or a w of 0 shows no such line; the three gardens have talvella
// false.
constexpr Laitosarvio Arviot[] = {
    {Rakennuslaji::Saha, "Sahan tämän kk:n tuotto: ", {Tuote::Lauta, {}}, Arvioitu, 0.42, true, 0.015, true,
     Ammatti::Kirvesmies, Netto::Molemmat, true},
    {Rakennuslaji::Kasvihuone, "Kasvihuoneen tämän kk:n tuotto: ", {Tuote::Vihannes, {}}, "", 0, false, 0.15, false,
     Ammatti::Puutarhuri, Netto::Vesi, false},
    {Rakennuslaji::Meijeri, "Meijerin tämän kk:n tuotto: ", {Tuote::Juusto, {}}, Arvioitu, 0.3, true, 0.14, true,
     Ammatti::Meijerityöntekijä, Netto::Molemmat, true},
    {Rakennuslaji::Mylly, "Myllyn tämän kk:n tuotto: ", {Tuote::Jauho, {}}, Arvioitu, 0.025, false, 0, false,
     Ammatti::Mylläri, Netto::SähköRajalla, true},
    {Rakennuslaji::Ompelimo, "Ompelimon tämän kk:n tuotto: ", {Tuote::Vaate, {}}, "Sähkölaskuarvio : ", 0.035, true,
     0.01, true, Ammatti::Ompelija, Netto::Molemmat, true},
    {Rakennuslaji::Leipomo, "Leipomon tämän kk:n tuotto: ", {Tuote::Leipä, Tuote::Leivos}, Arvioitu, 0.5, true, 0.15,
     true, Ammatti::Leipuri, Netto::Molemmat, true},
    {Rakennuslaji::Teurastamo, "Teurastamon tämän kk:n tuotto: ", {Tuote::Makkara, {}}, Arvioitu, 0.44, true, 0.13,
     true, Ammatti::Teurastaja, Netto::Molemmat, true},
    {Rakennuslaji::Hevostalli, "Hevostallin tämän kk:n tuotto: ", {}, Arvioitu, 0.033, false, 0.12, false,
     Ammatti::Tallimestari, Netto::Molemmat, true},
    {Rakennuslaji::Marjatarha, "Marjatarhan tämän kk:n tuotto: ", {Tuote::Marja, {}}, "", 0, false, 0.18, false,
     Ammatti::Puutarhuri, Netto::Vesi, false},
    {Rakennuslaji::Viinitehdas, "Viinitehtaan tämän kk:n tuotto: ", {Tuote::Viini, {}}, Arvioitu, 0.45, true, 0.13,
     true, Ammatti::Viinimestari, Netto::Molemmat, true},
    {Rakennuslaji::Mehiläistarha, "Mehiläisten tämän kk:n tuotto : ", {Tuote::Hunaja, {}}, "", 0, false, 0, false,
     Ammatti::Mehiläishoitaja, Netto::Palkat, false},
};

double r2(double x)
{
    return Pyöristä(x, 2);
}

std::string Rivit(const std::vector<std::string>& rivit)
{
    // Lines are joined by CRLF with none after the last; no lines give an empty string.
    std::string s;
    for (std::size_t i = 0; i < rivit.size(); ++i)
        s += (i ? "\r\n" : "") + rivit[i];
    return s;
}

// The common symbols of the estimates.
struct Symbolit {
    double L, D, P, S, V;
};

Symbolit Lue(const Peli& peli, Rakennuslaji laitos)
{
    const Muuttujat& m = peli.m;
    // L is the facility's size, D the difficulty level plus 2, P the day, S and V the electricity
    // and water coefficients kept in peli.ik.Rakennukset.
    return {static_cast<double>(m.RakennusKoko[LaitosKohta(laitos)]), m.Vaikeustaso + 2.0,
            static_cast<double>(m.Päivä), static_cast<double>(peli.ik.Rakennukset.Sähkökerroin),
            static_cast<double>(peli.ik.Rakennukset.Vesikerroin)};
}

double Raja(const Muuttujat& m, Rakennuslaji laitos)
{
    // A tenth of the production percent: 80 gives 8.
    return m.TuotantoProsentti[TuotantoKohta(laitos)] * 0.1;
}

double Palkat(const Muuttujat& m, Ammatti a)
{
    return LongArvo(static_cast<double>(m.Palkka[a]) * m.Työläiset[a]);
}

std::string Rehuntuotanto(const Peli& peli)
{
    const Muuttujat& m = peli.m;
    const auto [L, D, P, S, V] = Lue(peli, Rakennuslaji::Rehuntuotanto);
    const double T = Raja(m, Rakennuslaji::Rehuntuotanto);
    // The maximum is L³ + 9 a day: size 2 gives 17.
    std::vector<std::string> r{"Rehuntuotantolaitos: ", "", "Max tuotantomäärä :" + Teksti(L * L * L + 9) + "/päivä"};
    if (m.KuunRehuTuotto > 0) {
        r.push_back("Käyttänyt viljaa: " + Teksti(m.KuunViljaRehuksi));
        r.push_back("Tuottanut rehua: " + Teksti(m.KuunRehuTuotto));
    } else {
        r.emplace_back("Ei tuotantoa tässä kuussa");
    }
    // Only the water line is scaled by T; the total takes both bills unscaled.
    const double sähkö = L * 0.3 * D * S * P;
    const double vesi = L * 0.12 * D * V * P;
    r.push_back(std::string(Arvioitu) + Teksti(r2(sähkö)));
    r.push_back("Arvioitu vesilasku: " + Teksti(r2(vesi * T)));
    r.push_back("Yhteiskulutus : -" + Teksti(r2(sähkö + vesi)) + " /kk");
    return Rivit(r);
}

std::string Pakkaamo(const Peli& peli)
{
    const Muuttujat& m = peli.m;
    const auto [L, D, P, S, V] = Lue(peli, Rakennuslaji::Pakkaamo);
    const double T = Raja(m, Rakennuslaji::Pakkaamo);
    const double C = m.TarvikeOstettu[Tarvikelaji::PakkaamonLiukuhihna] ? 1 : 0;
    const double W = Palkat(m, Ammatti::Varastotyöntekijä);
    // The electricity line multiplies by the day and the limit; the net takes off the wages and
    // the stored packing-plant electricity F instead.
    const double F = peli.ik.Rakennukset.Pakkaamosähkö;
    return Rivit({
        "Pakkaamon tämän kk:n tuotot : ",
        "",
        "Bruttotuotto :" + Teksti(r2(m.PakkaamoTuotto)) + "/kk",
        "Max tuotanto/kk : " + Teksti(m.PakkaamoKapasiteetti),
        "Tuotelaatu : " + Teksti(SingleArvo(m.PakkaamoLaatu * 100.0)) + " %",
        std::string(Arvioitu) + Teksti(r2((0.4 * C + L * 0.6 * D * S) * P * T)),
        "Nettotuotto : " + Teksti(r2(m.PakkaamoTuotto - (W + F))) + " /kk",
    });
}

std::string Laitos(const Peli& peli, const Laitosarvio& a)
{
    const Muuttujat& m = peli.m;
    const auto [L, D, P, S, V] = Lue(peli, a.laitos);
    // T is read only when a line or the net uses the limit; otherwise it stays 1.
    const double T = a.eRajalla || a.wRajalla || a.netto == Netto::SähköRajalla ? Raja(m, a.laitos) : 1;

    double G = 0;
    // No products means riding income; two products have their incomes summed as a Single.
    if (!a.tulot[0])
        G = m.RatsastusTulot;
    else if (!a.tulot[1])
        G = m.TuoteTulot[*a.tulot[0]];
    else
        G = SingleArvo(static_cast<double>(m.TuoteTulot[*a.tulot[0]]) + m.TuoteTulot[*a.tulot[1]]);
    const double W = Palkat(m, a.työ);
    // Example: the sawmill with L 2, D 3, S 1.5 and P 30 gives 2 × 0.42 × 3 × 1.5 × 30 = 113.4; at
    // a limit of 100 % (T 10) its line shows 1134.
    const double sähkö = L * a.e * D * S * P;
    const double vesi = L * a.w * D * V * P;

    std::vector<std::string> r{std::string(a.otsikko), "", "Bruttotuotto :" + Teksti(r2(G)) + "/kk"};
    if (!a.sähköteksti.empty())
        r.push_back(std::string(a.sähköteksti) + Teksti(r2(a.eRajalla ? sähkö * T : sähkö)));
    if (a.w != 0)
        r.push_back("Arvioitu vesilasku: " + Teksti(r2(a.wRajalla ? vesi * T : vesi)));
    // In winter a row with talvella false loses only its net line.
    if (a.talvella || m.Vuodenaika != vuodenaika::Talvi) {
        double N = G - W;
        switch (a.netto) {
        // Molemmat takes both bills off unscaled, whatever the lines showed; SähköRajalla takes
        // off the electricity scaled by T.
        case Netto::Molemmat: N = N - sähkö - vesi; break;
        case Netto::SähköRajalla: N -= sähkö * T; break;
        case Netto::Vesi: N -= vesi; break;
        case Netto::Palkat: break;
        }
        r.push_back("Nettotuotto : " + Teksti(r2(N)) + " /kk");
    }
    return Rivit(r);
}

} // namespace

Single Sähkökerroin(Integer lämpötila)
{
    // At least 1: at −10 degrees (40 + 10) × 0.06 gives 3, while at 30 degrees 0.6 is raised to 1.
    return std::max(SingleArvo((40 - lämpötila) * 0.06), 1.0f);
}

Single Vesikerroin(Integer lämpötila)
{
    // At 10 degrees (10 + 32) × 0.05 gives 2.1; at −12 or below the factor is 1.
    return std::max(SingleArvo((lämpötila + 32) * 0.05), 1.0f);
}

Long Pakkaamosähkö(const Peli& peli)
{
    const Muuttujat& m = peli.m;
    const auto [L, D, P, S, V] = Lue(peli, Rakennuslaji::Pakkaamo);
    const double C = m.TarvikeOstettu[Tarvikelaji::PakkaamonLiukuhihna] ? 1 : 0;
    // No limit here: 0.4 with the belt plus L × 0.06 × D × S, times the day, through r2 and then
    // LongArvo.
    return LongArvo(r2((0.4 * C + L * 0.06 * D * S) * P));
}

std::string Kuukausiluvut(const Peli& peli, Rakennuslaji laitos)
{
    if (laitos == Rakennuslaji::Rehuntuotanto)
        return Rehuntuotanto(peli);
    if (laitos == Rakennuslaji::Pakkaamo)
        return Pakkaamo(peli);
    for (const Laitosarvio& a : Arviot)
        if (a.laitos == laitos)
            return Laitos(peli, a);
    // Any other facility raises the index error.
    Heitä(virhe::Indeksi);
}

} // namespace torpi
