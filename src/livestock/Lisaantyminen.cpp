#include "livestock/Lisaantyminen.h"

#include "core/Luvut.h"
#include "core/Satunnainen.h"
#include "gamestate/Maararajat.h"
#include "gamestate/Peli.h"
#include "livestock/Elainlajit.h"

namespace torpi {

namespace {

using enum Eläinlaji;

struct Lisääntyvä {
    Eläinlaji laji;
    int arvonta;       // k of the chance draw
    int naaraitaAskel; // d: females per step of better chance
};

// The order of the chance draws and of the births.
constexpr Lisääntyvä Lisääntyvät[] = {
    {Siipikarja, 7, 50}, {Lammas, 10, 100}, {Sika, 7, 50}, {Kettu, 8, 70}, {Nauta, 11, 100}, {Hevonen, 14, 100},
};

Long Naaraat(const Muuttujat& m, Eläinlaji laji)
{
    return m.EläinMäärät[laji][Eläinluokka::Naaras];
}

// Int(Rnd × (females \ jakaja) + lisä) + 1, a 16-bit litter.
Integer Poikue(Peli& peli, Eläinlaji laji, int jakaja, int lisä)
{
    const double r = peli.rnd.Rnd();
    return IntegerArvo(Int(r * Jako(Naaraat(peli.m, laji), jakaja) + lisä) + 1);
}

} // namespace

void Lisääntyminen(Peli& peli)
{
    Muuttujat& m = peli.m;
    const Long siementäjiä = m.Työläiset[Ammatti::Siementäjä];
    const Integer s = siementäjiä > 0
                          ? IntegerArvo(Int(0.3 * siementäjiä) + 1 + m.Työmotivaatio[Ammatti::Siementäjä])
                          : Integer{0};

    Taulu<double, 0, 5> mahdollisuus{};
    for (const Lisääntyvä& l : Lisääntyvät)
        mahdollisuus[l.laji] = Arvo(peli.rnd, l.arvonta) - static_cast<double>(s) -
                               static_cast<double>(Jako(Naaraat(m, l.laji), l.naaraitaAskel));

    // One count of the herd for every species' room test, young included.
    const double eläimiä = static_cast<double>(EläimiäYhteensä(m));
    bool uroksia = false;
    for (const auto& laji : m.EläinMäärät)
        uroksia = uroksia || laji[Eläinluokka::Uros] > 0;
    if (m.NavetanKoko <= eläimiä && (uroksia || siementäjiä > 0))
        peli.ui.ListaLisää("Eläimesi ei voi lisääntyä tilanpuutteen vuoksi!");

    Taulu<Integer, 0, 5> poikue{};
    if (m.TarvikeOstettu[Tarvikelaji::Hautomo])
        poikue[Siipikarja] = Poikue(peli, Siipikarja, 20, 7);
    else
        poikue[Siipikarja] = Poikue(peli, Siipikarja, 25, 6);
    if (m.TarvikeOstettu[Tarvikelaji::Lattiakanala])
        poikue[Siipikarja] = IntegerArvo(static_cast<double>(Poikue(peli, Siipikarja, 50, 1)) + poikue[Siipikarja]);
    poikue[Sika] = Poikue(peli, Sika, 30, 5);
    poikue[Kettu] = Poikue(peli, Kettu, 40, 3);
    poikue[Lammas] = Poikue(peli, Lammas, 50, 1);
    poikue[Nauta] = 1;
    poikue[Hevonen] = 1;

    // The herd's bound counts every litter of the day, unlike the cowshed's room.
    double laumassa = eläimiä;
    for (const Lisääntyvä& l : Lisääntyvät) {
        auto& luokat = m.EläinMäärät[l.laji];
        const Integer L = poikue[l.laji];
        if (m.NavetanKoko > eläimiä + L && laumassa + L <= EläimiäEnintään && mahdollisuus[l.laji] <= 1 &&
            (luokat[Eläinluokka::Uros] > 0 || siementäjiä > 0) && luokat[Eläinluokka::Naaras] >= 1) {
            luokat[Eläinluokka::Vastasyntynyt] =
                LongArvo(static_cast<double>(luokat[Eläinluokka::Vastasyntynyt]) + L);
            laumassa += L;
        }
    }
}

} // namespace torpi
