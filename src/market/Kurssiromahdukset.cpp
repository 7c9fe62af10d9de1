#include "market/Kurssiromahdukset.h"

#include <optional>

#include "core/Luvut.h"
#include "gamestate/Peli.h"
#include "gamestate/Vikailmoitus.h"

namespace torpi {

namespace {

// A product's walk Rnd × a + rate − b, its crash threshold, its name in the news and, for
// the dear products, the rate below which it is reset (the others test the price).
struct Tuotekurssi {
    int a;
    int b;
    int kynnys;
    std::string_view uutisnimi;
    std::optional<int> alaraja;
};

constexpr TuoteTaulu<Tuotekurssi> Tuotekurssit = Tuotteittain<Tuotekurssi>({
    {3, 1, 6, "Maidon", {}},
    {5, 2, 9, "Lihan", {}},
    {5, 2, 10, "Villan", {}},
    {3, 1, 6, "Kananmunien", {}},
    {40, 19, 151, "Turkkien", -100},
    {5, 2, 6, "Rehun", {}},
    {5, 2, 16, "Raakapuun", {}},
    {5, 2, 26, "Laudan", {}},
    {3, 1, 13, "Vihannesten", {}},
    {3, 1, 14, "Juuston", {}},
    {6, 2, 13, "Jauhojen", {}},
    {3, 1, 9, "Viljan", {}},
    {3, 1, 6, "Lannoitteen", {}},
    {11, 5, 14, "Leivän", -10},
    {13, 6, 21, "Vaatteiden", -20},
    {10, 4, 16, "Makkaratuotteiden", -6},
    {13, 6, 19, "Leivosten", -7},
    {3, 1, 9, "Viinimarjojen", {}},
    {6, 2, 14, "Viinin", {}},
    {5, 2, 11, "Hunajan", {}},
});

using enum Tuote;
constexpr TuoteTaulu<Tuote> Kävelyjärjestys = Tuotteittain<Tuote>({
    Maito, Liha, Villa, Kananmuna, Turkki, Rehu, Puu, Lauta, Vihannes, Juusto,
    Vilja, Jauho, Lannoite, Vaate, Leipä, Makkara, Leivos, Marja, Viini, Hunaja,
});
constexpr TuoteTaulu<Tuote> Romahdusjärjestys = Tuotteittain<Tuote>({
    Maito, Liha, Villa, Kananmuna, Turkki, Rehu, Puu, Lauta, Vihannes, Vilja,
    Jauho, Lannoite, Juusto, Vaate, Leipä, Makkara, Leivos, Marja, Viini, Hunaja,
});

// A land kind's walk Rnd × 2v + adjustment − v, threshold, name and the lowest price it keeps.
struct Maakurssi {
    Maalaji laji;
    int vaihtelu;
    Long kynnys;
    std::string_view uutisnimi;
    Long alinHinta;
};

// In the order of the walk and of the crash tests.
constexpr Maakurssi Maakurssit[] = {
    {Maalaji::Pelto, 500, 5001, "Peltojen", 8000},
    {Maalaji::Metsä, 500, 5001, "Metsien", 8000},
    {Maalaji::Joutomaa, 250, 2501, "Joutomaan", 4000},
    {Maalaji::Laidunmaa, 250, 4001, "Laidunmaan", 7000},
};

constexpr Integer RehunPito = 3;    // the fodder rate's ceiling before 1983
constexpr Integer RehunAlinHinta = 1;

Single Hehtaarit(const Muuttujat& m, Maalaji laji)
{
    switch (laji) {
    case Maalaji::Metsä: return m.MetsäHa;
    case Maalaji::Pelto: return m.PeltoHa;
    case Maalaji::Joutomaa: return m.JoutomaaHa;
    case Maalaji::Laidunmaa: return m.LaidunmaaHa;
    }
    return 0;
}

void Kävele(Peli& peli)
{
    Muuttujat& m = peli.m;
    // Counted as the game counts them: a Single draw on a whole-number rate.
    for (Tuote t : Kävelyjärjestys) {
        const Tuotekurssi& k = Tuotekurssit[t];
        const auto r = static_cast<Single>(peli.rnd.Rnd());
        const Single uusi = r * static_cast<Single>(k.a) + static_cast<Single>(m.TuoteKurssi[t]) -
                            static_cast<Single>(k.b);
        m.TuoteKurssi[t] = IntegerArvo(uusi);
    }
    for (const Maakurssi& k : Maakurssit) {
        const auto r = static_cast<Single>(peli.rnd.Rnd());
        const double uusi = static_cast<double>(r * static_cast<Single>(2 * k.vaihtelu)) +
                            static_cast<double>(m.MaanKurssi[k.laji]) - k.vaihtelu;
        m.MaanKurssi[k.laji] = LongArvo(uusi);
    }
}

// The crashes; returns the name of the last crashed item the player holds, if any. Fodder
// and items the player does not hold crash silently: the news is about the player's market.
std::string Romahdukset(Muuttujat& m)
{
    std::string uutinen;
    for (Tuote t : Romahdusjärjestys) {
        if (m.TuoteKurssi[t] < Tuotekurssit[t].kynnys)
            continue;
        m.TuoteKurssi[t] = 0;
        if (t != Rehu && m.TuoteVarasto[t] > 0)
            uutinen = Tuotekurssit[t].uutisnimi;
    }
    for (const Maakurssi& k : Maakurssit) {
        if (m.MaanKurssi[k.laji] < k.kynnys)
            continue;
        m.MaanKurssi[k.laji] = 0;
        if (Hehtaarit(m, k.laji) > 0)
            uutinen = k.uutisnimi;
    }
    return uutinen;
}

void Uutinen(Peli& peli, const std::string& nimi)
{
    const int k = Arvo1(peli.rnd, 5);
    // The news must never cost the month its floors: a failure is told and the cycle goes on.
    try {
        peli.ui.ListaLisää(nimi + " kurssi romahti!");
        peli.ui.Tapahtuma(std::string(KurssiUutisKuva), KurssiUutinen(k, nimi), false);
    } catch (const Virhe& v) {
        IlmoitaJaJatka(peli, v);
    }
}

void Lattiat(Muuttujat& m)
{
    for (int t = 0; t < Tuotteita; ++t) {
        const Tuotekurssi& k = Tuotekurssit[t];
        Integer& kurssi = m.TuoteKurssi[t];
        const int hinta = m.Perushinta[t] + kurssi;
        if (t == static_cast<int>(Rehu)) {
            if (hinta < RehunAlinHinta)
                kurssi = RehunAlinHinta;
        } else if (k.alaraja ? kurssi < *k.alaraja : hinta < 0) {
            kurssi = 0;
        }
    }
    for (const Maakurssi& k : Maakurssit)
        if (static_cast<long long>(m.MaanPerushinta[k.laji]) + m.MaanKurssi[k.laji] < k.alinHinta)
            m.MaanKurssi[k.laji] = 0;
}

} // namespace

Long MaanAlinHinta(Maalaji laji)
{
    for (const Maakurssi& k : Maakurssit)
        if (k.laji == laji)
            return k.alinHinta;
    Heitä(virhe::Indeksi);
}

std::string KurssiUutinen(int k, const std::string& nimi)
{
    switch (k) {
    case 1:
        return "Pörssiromahdus! " + nimi +
               " hinta romahti kerralla alas. Onko maaseudun tulevaisuus vaakalaudalla tuotannon suhteen?";
    case 2:
        return nimi + " hinta romahti alas. Tämä oli jo ennalta odotettua liian korkean hinnan suhteen arvioivat "
                      "asiantuntijat.";
    case 3:
        return nimi + " kurssi romahti kerralla alas. Suuren hinnan jälkeen inflaatio nakersi " + nimi +
               " hinnan suureen alamäkeen.";
    case 4:
        return "Kurssit laskivat roimasti. " + nimi +
               " hinta teki tänään roiman laskun pörssissä. Maatalous saattaa kärsiä tästä, mutta ostajat ovat "
               "tyytyväisiä.";
    case 5:
        return "Suuri kurssiromahdus tänään. " + nimi +
               " kurssi tipahti alas tänään iltapäivällä. Maatilanyrittäjät ovat huolissaan tulevaisuudestaan.";
    default:
        Heitä(virhe::AliohjelmaPuuttuu);
    }
}

void Kurssiromahdukset(Peli& peli)
{
    Muuttujat& m = peli.m;
    Kävele(peli);
    if (m.TuoteKurssi[Rehu] > RehunPito && m.Vuosi < 1983)
        m.TuoteKurssi[Rehu] = RehunPito;
    const std::string uutinen = Romahdukset(m);
    if (!uutinen.empty())
        Uutinen(peli, uutinen);
    Lattiat(m);
}

} // namespace torpi
