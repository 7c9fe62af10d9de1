// Staff and bookkeeping: without an accountant workers quit with claims and the books go wrong;
// with one, a poor holding may find money.
#include <array>
#include <string>
#include <string_view>

#include "core/Satunnainen.h"
#include "events/Sattuma.h"
#include "events/Tapaukset.h"
#include "gamestate/Peli.h"
#include "gamestate/Tulot.h"

namespace torpi {

namespace {

// A quitting worker's claim is Int(Rnd × 1000) + 500; a bookkeeping amount Int(Rnd × 2000) + 1.
// The text is alku, the amount, loppu.
struct Kirjaus {
    // The event number this entry answers; `Etsi` compares it with the drawn number.
    int numero;
    // True for a worker who quits: the entry then needs at least one worker of `ammatti`, removes
    // one and draws a claim; false entries never read `ammatti`.
    bool lähtijä;
    Ammatti ammatti;
    // Sign of the money change: -1 makes the player pay the amount, 1 pays it to the player.
    int merkki;
    std::string_view otsikko;
    std::string_view alku;
    std::string_view loppu;
};

// Read only when the holding has no accountant; numbers 34 and 35 have no entry here, so without
// an accountant they bring nothing.
constexpr std::array<Kirjaus, 7> IlmanKirjanpitäjää{{
    {29, true, Ammatti::Leipuri, -1, "Leipurisi otti lopputilin. Hanki kirjanpitäjä hoitamaan asioitasi",
     "Leipurisi ei ollut tyytyväinen työpaikkaansa ja otti lopputilin. Jouduit maksamaan hänelle korvauksia :", ""},
    {30, true, Ammatti::Metsuri, -1, "Metsurisi otti lopputilin. Hanki kirjanpitäjä hoitamaan asioitasi",
     "Metsurisi otti lopputilin työpaikastaan ja jätti lakimiehellesi korvausvaatimuksen :", ""},
    {31, true, Ammatti::Siivooja, -1, "Siivoojasi otti lopputilin. Hanki kirjanpitäjä hoitamaan asioitasi",
     "Siivoojasi jätti lakimiehellesi ", " korvaukset ja otti lopputilin työpaikastasi"},
    {32, true, Ammatti::Ompelija, -1, "Ompelijasi otti lopputilin. Hanki kirjanpitäjä hoitamaan asioitasi",
     "Ompelijasi oli tyytymätön työpaikkaansa ja jätti lakimiehellesi ", " korvaukset"},
    {33, true, Ammatti::Teurastaja, -1, "Teurastajasi otti lopputilin. Hanki kirjanpitäjä hoitamaan asioitasi",
     "Teurastajaasi alkoi tympiä työpaikkasi ja hän otti lopputilin. Lakimiehellesi jäi kuitenkin "
     "korvausvaatimus :",
     ""},
    {36, false, Ammatti::Kirjanpitäjä, -1, "Laskuvirhe, menetit rahaa", "Olit myynyt tavaraa tukkuun ylihinnalla. ",
     " lasku seurasi perässäsi. Kannattaisi hommata kirjanpitäjä."},
    {37, false, Ammatti::Kirjanpitäjä, -1, "Laskuvirhe, menetit rahaa",
     "Laskit veroprosenttisi viime vuonna ihan päin mäntyä ja jouduit maksamaan ",
     " mätkyjä. Kannattaisi palkata kirjanpitäjä."},
}};

// Read only with an accountant and cash below 20000; with an accountant the numbers 29 to 33, 36
// and 37 bring nothing.
constexpr std::array<Kirjaus, 2> Kirjanpitäjälle{{
    {34, false, Ammatti::Kirjanpitäjä, 1, "Laskuvirhe, sait korvauksia",
     "Kirjanpitäjäsi huomasi laskuvirheen tukkuun myydyissä tuotteissa. Sait korvauksia :", ""},
    {35, false, Ammatti::Kirjanpitäjä, 1, "Laskuvirhe, sait korvauksia",
     "Olit maksanut liikaa veroja viime vuonna. Kirjanpitäjäsi korjasi virheen ja sait ", " veronpalautuksissa."},
}};

// Linear search returning the first entry whose number matches, or nullptr when none does, which
// the caller treats as no event.
template <std::size_t N>
const Kirjaus* Etsi(const std::array<Kirjaus, N>& kirjaukset, int numero)
{
    for (const Kirjaus& k : kirjaukset)
        if (k.numero == numero)
            return &k;
    return nullptr;
}

} // namespace

void Kirjanpito(Sattuma& s)
{
    Peli& peli = s.peli;
    Muuttujat& m = peli.m;
    const Kirjaus* k = nullptr;
    if (m.Työläiset[Ammatti::Kirjanpitäjä] <= 0)
        k = Etsi(IlmanKirjanpitäjää, s.numero);
    else if (m.Raha < 20000)
        k = Etsi(Kirjanpitäjälle, s.numero);
    // The checks come before any draw, so a day that brings nothing spends no random numbers.
    if (!k || (k->lähtijä && m.Työläiset[k->ammatti] < 1))
        return;

    peli.ui.ListaLisää(std::string(k->otsikko));
    if (k->lähtijä)
        m.Työläiset[k->ammatti] -= 1;
    // A quitting worker costs 500 to 1499, a bookkeeping error 1 to 2000.
    const int määrä = k->lähtijä ? Arvo(peli.rnd, 1000) + 500 : Arvo1(peli.rnd, 2000);
    // For example an entry with sign -1 and an amount of 700 takes 700 from the cash; entry 34
    // with the same amount adds 700.
    MuutaRahaa(m, k->merkki * static_cast<double>(määrä));
    // The amount sits between `alku` and `loppu`, so an entry with an empty `loppu` ends on the
    // number.
    NäytäSattuma(peli, "lakimies.jpg", std::string(k->alku) + std::to_string(määrä) + std::string(k->loppu));
}

} // namespace torpi
