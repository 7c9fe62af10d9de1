#include "gamestate/Kalenteri.h"

#include <algorithm>
#include <array>

#include "gamestate/Taulu.h"

namespace torpi {

namespace {

constexpr Taulu<int, 1, 12> Pituudet{{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};

using namespace vuodenaika;
constexpr Taulu<std::string_view, 1, 12> Vuodenajat{{
    Talvi, Talvi, Kevät, Kevät, Kesä, Kesä, Kesä, Kesä, Syksy, Syksy, Talvi, Talvi,
}};

// Not every seventh day: the last weekend of a month falls on 28 and 29.
constexpr std::array<int, 8> Viikonloput{6, 7, 13, 14, 20, 21, 28, 29};

} // namespace

int KuukaudenPituus(int kuukausi)
{
    return Pituudet[kuukausi];
}

std::string_view KuukaudenVuodenaika(int kuukausi)
{
    return Vuodenajat[kuukausi];
}

bool OnViikonloppu(int päivä)
{
    return std::ranges::find(Viikonloput, päivä) != Viikonloput.end();
}

} // namespace torpi
