/*
 * Runs the wage talks for the thirteen kinds in `Neuvottelijat`, in that table's order. For each
 * kind, `Palkkaneuvottelut` takes its draws and decides whether the kind demands a raise. When it
 * does, `Neuvottele` carries the talk through the message box. The talk ends when the player
 * agrees, when the worker quits, or when the raise has been halved to nothing. An agreement raises
 * `Palkka` and sets `PalkkaSovittu`; a quit removes one worker, charges a lawyer's bill and stops
 * the whole call.
 */
#include "gamestate/Tulot.h"
#include "workforce/Palkkaneuvottelut.h"

#include "core/Luvut.h"
#include "core/Satunnainen.h"
#include "gamestate/Peli.h"

namespace torpi {

namespace {

// One kind's row: the event text that opens its talk, and the agreement text that the new wage is
// appended to.
struct Neuvottelija {
    Ammatti ammatti;
    const char* avaus;
    const char* sopimus;
};

// Only the stable master's row uses `SopimusA`; the other twelve rows use `SopimusB`.
constexpr const char* SopimusA = "Sopimuksessa päästiin yhteisymmärrykseen. Uusi palkka on ";
constexpr const char* SopimusB = "Sopimuksessa päästiin heti yhteisymmärrykseen. Uusi palkka on ";

// In the order the kinds are examined.
constexpr Neuvottelija Neuvottelijat[] = {
    {Ammatti::Tallimestari, "Tallimestarisi on tyytymätön palkkaan ja haluaa palkankorotuksen. Palkkaneuvottelut ovat käynnissä.", SopimusA},
    {Ammatti::Metsuri, "Metsurisi on tyytymätön palkkaan ja haluaa palkankorotuksen. Palkkaneuvottelut ovat käynnissä.", SopimusB},
    {Ammatti::Puutarhuri, "Puutarhurisi on tyytymätön palkkaan ja haluaa palkankorotuksen. Palkkaneuvottelut ovat käynnissä.", SopimusB},
    {Ammatti::Teurastaja, "Teurastajasi on tyytymätön palkkaan ja haluaa palkankorotuksen. Palkkaneuvottelut ovat käynnissä.", SopimusB},
    {Ammatti::Meijerityöntekijä, "Meijerityöntekijäsi on tyytymätön palkkaan ja haluaa palkankorotuksen. Palkkaneuvottelut ovat käynnissä.", SopimusB},
    {Ammatti::Ompelija, "Ompelijasi on tyytymätön palkkaan ja haluaa palkankorotuksen. Palkkaneuvottelut ovat käynnissä.", SopimusB},
    {Ammatti::Leipuri, "Leipurisi on tyytymätön palkkaan ja haluaa palkankorotuksen. Palkkaneuvottelut ovat käynnissä.", SopimusB},
    {Ammatti::Kirvesmies, "Kirvesmies on tyytymätön palkkaan ja haluaa palkankorotuksen. Palkkaneuvottelut ovat käynnissä.", SopimusB},
    {Ammatti::Mylläri, "Myllärisi on tyytymätön palkkaan ja haluaa palkankorotuksen. Palkkaneuvottelut ovat käynnissä.", SopimusB},
    {Ammatti::Siementäjä, "Siementäjäsi on tyytymätön palkkaan ja haluaa palkankorotuksen. Palkkaneuvottelut ovat käynnissä.", SopimusB},
    {Ammatti::Viinimestari, "Viinimestarisi on tyytymätön palkkaan ja haluaa palkankorotuksen. Palkkaneuvottelut ovat käynnissä.", SopimusB},
    {Ammatti::Mehiläishoitaja, "Mehiläishoitajasi on tyytymätön palkkaan ja haluaa palkankorotuksen. Palkkaneuvottelut ovat käynnissä.", SopimusB},
    {Ammatti::Siivooja, "siivoojasi on tyytymätön palkkaan ja haluaa palkankorotuksen. Palkkaneuvottelut ovat käynnissä.", SopimusB},
};

// Plain `std::to_string`, with no digit grouping, for the amounts in the messages.
std::string Luku(long long x)
{
    return std::to_string(x);
}

// The talk with one kind that demands. False when the worker quit, which ends the call.
bool Neuvottele(Peli& peli, const Neuvottelija& n, long long korotus)
{
    Muuttujat& m = peli.m;
    const std::string nimi(AmmattiNimi[n.ammatti]);
    peli.ui.Tapahtuma(LakimiesKuva, n.avaus, false);
    // `alku` stays at the wage before the talk, so each round asks for `alku` plus the current,
    // possibly halved, raise.
    const long long alku = m.Palkka[n.ammatti];
    for (;;) {
        // Only the answer "Kyllä" is an agreement; any other answer falls through to the draw
        // below.
        if (peli.ui.Viesti(Palkkavaatimus(nimi, alku + korotus), 1) == "Kyllä") {
            m.Palkka[n.ammatti] = IntegerArvo(static_cast<double>(m.Palkka[n.ammatti] + korotus));
            peli.ui.Tapahtuma(LakimiesKuva, n.sopimus + Luku(m.Palkka[n.ammatti]) + " / kk", false);
            peli.ui.ListaLisää(nimi + " sai palkankorotuksen");
            // This flag also disables the wage slider for the kind: `ValitseTyö` sets
            // `mittariKäytössä` false once it is set.
            m.PalkkaSovittu[n.ammatti] = true;
            return true;
        }
        // On a refusal, a draw of 1 from `Arvo1(rnd, 2)` makes the worker quit; any other draw
        // halves the raise and asks again.
        if (Arvo1(peli.rnd, 2) == 1) {
            // The bill is a draw bounded by twice the current wage, plus 1000; a wage of 3000
            // draws against 6000 and then adds 1000.
            const long long lasku = Arvo(peli.rnd, static_cast<int>(2 * m.Palkka[n.ammatti])) + 1000LL;
            m.Työläiset[n.ammatti] -= 1;
            peli.ui.Viesti("Sopimuksesi ei miellyttänyt. " + nimi + " otti lopputilin ja hänen lakimiehensä jätti " +
                               Luku(lasku) + " laskun sinulle!",
                           0);
            MuutaRahaa(m, -static_cast<double>(lasku));
            peli.ui.Tapahtuma(LakimiesKuva, nimi + " otti lopputilin ja " + Luku(lasku) + " korvausvaatimuksen", false);
            peli.ui.ListaLisää(nimi + " otti lopputilin");
            // Returning false makes `Palkkaneuvottelut` return at once, so the kinds later in the
            // table are neither examined nor drawn for in this call.
            return false;
        }
        peli.ui.Viesti(nimi + " miettii uutta palkkavaatimusta.", 0);
        // Integer halving: a raise of 350 goes 175, 87, 43, 21, 10, 5, 2, 1, 0, so every talk ends
        // after a bounded number of refusals.
        korotus /= 2;
        peli.ui.Tapahtuma(LakimiesKuva, "Neuvottelussa ei päästy vielä yhteisymmärrykseen", false);
        // Nothing left to ask for: the worker drops the demand rather than quit over nothing.
        if (korotus == 0)
            return true;
    }
}

} // namespace

// The leading newlines and the blank lines are part of the text the message box shows.
std::string Palkkavaatimus(const std::string& nimi, long long vaatimus)
{
    return "\nPalkkaneuvottelu :\n\n" + nimi + " on tyytymätön maksamaasi palkkaan ja haluaa uusia sopimuksensa.\n" +
           nimi + " ilmoitti palkkavaatimukseksi " + Luku(vaatimus) + " / kk.\n\nSuostutko uuteen sopimukseen?";
}

void Palkkaneuvottelut(Peli& peli)
{
    Muuttujat& m = peli.m;
    // The divisor for the draw `r`: difficulty level 3 gives 36 − 6 = 30.
    const int jakaja = 36 - 2 * m.Vaikeustaso;
    for (const Neuvottelija& n : Neuvottelijat) {
        // Three draws for every kind reached, whether it demands or not.
        const int r = Arvo1(peli.rnd, jakaja);
        // `PerusPalkka` is indexed by slot through `PerusPalkkaKohta`, while `Palkka` and
        // `Työläiset` are indexed by kind.
        const long long perus = m.PerusPalkka[PerusPalkkaKohta(n.ammatti)];
        const long long palkka = m.Palkka[n.ammatti];
        // `s` < 3 needs the draw to exceed the wage by about 97; with a base of 5000 and a wage of
        // 5000, the draw must reach 5098.
        const long long s = palkka - Arvo(peli.rnd, static_cast<int>(2 * perus)) + 100;
        const long long korotus = Arvo(peli.rnd, 500) + 100;
        // All four tests must hold: for example, a base of 5000 with a raise of 350 passes the
        // first test only while the wage is below 5350; a kind with no workers never demands.
        const bool vaatii = palkka < perus + korotus && s < 3 && r == 1 && m.Työläiset[n.ammatti] > 0;
        // A true result (agreement, or a dropped demand) moves on to the next kind.
        if (vaatii && !Neuvottele(peli, n, korotus))
            return;
    }
}

} // namespace torpi
