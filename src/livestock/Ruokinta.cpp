#include "livestock/Ruokinta.h"

#include <string>

#include "core/Luvut.h"
#include "core/Satunnainen.h"
#include "gamestate/Kalenteri.h"
#include "gamestate/Peli.h"
#include "gamestate/Tulot.h"

namespace torpi {

namespace {

// An adult class's ration per pass: perus + (Int(Rnd × vaihtelu) + lisä), the bracket times
// the silo share for grazers; vaihtelu 0 is a fixed ration without a draw.
struct Ruokaryhmä {
    Eläinlaji laji;
    Eläinluokka luokka;
    int perus;
    int vaihtelu;
    int lisä;
    bool laiduntaa;
};
constexpr Ruokaryhmä Ruokaryhmät[] = {
    {Eläinlaji::Nauta, Eläinluokka::Naaras, 3, 3, 2, true},
    {Eläinlaji::Nauta, Eläinluokka::Uros, 3, 3, 2, true},
    {Eläinlaji::Hevonen, Eläinluokka::Naaras, 2, 3, 2, true},
    {Eläinlaji::Hevonen, Eläinluokka::Uros, 2, 3, 2, true},
    {Eläinlaji::Sika, Eläinluokka::Naaras, 2, 2, 2, false},
    {Eläinlaji::Sika, Eläinluokka::Uros, 2, 2, 2, false},
    {Eläinlaji::Lammas, Eläinluokka::Naaras, 1, 2, 2, true},
    {Eläinlaji::Lammas, Eläinluokka::Uros, 1, 2, 2, true},
    {Eläinlaji::Kettu, Eläinluokka::Naaras, 0, 2, 1, false},
    {Eläinlaji::Kettu, Eläinluokka::Uros, 0, 2, 1, false},
    {Eläinlaji::Siipikarja, Eläinluokka::Naaras, 1, 0, 0, false},
    {Eläinlaji::Siipikarja, Eläinluokka::Uros, 1, 0, 0, false},
};

double Lajissa(const Muuttujat& m, Eläinlaji laji)
{
    double n = 0;
    for (Long määrä : m.EläinMäärät[laji])
        n += määrä;
    return n;
}

} // namespace

Long Rehuntarve(const Muuttujat& m)
{
    const auto& ketut = m.EläinMäärät[Eläinlaji::Kettu];
    const double tarve = (Lajissa(m, Eläinlaji::Nauta) + Lajissa(m, Eläinlaji::Hevonen)) * 5 +
                         (Lajissa(m, Eläinlaji::Sika) + Lajissa(m, Eläinlaji::Lammas)) * 3 +
                         static_cast<double>(ketut[Eläinluokka::Naaras]) + ketut[Eläinluokka::Nuori] +
                         ketut[Eläinluokka::Vastasyntynyt] + ketut[Eläinluokka::Uros] * 2.0 +
                         Lajissa(m, Eläinlaji::Siipikarja) * 0.5;
    return LongArvo(tarve);
}

double SiilonOsuus(const Muuttujat& m)
{
    if (!(m.LaidunmaaHa > 0))
        return 1;
    const auto laiduntajia = static_cast<double>(Aikuisia(m, Eläinlaji::Nauta) + Aikuisia(m, Eläinlaji::Lammas) +
                                                 Aikuisia(m, Eläinlaji::Hevonen));
    double s = laiduntajia > 0 ? laiduntajia / (m.LaidunmaaHa * 10.0) * 100 : 0;
    if (s > 90)
        s = 90;
    else if (s < 40)
        s = 40;
    if (m.Vuodenaika == vuodenaika::Kevät)
        s += 10;
    else if (m.Vuodenaika == vuodenaika::Syksy)
        s -= 10;
    else if (m.Vuodenaika != vuodenaika::Kesä)
        s = 100;
    return s * 0.01;
}

void Ruokinta(Peli& peli)
{
    Muuttujat& m = peli.m;
    const double s = SiilonOsuus(m);
    for (const Ruokaryhmä& r : Ruokaryhmät) {
        const Long n = m.EläinMäärät[r.laji][r.luokka];
        if (n <= 0)
            continue;
        // One ration more than the class has animals. A fixed ration draws nothing, so its
        // sum needs no loop; the counter is 64-bit, as a class of the largest count needs.
        const long long annoksia = static_cast<long long>(n) + 1;
        double syöty = 0;
        if (r.vaihtelu > 0) {
            const double osuus = r.laiduntaa ? s : 1.0;
            for (long long i = 0; i < annoksia; ++i)
                syöty += r.perus + (Arvo(peli.rnd, r.vaihtelu) + r.lisä) * osuus;
        } else {
            syöty = static_cast<double>(annoksia) * r.perus; // whole numbers: the same sum exactly
        }
        // Not through the door: a shortfall stays below nothing until the day's hunger step empties the silo.
        Single& rehu = m.TuoteVarasto[Tuote::Rehu];
        rehu = SingleArvo(rehu - syöty);
        MuutaRajoissa(m.Syönnit[r.laji], syöty, välit::Syönnit);
    }
}

void RehuVaroitukset(Peli& peli, Long rehuntarve)
{
    const Muuttujat& m = peli.m;
    const Single rehu = m.TuoteVarasto[Tuote::Rehu];
    if (!(rehu < rehuntarve * 4.0))
        return;
    const std::string r = std::to_string(LongArvo(rehu));
    const bool ostaa = peli.ik.Tuotteet.OstaRehu().Value == 1;
    if (m.Raha > 0)
        peli.ui.ListaLisää("Rehua jäljellä " + r + " Kg!!");
    else if (ostaa && m.Työläiset[Ammatti::Kirjanpitäjä] >= 1)
        peli.ui.ListaLisää("Rehua jäljellä " + r + " Kg ja rahat loppu!");
    else if (ostaa)
        peli.ui.ListaLisää("Rehua " + r + " Kg, Rehun automaattiostoon ei varaa!");
    else
        peli.ui.ListaLisää("Rehua jäljellä " + r + " Kg eikä ole varaa ostaa lisää.");
}

} // namespace torpi
