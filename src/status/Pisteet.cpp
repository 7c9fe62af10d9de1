#include "status/Pisteet.h"

#include <algorithm>
#include <initializer_list>

#include "core/Luvut.h"
#include "gamestate/Peli.h"
#include "shell/Rahakyltti.h"

namespace torpi {

namespace {

// The weight of an adult animal in the points: poultry, the small stock, cattle, horses.
struct Eläinpaino {
    double paino;
    std::initializer_list<Eläinlaji> lajit;
};
const Eläinpaino Eläinpainot[] = {
    {500, {Eläinlaji::Siipikarja}},
    {3000, {Eläinlaji::Lammas, Eläinlaji::Sika, Eläinlaji::Kettu}},
    {5000, {Eläinlaji::Nauta}},
    {7000, {Eläinlaji::Hevonen}},
};

// The difficulty's starting cash and divisor.
struct Skaalaus {
    double alku;
    double jakaja;
};
constexpr Taulu<Skaalaus, 0, 2> Skaalaukset{{{{15000, 120}, {10000, 100}, {8000, 80}}}};

// Slaughterers, watchdogs and sowers do not count as the holding's workers here.
constexpr Ammatti EiTyöntekijöitä[] = {Ammatti::Teurastaja, Ammatti::Vahtikoira, Ammatti::Siementäjä};

Single Nettokäteinen(const Muuttujat& m)
{
    return SingleArvo(static_cast<double>(SingleArvo(static_cast<double>(m.Raha) + m.Tili)) - m.Laina);
}

Single Maata(const Muuttujat& m)
{
    const Single ha = SingleArvo(static_cast<double>(
        SingleArvo(static_cast<double>(SingleArvo(static_cast<double>(m.PeltoHa) + m.MetsäHa)) + m.JoutomaaHa)) +
                                 m.LaidunmaaHa);
    return SingleArvo(Int(ha));
}

int Laitostasot(const Muuttujat& m)
{
    int n = 0;
    for (Byte taso : m.RakennusKoko)
        n += taso;
    return n;
}

Long Työntekijät(const Muuttujat& m)
{
    double n = 0;
    for (int a = 0; a < 17; ++a)
        if (std::ranges::find(EiTyöntekijöitä, static_cast<Ammatti>(a)) == std::end(EiTyöntekijöitä))
            n += m.Työläiset[a];
    return LongArvo(n);
}

// Wide: a balance past ±327 would not fit 100 × balance in 16 bits.
long long Sopimussaldo(const Muuttujat& m)
{
    return static_cast<long long>(m.OnnistuneetSopimukset) - m.EpäonnistuneetSopimukset;
}

} // namespace

int OmatTarvikkeet(const Muuttujat& m)
{
    return static_cast<int>(std::ranges::count(m.TarvikeOstettu, true));
}

Single Pisteytys(const Muuttujat& m)
{
    Single p = Nettokäteinen(m);
    const auto lisää = [&p](double määrä) { p = SingleArvo(static_cast<double>(p) + määrä); };
    lisää(8000.0 * Maata(m));
    lisää(10000.0 * Laitostasot(m));
    lisää(1000.0 * Työntekijät(m));
    lisää(1000.0 * OmatTarvikkeet(m));
    lisää(2000.0 * 0); // work machines are no longer counted apart
    // The counts are summed as whole numbers before they are weighed.
    for (const Eläinpaino& e : Eläinpainot) {
        double n = 0;
        for (Eläinlaji laji : e.lajit)
            n += LongArvo(static_cast<double>(Aikuisia(m, laji))); // a species past a Long is error 6
        lisää(e.paino * LongArvo(n));
    }
    lisää(100.0 * static_cast<double>(Sopimussaldo(m)));
    if (m.Vaikeustaso <= 2) {
        const Skaalaus& s = Skaalaukset[m.Vaikeustaso];
        p = SingleArvo(Int((static_cast<double>(p) - s.alku) / s.jakaja));
    }
    return p;
}

std::vector<std::string> LaskePisteet(Peli& peli)
{
    Muuttujat& m = peli.m;
    m.Pisteet = Pisteytys(m);
    const std::string taso = m.Vaikeustaso <= 2 ? std::string(VaikeustasoNimi[m.Vaikeustaso]) : std::string();
    return {
        "      Tämänhetkinen tilanteesi",
        "",
        "      Vaikeustaso : " + taso,
        "      Nettokäteinen : " + RahakylttiTeksti(Nettokäteinen(m)),
        "      Maaomistukset : " + Teksti(Maata(m)),
        "      Eläimet : " + Teksti(LongArvo(static_cast<double>(AikuisiaYhteensä(m)))),
        "      Rakennuksia : " + Teksti(Laitostasot(m)),
        "      Työntekijöitä : " + Teksti(Työntekijät(m)),
        "      Tarvikkeita : " + Teksti(OmatTarvikkeet(m)),
        "      Työkoneita : 0",
        "      Sopimusten saldo : " + Teksti(Sopimussaldo(m)),
        "",
        "      Tämänhetkiset pisteesi : " + RahakylttiTeksti(m.Pisteet),
        "",
    };
}

} // namespace torpi
