/*
 * Runs the day's event phase: motivations are recomputed and a wage claim may open negotiations,
 * then on one day in 29 a number from 1 to 60 is drawn and its case looked up by range. A number
 * outside every range passes without an event.
 */
#include "events/Sattumat.h"

#include "core/Luvut.h"
#include "core/Satunnainen.h"
#include "events/Sattuma.h"
#include "events/Tapaukset.h"
#include "gamestate/Peli.h"
#include "livestock/Elainlajit.h"
#include "workforce/Palkkaneuvottelut.h"
#include "workforce/Palkkasumma.h"

namespace torpi {

namespace {

// The event numbers and the case of each; 21, 22 and 58 to 60 have none.
struct Tapausväli {
    // Inclusive bounds of the numbers that go to `tapaus`.
    int alku;
    int loppu;
    void (*tapaus)(Sattuma&);
};
constexpr Tapausväli Tapausvälit[] = {
    {1, 8, Pilaantuminen},      {9, 18, Lahja},           {19, 19, Varkaus},      {20, 20, Tulipalo},
    {23, 23, Aktivistit},       {24, 28, Oikeusjuttu},    {29, 37, Kirjanpito},   {38, 42, Tauti},
    {43, 43, Hygieniakäynti},   {44, 50, Tapaturma},      {51, 51, Suojeluraha},  {52, 52, Metsästäjä},
    {53, 53, Myrsky},           {54, 54, Rikkoutuminen},  {55, 55, Karkaaminen},  {56, 56, Mainostarjous},
    {57, 57, Julkisuus},
};

// Whether the workers are discontented enough to ask for more: the first fourteen kinds'
// motivation and a draw of 0 to 14, below 3.
bool Palkkavaatimus(Peli& peli)
{
    // Motivation of the kinds from `Nahkuri` to `Siementäjä`, plus a draw of 0 to 14; a total
    // below 3 brings a wage claim.
    int summa = 0;
    for (int k = static_cast<int>(Ammatti::Nahkuri); k <= static_cast<int>(Ammatti::Siementäjä); ++k)
        summa += peli.m.Työmotivaatio[k];
    summa += Arvo(peli.rnd, 15);
    return IntegerArvo(summa) < 3;
}

} // namespace

// First range holding the number wins; nullptr when none does.
SattumanTapaus TapausNumerolle(int numero)
{
    for (const Tapausväli& v : Tapausvälit)
        if (numero >= v.alku && numero <= v.loppu)
            return v.tapaus;
    return nullptr;
}

void SuoritaSattuma(Sattuma& s)
{
    // Stops when a case leaves the number as it was; a case that changes it has the new number's
    // case run next, and a number with no case ends the loop.
    for (;;) {
        const int numero = s.numero;
        if (const SattumanTapaus tapaus = TapausNumerolle(numero))
            tapaus(s);
        if (s.numero == numero)
            return;
    }
}

void Sattumat(Peli& peli)
{
    LaskeMotivaatiot(peli);
    if (Palkkavaatimus(peli)) {
        LaskePalkkasumma(peli);
        Palkkaneuvottelut(peli);
    }
    // Draws 1 to 29; only a 1 brings an event.
    if (Arvo1(peli.rnd, 29) != 1)
        return;

    Sattuma s{peli};
    // Free places are taken before any case runs, so cases that add animals all see the same
    // count; an overfull cowshed gives a negative value.
    s.vapaatPaikat = LongArvo(peli.m.NavetanKoko - static_cast<double>(EläimiäYhteensä(peli.m)));
    s.numero = Arvo1(peli.rnd, 60);
    SuoritaSattuma(s);
}

} // namespace torpi
