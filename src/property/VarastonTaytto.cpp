/*
 * Sums product stocks into the storehouse fill. Each product's stock times its weight is added in
 * the table's order, and the sum is converted once at the end. For example, Maito 10 and Kananmuna
 * 4 give 10 + 4 × 0.5 = 12.
 */
#include "property/VarastonTaytto.h"

#include "core/Luvut.h"
#include "gamestate/Muuttujat.h"

namespace torpi {

namespace {

struct Osuus {
    Tuote tuote;
    double paino;
};
// The order of summation is part of the result in single precision.
constexpr Osuus Osuudet[] = {
    {Tuote::Vaate, 1},    {Tuote::Maito, 1},   {Tuote::Villa, 1},     {Tuote::Kananmuna, 0.5},
    {Tuote::Lannoite, 1}, {Tuote::Puu, 1},     {Tuote::Juusto, 1},    {Tuote::Leipä, 1},
    {Tuote::Lauta, 1},    {Tuote::Vihannes, 1}, {Tuote::Liha, 1},     {Tuote::Makkara, 1},
    {Tuote::Leivos, 1},   {Tuote::Vilja, 0.5}, {Tuote::Marja, 1},     {Tuote::Viini, 1},
    {Tuote::Turkki, 1},   {Tuote::Hunaja, 1},
};

} // namespace

Single VarastonTäyttö(const Muuttujat& m)
{
    double täyttö = 0;
    for (const Osuus& o : Osuudet)
        täyttö += m.TuoteVarasto[o.tuote] * o.paino;
    return SingleArvo(täyttö);
}

} // namespace torpi
