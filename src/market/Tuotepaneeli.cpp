/*
 * Builds the product panel's selection: base price, rate, season bonus, stock, total value,
 * demand, and a quality score counted from equipment, plants and hygiene. Fodder differs: the
 * panel shows the silo's free room and the cost to fill it, with no season bonus. Lannoite and
 * Lauta carry an extra toggle, which AsetaLisäasetus writes back by its title. The remaining
 * helpers format numbers and clear negative stocks.
 */
#include "market/Tuotepaneeli.h"

#include <algorithm>
#include <utility>

#include "core/Luvut.h"
#include "gamestate/Peli.h"
#include "market/Kausilisa.h"
#include "shell/Rahakyltti.h"

namespace torpi {

namespace {

using enum Tuote;
using T = Tarvikelaji;
using R = Rakennuslaji;

// A plant that counts from a level.
struct Laitos {
    Rakennuslaji laji;
    // The level the plant must reach or exceed to score its point.
    int taso;
};

struct Laatutekijät {
    Lyhytlista<Tarvikelaji, 3> laitteet;
    Lyhytlista<Laitos, 2> laitokset;
    bool hygienia; // two terms: above 70 and above 90
};

// The packing plant at level 1, shared by most rows.
constexpr Laitos Pak{R::Pakkaamo, 1};

const Laatutekijät& Tekijät(Tuote t)
{
    // Rows in product order. A row's sizes fix the maximum: milk has 3 devices, 2 plants and 2
    // hygiene points, 7 in all.
    static constexpr TuoteTaulu<Laatutekijät> taulu = Tuotteittain<Laatutekijät>({
        /* Maito */ {{T::Lypsykone, T::Separointikone, T::Pastörointikammio}, {Pak, {R::Meijeri, 1}}, true},
        /* Liha */ {{T::Kylmiö}, {Pak, {R::Teurastamo, 1}}, true},
        /* Villa */ {{T::Kerimäkone, T::Kutomakone, T::Teollisuusrukki}, {Pak, {R::Ompelimo, 1}}, true},
        /* Kananmuna */ {{T::UVValot, T::Hautomo, T::Lattiakanala}, {Pak}, true},
        /* Turkki */ {{T::Kaavintakone}, {}, false},
        /* Rehu */ {{}, {Pak, {R::Rehuntuotanto, 1}}, false},
        /* Puu */ {{}, {{R::Saha, 1}}, false},
        /* Lauta */ {{}, {{R::Saha, 2}}, false},
        /* Vihannes */ {{}, {Pak, {R::Kasvihuone, 1}}, true},
        /* Juusto */ {{T::Kylmiö}, {Pak, {R::Meijeri, 1}}, true},
        /* Jauho */ {{}, {Pak, {R::Mylly, 2}}, false},
        /* Vilja */ {{T::Turkiskuivaamo}, {Pak}, false},
        /* Lannoite */ {{T::Lantasäiliö}, {Pak}, false},
        /* Leipä */ {{T::Teollisuusuuni}, {Pak, {R::Leipomo, 2}}, true},
        /* Vaate */ {{T::Kutomakone, T::Teollisuusrukki}, {Pak, {R::Ompelimo, 2}}, false},
        /* Makkara */ {{T::Kylmiö}, {Pak, {R::Teurastamo, 1}}, true},
        /* Leivos */ {{T::Teollisuusuuni}, {Pak, {R::Leipomo, 2}}, true},
        /* Marja */ {{}, {Pak}, false},
        /* Viini */ {{T::Käymissäiliö}, {Pak, {R::Viinitehdas, 2}}, true},
        /* Hunaja */ {{T::Kylmiö}, {Pak}, true},
    });
    return taulu[t];
}

Single Pyöristetty(double x)
{
    return SingleArvo(PyöristäTasan(x));
}

} // namespace

Laatu TuotteenLaatu(const Muuttujat& m, Tuote tuote)
{
    const Laatutekijät& k = Tekijät(tuote);
    // The maximum comes from the row alone, so Turkki's score is out of 1.
    Laatu laatu{0, static_cast<int>(k.laitteet.size() + k.laitokset.size()) + (k.hygienia ? 2 : 0)};
    for (Tarvikelaji laite : k.laitteet)
        laatu.pisteet += m.TarvikeOstettu[laite] ? 1 : 0;
    for (const Laitos& l : k.laitokset)
        laatu.pisteet += m.RakennusKoko[LaitosKohta(l.laji)] >= l.taso ? 1 : 0;
    if (k.hygienia)
        laatu.pisteet += (m.Hygienia > 70 ? 1 : 0) + (m.Hygienia > 90 ? 1 : 0);
    return laatu;
}

Tuotevalinta Tuotetiedot(const Muuttujat& m, Tuote tuote)
{
    Tuotevalinta v;
    v.tuote = tuote;
    v.hinta = m.Perushinta[tuote];
    v.kurssi = m.TuoteKurssi[tuote];
    const Laatu laatu = TuotteenLaatu(m, tuote);
    v.laatu = std::to_string(laatu.pisteet) + "/" + std::to_string(laatu.enintään);
    v.kysyntä = m.TuoteKysyntä[tuote];
    if (tuote == Rehu) {
        const double tila = static_cast<double>(m.SiilonKoko) - m.TuoteVarasto[Rehu];
        // Fodder's purchase unit price carries no season term, and `vAika` stays unset.
        v.yhinta = static_cast<Long>(v.hinta) + v.kurssi;
        // For fodder, the count is the silo's rounded free room, not the stock.
        v.kpl = Pyöristetty(tila);
        // The cost to fill: unit price 4 and room 250 give 1000. A silo at or above its size, or a
        // negative unit price, shows 0.
        v.yhthinta = std::max(Pyöristetty(static_cast<double>(v.yhinta) * tila), 0.0f);
    } else {
        v.vAika = static_cast<Integer>(Kausilisä(tuote, m.Vuodenaika));
        // Sale unit price: base plus rate plus season bonus. Base 10, rate −3 and bonus 2 give 9.
        v.yhinta = static_cast<Long>(v.hinta) + v.kurssi + v.vAika;
        v.kpl = m.TuoteVarasto[tuote];
        // The stock's total value, never shown below 0.
        v.yhthinta = std::max(SingleArvo(static_cast<double>(v.yhinta) * v.kpl), 0.0f);
    }
    if (tuote == Lannoite) {
        v.lisäasetus = LannoitusAsetus;
        v.lisäasetusPäällä = m.Lannoitus;
    } else if (tuote == Lauta && m.Työläiset[Ammatti::Kirvesmies] >= 1) {
        v.lisäasetus = LautaAsetus;
        v.lisäasetusPäällä = m.KäytäLautoja;
    }
    return v;
}

Tuotevalinta ValitseTuote(Peli& peli, Tuote tuote)
{
    peli.ui.Ääni("siirto");
    Tuotevalinta v = Tuotetiedot(peli.m, tuote);
    PäivitäRahakyltti(peli);
    return v;
}

void AsetaLisäasetus(Muuttujat& m, std::string_view otsikko, bool päällä)
{
    // Matched by title. Any other title changes nothing.
    if (otsikko == LannoitusAsetus)
        m.Lannoitus = päällä;
    else if (otsikko == LautaAsetus)
        m.KäytäLautoja = päällä;
}

std::string Kausiteksti(int lisä)
{
    // Positive values get a plus sign: 3 gives "+3", while 0 and −2 print as they are.
    return lisä > 0 ? "+" + std::to_string(lisä) : std::to_string(lisä);
}

std::string Lukuteksti(double luku)
{
    return Teksti(static_cast<Single>(luku));
}

void NollaaVajeet(Muuttujat& m)
{
    // Only negative stocks are touched, and they are set to 0.
    for (Single& varasto : m.TuoteVarasto)
        if (varasto < 0)
            varasto = 0;
}

std::string Varastoteksti(const Muuttujat& m, Tuote tuote)
{
    const Single varasto = m.TuoteVarasto[tuote];
    // Fodder is shown rounded, and other products as stored.
    return Teksti(tuote == Rehu ? Pyöristetty(varasto) : varasto);
}

} // namespace torpi
