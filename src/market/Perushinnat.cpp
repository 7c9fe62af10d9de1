/*
 * Derives the base prices from fixed linear formulas of the difficulty, then adds the bonuses of
 * owned equipment. Each assignment runs inside Lause, so a conversion fault is shown to the player
 * with its place recorded, and the next assignment still runs. The crop factors are copied
 * straight from a table.
 */
#include "market/Perushinnat.h"

#include <string>

#include "core/Luvut.h"
#include "core/Virhe.h"
#include "gamestate/Peli.h"

namespace torpi {

namespace {

// price = perus + kerroin × difficulty
struct Kaava {
    int perus;
    int kerroin;
};

// Indexed by product. The first row at difficulty 2 gives 5 + (−1 × 2) = 3.
constexpr TuoteTaulu<Kaava> TuoteKaavat = Tuotteittain<Kaava>({
    {5, -1}, {16, -2}, {5, -1}, {4, -1}, {1500, -10}, {3, 1}, {125, -4}, {135, -4}, {14, -2}, {53, -3},
    {12, -2}, {5, -1}, {3, -1}, {34, -3}, {60, -3}, {25, -2}, {40, -3}, {10, -2}, {30, -3}, {23, -3},
});

// Four land kinds, indexes 0 to 3. The first at difficulty 1 costs 10000 + 2000 = 12000 a hectare.
constexpr Taulu<Kaava, 0, 3> MaaKaavat{{{{10000, 2000}, {10000, 2000}, {5000, 1000}, {8000, 1500}}}};

// Only indexes 1 to 3 are written to `KasviHinta`.
constexpr Taulu<Single, 1, 3> KasviKertoimet{{0.5f, 0.2f, 0.35f}};

// One device's raise to one product's base price.
struct Lisä {
    Tarvikelaji tarvike;
    Tuote tuote;
    int määrä;
};

// In this order; a device that raises two products has a row for each.
constexpr Lisä Lisät[] = {
    {Tarvikelaji::Kutomakone, Tuote::Vaate, 1},       {Tarvikelaji::Teollisuusrukki, Tuote::Villa, 1},
    {Tarvikelaji::Separointikone, Tuote::Maito, 1},   {Tarvikelaji::Pastörointikammio, Tuote::Maito, 1},
    {Tarvikelaji::Kirnu, Tuote::Juusto, 1},           {Tarvikelaji::Kirnu, Tuote::Maito, 1},
    {Tarvikelaji::Lantasäiliö, Tuote::Lannoite, 1},   {Tarvikelaji::Teollisuusuuni, Tuote::Leipä, 1},
    {Tarvikelaji::Teollisuusuuni, Tuote::Leivos, 1},  {Tarvikelaji::Kylmiö, Tuote::Makkara, 2},
    {Tarvikelaji::Kylmiö, Tuote::Liha, 1},            {Tarvikelaji::Käymissäiliö, Tuote::Viini, 2},
    {Tarvikelaji::Turkiskuivaamo, Tuote::Turkki, 100}, {Tarvikelaji::Kaavintakone, Tuote::Turkki, 50},
};

std::string Viesti(const Virhe& v)
{
    std::string t = "Torpi suoritti vikatilan perus hintojen määrittelyssä.\n";
    // Overflow gets its own text. Any other fault shows its number and description.
    if (v.Numero() == virhe::Ylivuoto) {
        t += "Jokin arvo hinnoissa ylitti maksimi rajan.\n";
        t += "Jos tämä viesti ei tullut tilannetta ladattaessa, ilmoita asiasta pelin tekijälle.\n";
    } else {
        t += "Vian numero : " + std::to_string(v.Numero()) + ". Vika selite : " + v.what() + "\n";
        t += "Torpi yrittää jatkaa peliä normaalisti, mutta vika saattaa aiheuttaa tilanteessasi häiriöitä.\n";
        t += "Ilmoita tästä viasta pelin tekijälle.";
    }
    return t;
}

// One statement of the routine: a failure is told and the next statement follows.
template <typename F>
void Lause(Peli& peli, F&& lause)
{
    try {
        lause();
    } catch (const Virhe& v) {
        // The fault's place is stored before the box is shown.
        peli.m.VianPaikka = "Sub:eissa Perushintoja määritellessä.";
        peli.ui.Ilmoitus(Viesti(v), "Torpi");
    }
}

} // namespace

void MääritäPerushinnat(Peli& peli)
{
    Muuttujat& m = peli.m;
    const int d = m.Vaikeustaso;
    // 16-bit arithmetic: a result past an Integer is the overflow, also for the land prices
    // that are stored as Longs.
    for (int t = 0; t < Tuotteita; ++t)
        Lause(peli, [&] { m.Perushinta[t] = IntegerArvo(TuoteKaavat[t].perus + TuoteKaavat[t].kerroin * d); });
    for (int k = 0; k < 4; ++k)
        Lause(peli, [&] { m.MaanPerushinta[k] = IntegerArvo(MaaKaavat[k].perus + MaaKaavat[k].kerroin * d); });
    for (int k = 1; k <= 3; ++k)
        m.KasviHinta[k] = KasviKertoimet[k];
    // Bonuses land on the prices just set above, so a repeated call does not stack them. Turkki
    // gets +150 when both of its devices are owned.
    for (const Lisä& lisä : Lisät) {
        if (m.TarvikeOstettu[lisä.tarvike])
            Lause(peli, [&] { m.Perushinta[lisä.tuote] = IntegerArvo(m.Perushinta[lisä.tuote] + lisä.määrä); });
    }
}

} // namespace torpi
