/*
 * Computes a horse stable's daily riding lessons and logs them. Each stable master draws two
 * lesson lengths from a base set by season, weather, the price bar step and pasture crowding, and
 * the mare count decides which draws are kept. The day's total goes into the log line,
 * `RatsastusTulot` and the turnover. On a weekend the overtime pay is booked too.
 */
#include "livestock/Ratsastustunnit.h"

#include "core/Luvut.h"
#include "core/Satunnainen.h"
#include "gamestate/Kalenteri.h"
#include "gamestate/Peli.h"
#include "gamestate/Tulot.h"
#include "gamestate/Tyovuoro.h"

namespace torpi {

namespace {

constexpr Ammatti Tallimestari = Ammatti::Tallimestari;

double Perustunnit(const Muuttujat& m)
{
    // Summer allows two base hours, spring and autumn one, and any other season none.
    if (m.Vuodenaika == vuodenaika::Kesä)
        return 2;
    if (m.Vuodenaika == vuodenaika::Kevät || m.Vuodenaika == vuodenaika::Syksy)
        return 1;
    return 0;
}

// Clear skies bring riders, rain keeps them away (sky 1 clear … 6 rain).
double Säätunnit(Integer pilvisyys)
{
    switch (pilvisyys) {
    case 1:
        return 2;
    case 2:
        return 1;
    case 5:
        return -1;
    case 6:
        return -2;
    default:
        return 0;
    }
}

// A crowded pasture costs up to two hours a lesson.
double Laidunkuorma(const Muuttujat& m)
{
    const double hevosia = static_cast<double>(m.EläinMäärät[Eläinlaji::Hevonen][Eläinluokka::Naaras]) +
                           m.EläinMäärät[Eläinlaji::Hevonen][Eläinluokka::Uros];
    const double laidun = m.LaidunmaaHa * 4.0;
    // Horses per quarter hectare, as a percentage. With no pasture each horse counts as 100 %, so
    // a single horse costs the full 2 hours. Example: 3 horses on 1 ha gives 3 / 4 × 100 = 75,
    // which costs 1.5 hours.
    double p = laidun > 0 ? hevosia / laidun * 100 : hevosia * 100;
    if (p > 100)
        p = 100;
    else if (p < 0)
        p = 0;
    return p * 0.02;
}

} // namespace

std::string RatsastusRivi(int päivä, int kuukausi, Long tunnit, Long summa, bool ylityö)
{
    // Built in place: a stable's day writes one.
    std::string rivi;
    // Reserved up front, because the line is built by appends.
    rivi.reserve(48);
    rivi += std::to_string(päivä);
    rivi += '.';
    rivi += std::to_string(kuukausi);
    rivi += " - ";
    rivi += std::to_string(tunnit);
    rivi += ylityö ? " tuntia (ylityö).Summa:" : " tuntia. Summa:";
    rivi += std::to_string(summa);
    return rivi;
}

std::string RatsastusVapaa(int päivä, int kuukausi)
{
    return std::to_string(päivä) + "." + std::to_string(kuukausi) + " - Viikonloppu. Ei tuottoa";
}

void Ratsastustunnit(Peli& peli)
{
    Muuttujat& m = peli.m;
    const Long tammoja = m.EläinMäärät[Eläinlaji::Hevonen][Eläinluokka::Naaras];
    const Long mestareita = m.Työläiset[Tallimestari];
    // Nothing happens, and no log line is written, without a stable, a mare and a master.
    if (m.RakennusKoko[LaitosKohta(Rakennuslaji::Hevostalli)] <= 0 || tammoja <= 0 || mestareita <= 0)
        return;
    auto& loki = peli.ik.Hevostalli.Ratsastus;
    // A day off (as Töissä decides) writes the weekend line and earns nothing.
    if (!Töissä(m, Tallimestari)) {
        loki.push_back(RatsastusVapaa(m.Päivä, m.Kuukausi));
        return;
    }
    const bool ylityö = m.YlityöPäällä[Tallimestari];
    // Each price bar step takes an hour off, so the top step of 4 costs 4 hours.
    const double perus = Perustunnit(m) + Säätunnit(m.Pilvisyys) - peli.ik.Hevostalli.rulla - Laidunkuorma(m);
    const double vaihtelu = m.Työmotivaatio[Tallimestari] + 4.0;
    const auto tunti = [&] {
        double a = PyöristäTasan(vaihtelu * peli.rnd.Rnd() + perus);
        if (a < 0)
            a = 0;
        // Each lesson is capped at 4 hours, or at 6 when overtime is on.
        if (a > 4)
            a = !ylityö ? 4 : a > 6 ? 6 : a;
        return static_cast<Long>(a);
    };

    // Each master gives up to two lessons, and takes one mare out of the count.
    Long vapaita = tammoja;
    Long tunnit = 0;
    for (Long i = 0; i < mestareita; ++i) {
        // Both draws are made even when they are not counted, so the random sequence does not
        // depend on the mare count.
        const Long ensimmäinen = tunti();
        if (vapaita >= 1)
            tunnit = LongArvo(static_cast<double>(tunnit) + ensimmäinen);
        const Long toinen = tunti();
        --vapaita;
        if (vapaita >= 1)
            tunnit = LongArvo(static_cast<double>(tunnit) + toinen);
    }
    // Hours and income are counted wide: a big stable must not lose its day to an overflow.
    const Long summa = LongArvo(static_cast<double>(tunnit) * m.RatsastusTuntihinta);
    // The "(ylityö)" mark follows the weekend flag, not the overtime switch.
    loki.push_back(RatsastusRivi(m.Päivä, m.Kuukausi, tunnit, summa, m.Viikonloppu));
    MuutaRajoissa(m.RatsastusTulot, static_cast<double>(summa), välit::RatsastusTulot);
    Liikevaihtoon(m, static_cast<double>(summa));
    // On a weekend the master's wage / 15 is added as overtime.
    if (m.Viikonloppu)
        LisääYlityö(m, Int(m.Palkka[Tallimestari] / 15.0));
}

} // namespace torpi
