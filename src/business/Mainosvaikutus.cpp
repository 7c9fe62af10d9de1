/*
 * Applies a day's effect of advertising and owned equipment to the holding's awareness, reputation
 * and product demand. `Mainosvaikutus` decays awareness, spends one day of each running campaign
 * and lets it raise awareness and reputation, then caps awareness by the star level.
 * `LaitteidenKysyntä` adds demand for every owned piece of processing equipment, and
 * `MaineenHiipuminen` fades reputation and writes both values into the hidden labels.
 */
#include "business/Mainosvaikutus.h"

#include <optional>

#include "core/Luvut.h"
#include "core/Satunnainen.h"
#include "gamestate/Peli.h"
#include "gamestate/Tulot.h"

namespace torpi {

namespace {

struct Mainos {
    std::optional<int> kynnys; // base of the threshold Rnd × 10 + base; television has none
    double tunnettuus;
    double karisma;
};
// Indexed by medium 0 to 3, in the same order as the days in `m.MainosPäivät`.
constexpr Taulu<Mainos, 0, 3> Mainokset{{{
    {20, 0.7, 0.1},           // poster
    {40, 1.5, 0.2},           // newspaper
    {80, 3, 0.3},             // radio
    {std::nullopt, 7, 0.4},   // television
}}};

struct Laitekysyntä {
    Tarvikelaji laite;
    Tuote tuote;
    double osuus; // of the product's stock; 0 adds a fixed 0.01
};
// A device may appear on several rows; the industrial oven raises both bread and pastry.
constexpr Laitekysyntä Laitekysynnät[] = {
    {Tarvikelaji::Kerimäkone, Tuote::Villa, 0.01},
    {Tarvikelaji::Kutomakone, Tuote::Villa, 0.01},
    {Tarvikelaji::Teollisuusrukki, Tuote::Villa, 0.01},
    {Tarvikelaji::Separointikone, Tuote::Maito, 0.01},
    {Tarvikelaji::Pastörointikammio, Tuote::Maito, 0.01},
    {Tarvikelaji::Kirnu, Tuote::Maito, 0.01},
    {Tarvikelaji::Lantasäiliö, Tuote::Lannoite, 0.01},
    {Tarvikelaji::Teollisuusuuni, Tuote::Leipä, 0.01},
    {Tarvikelaji::Teollisuusuuni, Tuote::Leivos, 0.01},
    {Tarvikelaji::Kylmiö, Tuote::Makkara, 0.01},
    {Tarvikelaji::Käymissäiliö, Tuote::Viini, 0.01},
    {Tarvikelaji::Turkiskuivaamo, Tuote::Vilja, 0.01},
    {Tarvikelaji::Kaavintakone, Tuote::Turkki, 0},
};

} // namespace

void Mainosvaikutus(Peli& peli)
{
    Muuttujat& m = peli.m;
    // With no stars the test holds for any non-negative awareness, so it decays every day.
    if (m.Tunnettuus >= 3 * m.Tähdet)
        m.Tunnettuus = SingleArvo(m.Tunnettuus - 0.5);

    for (int i = Mainokset.alku; i <= Mainokset.loppu; ++i) {
        if (m.MainosPäivät[i] <= 0)
            continue;
        m.MainosPäivät[i] = IntegerArvo(m.MainosPäivät[i] - 1);
        const Mainos& mainos = Mainokset[i];
        // The threshold must lie above awareness; a Single like the game keeps it.
        if (!mainos.kynnys || SingleArvo(peli.rnd.Rnd() * 10 + *mainos.kynnys) > m.Tunnettuus)
            m.Tunnettuus = SingleArvo(m.Tunnettuus + mainos.tunnettuus);
        MuutaRajoissa(m.Karisma, mainos.karisma, välit::Karisma);
    }

    // Example: 2 stars cap awareness at 105.
    const double katto = 35.0 * (m.Tähdet + 1);
    if (m.Tunnettuus > katto)
        m.Tunnettuus = SingleArvo(katto);
}

void LaitteidenKysyntä(Peli& peli)
{
    Muuttujat& m = peli.m;
    // Only the floor hen-house counts a tenth, and rounds.
    if (m.TarvikeOstettu[Tarvikelaji::Lattiakanala]) {
        Single& munat = m.TuoteKysyntä[Tuote::Kananmuna];
        // Example: demand 3.2 with 50 eggs in stock becomes 3.2 + 5 = 8.2, rounded to 8.
        munat = SingleArvo(PyöristäTasan(munat + m.TuoteVarasto[Tuote::Kananmuna] * 0.1));
    }
    for (const Laitekysyntä& rivi : Laitekysynnät) {
        if (!m.TarvikeOstettu[rivi.laite])
            continue;
        Single& kysyntä = m.TuoteKysyntä[rivi.tuote];
        // Example: 500 wool in stock and all three wool machines owned add 5 each, 15 in all.
        const double lisä = rivi.osuus > 0 ? m.TuoteVarasto[rivi.tuote] * rivi.osuus : 0.01;
        kysyntä = SingleArvo(kysyntä + lisä);
    }
}

void MaineenHiipuminen(Peli& peli)
{
    Muuttujat& m = peli.m;
    // Applied once per call, so the fading compounds day by day.
    m.Karisma = SingleArvo(m.Karisma * 0.98);
    peli.pää.Label7 = "Tun:" + Teksti(Pyöristä(m.Tunnettuus, 2));
    peli.pää.Label8 = "Kar:" + Teksti(Pyöristä(m.Karisma, 2));
}

void KarismaLabelinNapsautus(Peli& peli)
{
    MuutaRajoissa(peli.m.Karisma, 20, välit::Karisma);
}

} // namespace torpi
