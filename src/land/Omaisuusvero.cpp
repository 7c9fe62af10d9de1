/*
 * Sums the monthly property tax from squared quantities times weights: land areas, building
 * capacities, plant levels, adult animal counts by species and sex, and the number of owned
 * equipment items. The running total is converted to Long at several stages, so each stage's
 * rounding carries into the next. The 50 threshold is left to the caller.
 */
#include "land/Omaisuusvero.h"

#include <algorithm>

#include "core/Luvut.h"
#include "gamestate/Peli.h"

namespace torpi {

namespace {

struct Laitosvero {
    Rakennuslaji laitos;
    Integer paino; // per level squared
};
// Each plant adds its level squared times the weight, e.g. a level-3 Pakkaamo adds 9 × 98 = 882.
constexpr Laitosvero Laitosverot[] = {
    {Rakennuslaji::Saha, 50},         {Rakennuslaji::Kasvihuone, 18}, {Rakennuslaji::Meijeri, 50},
    {Rakennuslaji::Mylly, 32},        {Rakennuslaji::Ompelimo, 50},   {Rakennuslaji::Leipomo, 50},
    {Rakennuslaji::Teurastamo, 50},   {Rakennuslaji::Rehuntuotanto, 32}, {Rakennuslaji::Hevostalli, 50},
    {Rakennuslaji::Marjatarha, 9},    {Rakennuslaji::Viinitehdas, 50}, {Rakennuslaji::Mehiläistarha, 32},
    {Rakennuslaji::Pakkaamo, 98},
};

struct Eläinvero {
    Eläinlaji laji;
    Eläinluokka luokka;
    double paino; // per head squared
};
// E.g. 100 cows (Nauta, Naaras) add 100² × 0.055 = 550.
constexpr Eläinvero Eläinverot[] = {
    {Eläinlaji::Nauta, Eläinluokka::Naaras, 0.055},      {Eläinlaji::Nauta, Eläinluokka::Uros, 0.052},
    {Eläinlaji::Hevonen, Eläinluokka::Naaras, 0.053},    {Eläinlaji::Hevonen, Eläinluokka::Uros, 0.05},
    {Eläinlaji::Sika, Eläinluokka::Naaras, 0.046},       {Eläinlaji::Sika, Eläinluokka::Uros, 0.045},
    {Eläinlaji::Lammas, Eläinluokka::Naaras, 0.047},     {Eläinlaji::Lammas, Eläinluokka::Uros, 0.045},
    {Eläinlaji::Kettu, Eläinluokka::Naaras, 0.044},      {Eläinlaji::Kettu, Eläinluokka::Uros, 0.043},
    {Eläinlaji::Siipikarja, Eläinluokka::Naaras, 0.038}, {Eläinlaji::Siipikarja, Eläinluokka::Uros, 0.036},
};

double Neliö(double x) { return x * x; }

} // namespace

Long Omaisuusvero(const Muuttujat& m)
{
    // Only the field term is rounded on its own before the other land terms join it.
    const double pelto = PyöristäTasan(Neliö(m.PeltoHa) * 0.1);
    const Long maa = LongArvo(pelto + Neliö(m.MetsäHa) * 0.01 + Neliö(m.JoutomaaHa) * 0.005 +
                              Neliö(m.LaidunmaaHa) * 0.01);
    // Capacities weigh 0.00001 per unit squared, so a capacity of 1000 adds 10.
    Long vero = LongArvo(Neliö(m.NavetanKoko) * 0.00001 + maa + Neliö(m.SiilonKoko) * 0.00001 +
                         Neliö(m.VarastonKoko) * 0.00001);
    for (const Laitosvero& l : Laitosverot) {
        const Byte taso = LaitoksenTaso(m, l.laitos);
        // Each plant's term is converted to Integer on its own before it is added to the total.
        vero = LongArvo(static_cast<double>(vero) + IntegerArvo(static_cast<double>(taso) * taso * l.paino));
    }
    // Squared in 64 bits: a herd past 46340 head is a large herd, not an error.
    double eläimineen = vero;
    for (const Eläinvero& e : Eläinverot) {
        const long long määrä = m.EläinMäärät[e.laji][e.luokka];
        eläimineen += static_cast<double>(määrä * määrä) * e.paino;
    }
    vero = LongArvo(eläimineen);
    // Counts the owned items; n items add n², e.g. 3 items add 9.
    const auto tarvikkeita = static_cast<Long>(std::ranges::count(m.TarvikeOstettu, true));
    return LongArvo(static_cast<double>(vero) + tarvikkeita * tarvikkeita);
}

} // namespace torpi
