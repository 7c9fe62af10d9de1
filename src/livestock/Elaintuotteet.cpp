#include "livestock/Elaintuotteet.h"

#include <optional>

#include "core/Luvut.h"
#include "gamestate/Peli.h"
#include "gamestate/Tulot.h"

namespace torpi {

namespace {

// Which adults of a species a row counts.
enum class Aikuiset { Naaraat, Urokset, Kaikki };

struct Tuotos {
    Eläinlaji laji;
    Aikuiset aikuiset;
    std::optional<Tuote> tuote; // none: manure only
    int perus;                  // each pass adds perus + Int(Rnd × q × vaihtelu) + device
    int vaihtelu;
    std::optional<Tarvikelaji> laite;
    int lisäkierrokset;         // passes beyond one per animal
    double lanta;               // manure share after the passes, one draw; 0 for none
};

// In the order the animals produce; the pigs' passes make manure with a q of their own.
constexpr Tuotos Tuotokset[] = {
    {Eläinlaji::Nauta, Aikuiset::Naaraat, Tuote::Maito, 3, 4, Tarvikelaji::Lypsykone, 0, 0.5},
    {Eläinlaji::Nauta, Aikuiset::Urokset, std::nullopt, 0, 0, std::nullopt, 0, 0.5},
    {Eläinlaji::Lammas, Aikuiset::Naaraat, Tuote::Villa, 2, 3, Tarvikelaji::Kerimäkone, 0, 0.2},
    {Eläinlaji::Lammas, Aikuiset::Urokset, Tuote::Villa, 1, 1, std::nullopt, 1, 0.2},
    {Eläinlaji::Siipikarja, Aikuiset::Naaraat, Tuote::Kananmuna, 0, 2, Tarvikelaji::UVValot, 1, 0.3},
    {Eläinlaji::Siipikarja, Aikuiset::Urokset, std::nullopt, 0, 0, std::nullopt, 0, 0.3},
    {Eläinlaji::Sika, Aikuiset::Kaikki, Tuote::Lannoite, 0, 1, Tarvikelaji::Lantasäiliö, 1, 0},
};

Long Määrä(const Muuttujat& m, Eläinlaji laji, Aikuiset aikuiset)
{
    switch (aikuiset) {
    case Aikuiset::Naaraat:
        return m.EläinMäärät[laji][Eläinluokka::Naaras];
    case Aikuiset::Urokset:
        return m.EläinMäärät[laji][Eläinluokka::Uros];
    case Aikuiset::Kaikki:
        break;
    }
    return LongArvo(static_cast<double>(Aikuisia(m, laji)));
}

} // namespace

void Eläintuotteet(Peli& peli)
{
    Muuttujat& m = peli.m;
    const double q = m.Hygienia / 100.0 + 0.5;
    const double sianQ = m.Hygienia / 50.0 + 0.5;
    for (const Tuotos& t : Tuotokset) {
        const Long n = Määrä(m, t.laji, t.aikuiset);
        if (n <= 0)
            continue;
        if (t.tuote) {
            const double kerroin = t.laji == Eläinlaji::Sika ? sianQ : q;
            const int laite = t.laite && m.TarvikeOstettu[*t.laite] ? 1 : 0;
            // 64-bit: a class of the largest count with its extra pass would overflow a Long.
            const long long kierroksia = static_cast<long long>(n) + t.lisäkierrokset;
            // Summed pass by pass in the store's own precision, in a local that the draws
            // cannot touch; the store gets the sum also when a pass fails. No day starts here
            // with a full store, so a day's passes stay far under the stock's top.
            Single& varasto = m.TuoteVarasto[*t.tuote];
            Single summa = varasto;
            try {
                for (long long i = 0; i < kierroksia; ++i)
                    summa = SingleArvo(summa + (t.perus + Int(peli.rnd.Rnd() * kerroin * t.vaihtelu) + laite));
            } catch (...) {
                varasto = summa;
                throw;
            }
            varasto = summa;
        }
        if (t.lanta > 0)
            MuutaRajoissa(m.TuoteVarasto[Tuote::Lannoite], Int(Int(q * n * peli.rnd.Rnd()) * t.lanta),
                          välit::TuoteVarasto);
    }
}

} // namespace torpi
