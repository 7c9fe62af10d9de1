/*
 * Runs the animals' month end. For each species whose month it is, juveniles join the adults, one
 * of them possibly as a male, and newborns then become juveniles. The holding's adult total is
 * added to the animal curve afterwards.
 */
#include "livestock/Vanhentuminen.h"

#include "core/Luvut.h"
#include "core/Satunnainen.h"
#include "gamestate/Peli.h"
#include "livestock/Elainlajit.h"
#include "status/Kayratiedot.h"

namespace torpi {

namespace {

using enum Eläinlaji;

// The months whose end lets a species grow up.
bool Ikääntyy(Eläinlaji laji, int kuukausi)
{
    switch (laji) {
    // Poultry age at every odd month. Sheep, pigs and foxes age at months 1, 4, 7 and 10. Cattle
    // and horses age only at month 1.
    case Siipikarja: return kuukausi % 2 == 1;
    case Lammas:
    case Sika:
    case Kettu: return kuukausi % 3 == 1;
    case Nauta:
    case Hevonen: return kuukausi == 1;
    }
    // Reached only by a species value that none of the cases names.
    return false;
}

constexpr Eläinlaji Järjestys[] = {Siipikarja, Lammas, Sika, Kettu, Nauta, Hevonen};

} // namespace

void Vanhentuminen(Peli& peli)
{
    Muuttujat& m = peli.m;
    for (Eläinlaji laji : Järjestys) {
        if (!Ikääntyy(laji, m.Kuukausi))
            continue;
        auto& luokat = m.EläinMäärät[laji];
        Long& nuoret = luokat[Eläinluokka::Nuori];
        // Juveniles move up before newborns do, so a newborn needs two qualifying month ends to
        // become an adult.
        if (nuoret > 0) {
            // At most one male a species, and never from a lone juvenile.
            if (nuoret > 1 && Arvo1(peli.rnd, 4) == 1) {
                luokat[Eläinluokka::Uros] = LongArvo(static_cast<double>(luokat[Eläinluokka::Uros]) + 1);
                nuoret -= 1;
            }
            luokat[Eläinluokka::Naaras] = LongArvo(static_cast<double>(luokat[Eläinluokka::Naaras]) + nuoret);
            nuoret = 0;
        }
        Long& vastasyntyneet = luokat[Eläinluokka::Vastasyntynyt];
        if (vastasyntyneet > 0) {
            // Here `nuoret` is already 0 in every case, so this assignment overwrites no
            // juveniles.
            nuoret = vastasyntyneet;
            vastasyntyneet = 0;
        }
    }
    // Runs once per call, after every species, even in a month in which none of them aged.
    KäyräänLisää(peli.ik.Käyrät.Eläimiä, Teksti(AikuisiaYhteensä(m)));
}

} // namespace torpi
