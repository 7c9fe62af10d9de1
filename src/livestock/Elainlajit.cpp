/*
 * Holds the table of the twelve traded kinds and the ten standing orders, with lookups over them.
 * The trade panel finds a kind by its caption through KauppaeläinNimellä, and the index it gets
 * back then reaches that kind's prices, its count in the species-by-class table, and its
 * description. Kuvaus uses the same index for `TeurasLiha`, so the table's row order is tied to
 * that array. The herd totals are summed in 64 bits.
 */
#include "livestock/Elainlajit.h"

#include "core/Luvut.h"

namespace torpi {

namespace {

using enum Eläinlaji;
// Short aliases for the class column, so each table row fits on a few lines.
constexpr Eläinluokka N = Eläinluokka::Naaras;
constexpr Eläinluokka U = Eläinluokka::Uros;

} // namespace

// A meat kind's description is split in two around the figure from `TeurasLiha`. For example
// Lehmä, at index 0, shows its first text, then Teksti(TeurasLiha[0]), then its " kg. …" ending.
// The fur and horse rows leave the second text empty and are shown whole.
const std::array<Kauppaeläin, Kauppaeläimiä> Kauppaeläimet{{
    {"Lehmä", Nauta, N, 5000, 4000, Teurastulos::Liha,
     "Tuottaa maitoa noin 10 litraa/päivä, sivutuotteena lantaa. Teurastaessa lihaa ",
     " kg. Rehunkulutus noin 5 kg/päivä. Jatkojalostaessa meijerissä tuottaa juustoa. Lisääntyy harvoin."},
    {"Sonni", Nauta, U, 5000, 4000, Teurastulos::Liha, "Tuottaa teurastaessa lihaa ",
     " kg, sivutuotteena lantaa. Rehunkulutus noin 5 kg/päivä. Mahdollistaa lisääntymisen lehmien kanssa."},
    {"Emakko", Sika, N, 3000, 1000, Teurastulos::Liha,
     "Emakko tuottaa lannoitetta muutaman kilon päivässä ja teurastaessa lihaa ",
     ". Rehunkulutus noin 3 kg/päivä. Lisäntyminen todennäköistä suurissa pesueissa. Jatkojalostaessa "
     "teurastamossa tuottaa makkaraa."},
    {"Karju", Sika, U, 3000, 1000, Teurastulos::Liha,
     "Karju tuottaa lannoitetta muutaman kilon päivässä. Teurastaessa tuottaa lihaa ",
     ". Rehunkulutus noin 3 kg/päivä. Mahdollistaa lisääntymisen sikojen kanssa."},
    {"Lammas", Lammas, N, 3000, 2000, Teurastulos::Liha,
     "Lammas tuottaa villaa noin 3 kg/päivä, sivutuotteena vähän lantaa. Teurastaessa lihaa ",
     " kg. Rehunkulutus noin 3 kg/päivä. Jatkojalostaessa ompelimossa tuottaa vaatteita."},
    {"Pässi", Lammas, U, 3000, 2000, Teurastulos::Liha,
     "Tuottaa villaa noin 1 kg/päivä, sivutuotteena vähän lantaa. Tuottaa teurastaessa lihaa ",
     ". Rehunkulutus noin 3 kg/päivä. Mahdollistaa lisääntymisen lampaiden kanssa."},
    {"Kana", Siipikarja, N, 500, 300, Teurastulos::Liha,
     "Tuottaa munia noin 3 kpl/päivä, sivutuotteena vähän lantaa. Teurastaessa lihaa ",
     " kg. Rehunkulutus vain puoli kiloa päivässä. Lisäntyminen todennäköistä. Jatkojalostaessa leipomossa "
     "voi tuottaa leivoksia."},
    {"Kukko", Siipikarja, U, 500, 300, Teurastulos::Liha, "Kukko tuottaa teurastaessa lihaa ",
     " kg. Sivutuotteena tuottaa lantaa. Kukko kuluttaa rehua vain puoli kiloa päivässä. Mahdollistaa "
     "lisääntymisen kanojen kanssa."},
    {"Kettu", Kettu, N, 3000, 1000, Teurastulos::Turkki,
     "Tuottaa turkiksia teurastaessa. Turkisten tuloon vaikuttaa nahkuri. Rehunkulutus noin 2 kg/päivä. "
     "Lisääntyminen todennäköistä suurissa pesueissa.",
     ""},
    {"Uros Kettu", Kettu, U, 3000, 1000, Teurastulos::Turkki,
     "Urospuolinen kettu tuottaa turkiksia teurastaessa. Turkisten tuloon vaikuttaa nahkuri. Kettu kuluttaa "
     "rehua noin 2 kg/päivä. Mahdollistaa lisääntymisen naaraskettujen kanssa.",
     ""},
    {"Tamma", Hevonen, N, 7000, 6000, Teurastulos::Ei,
     "Tammalla voit pitää ratsastustunteja, jos omistat hevostallin, sekä olet palkannut tallimestarin. Tamma "
     "kuluttaa rehua noin 5 kg/päivä. Lisääntyy vain harvoin. Tammaa ei ole mahdollista teurastaa!",
     ""},
    {"Ori", Hevonen, U, 7000, 6000, Teurastulos::Ei,
     "Orilla voit pitää ratsastustunteja, jos omistat hevostallin ja olet palkannut tallimestarin. Ori kuluttaa "
     "rehua noin 5 kg/päivä. Mahdollistaa lisääntymisen tamman kanssa. Oria ei ole mahdollista teurastaa!",
     ""},
}};

// The male and female of a species share one order box (the same `ruutu`, for example TeurasLehmä
// for kinds 0 and 1) but each has a limit box of its own. The third field is the kind's index, not
// the row's, because the sheep rows (kinds 4 and 5) come before the pigs (2 and 3).
const std::array<Teurasmääräys, 10> Teurasmääräykset{{
    {&tila::Eläimet::TeurasLehmä, &tila::Eläimet::TeurasLehmäRaja, 0},
    {&tila::Eläimet::TeurasLehmä, &tila::Eläimet::TeurasSonniRaja, 1},
    {&tila::Eläimet::TeurasLammas, &tila::Eläimet::TeurasLammasRaja, 4},
    {&tila::Eläimet::TeurasLammas, &tila::Eläimet::TeurasPässiRaja, 5},
    {&tila::Eläimet::TeurasSika, &tila::Eläimet::TeurasSikaRaja, 2},
    {&tila::Eläimet::TeurasSika, &tila::Eläimet::TeurasKarjuRaja, 3},
    {&tila::Eläimet::TeurasKana, &tila::Eläimet::TeurasKanaRaja, 6},
    {&tila::Eläimet::TeurasKana, &tila::Eläimet::TeurasKukkoRaja, 7},
    {&tila::Eläimet::TeurasKettu, &tila::Eläimet::TeurasKettuRaja, 8},
    {&tila::Eläimet::TeurasKettu, &tila::Eläimet::TeurasKettuUrosRaja, 9},
}};

// A linear search for an exact match; the first matching row wins. A caption that names no kind,
// such as the default "Eläin", gives −1.
int KauppaeläinNimellä(std::string_view nimi)
{
    for (int k = 0; k < Kauppaeläimiä; ++k)
        if (Kauppaeläimet[k].nimi == nimi)
            return k;
    return -1;
}

// Returns a reference, so a trade can change the count in place.
Long& Määrä(Muuttujat& m, const Kauppaeläin& e)
{
    return m.EläinMäärät[e.laji][e.luokka];
}

Long Määrä(const Muuttujat& m, const Kauppaeläin& e)
{
    return m.EläinMäärät[e.laji][e.luokka];
}

std::string Kuvaus(const Muuttujat& m, int kauppaeläin)
{
    // at() throws for any index outside 0 to 11, so a −1 from KauppaeläinNimellä must be caught
    // before this call.
    const Kauppaeläin& e = Kauppaeläimet.at(static_cast<std::size_t>(kauppaeläin));
    // The fur kinds and the horses get only their first text, with no meat figure.
    if (e.tulos != Teurastulos::Liha)
        return std::string(e.kuvaus);
    // `TeurasLiha` is read at the kind's own index, which this branch reaches only for the meat
    // kinds 0 to 7.
    return std::string(e.kuvaus) + Teksti(m.TeurasLiha[kauppaeläin]) + std::string(e.kuvausLoppu);
}

long long NuoriaYhteensä(const Muuttujat& m)
{
    long long n = 0;
    // Adds each species' Nuori and Vastasyntynyt classes, widened first so that a large herd does
    // not overflow.
    for (const auto& laji : m.EläinMäärät)
        n += static_cast<long long>(laji[Eläinluokka::Nuori]) + laji[Eläinluokka::Vastasyntynyt];
    return n;
}

long long EläimiäYhteensä(const Muuttujat& m)
{
    return AikuisiaYhteensä(m) + NuoriaYhteensä(m);
}

} // namespace torpi
