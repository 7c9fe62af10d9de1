#include "gamestate/Tulot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/Luvut.h"
#include "gamestate/Tallennekohteet.h"

namespace torpi {

namespace {

// Each range looked up once: a counter may be added to once a worker's turn.
Väli Välinä(std::string_view kohde)
{
    static std::vector<std::pair<std::string, Väli>> tunnetut;
    for (const auto& [nimi, väli] : tunnetut)
        if (nimi == kohde)
            return väli;
    tunnetut.emplace_back(kohde, KohteenVäli(kohde));
    return tunnetut.back().second;
}

// The Single nearest x inside the range: an edge the Single cannot hold is kept from the
// inside. A NaN stays the overflow error it always was.
Single SingleRajoissa(double x, const Väli& väli)
{
    Single s = SingleArvo(std::clamp(x, väli.ala, väli.ylä));
    if (s > väli.ylä)
        s = std::nextafter(s, -std::numeric_limits<Single>::infinity());
    else if (s < väli.ala)
        s = std::nextafter(s, std::numeric_limits<Single>::infinity());
    return s;
}

} // namespace

void MuutaRahaa(Muuttujat& m, double x)
{
    m.Raha = SingleRajoissa(static_cast<double>(m.Raha) + x, Välinä("Raha"));
}

void Tuloksi(Muuttujat& m, double tulo)
{
    MuutaRahaa(m, tulo);
    Liikevaihtoon(m, tulo);
}

void TuotteenTuloksi(Muuttujat& m, Tuote t, double tulo)
{
    Tuloksi(m, tulo);
    Laskuriin(m.TuoteTulot[t], tulo, "TuoteTulot");
}

void Liikevaihtoon(Muuttujat& m, double x)
{
    Laskuriin(m.Liikevaihto, x, "Liikevaihto");
}

void Laskuriin(Long& laskuri, double x, std::string_view kohde)
{
    const Väli väli = Välinä(kohde);
    laskuri = LongArvo(std::clamp(static_cast<double>(laskuri) + x, väli.ala, väli.ylä));
}

void Laskuriin(Single& laskuri, double x, std::string_view kohde)
{
    laskuri = SingleRajoissa(static_cast<double>(laskuri) + x, Välinä(kohde));
}

void Rajoihin(Single& arvo, std::string_view kohde)
{
    arvo = SingleRajoissa(arvo, Välinä(kohde));
}

} // namespace torpi
