#include "core/Satunnainen.h"

#include <cmath>

namespace torpi {

int Arvo(Satunnainen& rnd, int n)
{
    return static_cast<int>(std::floor(rnd.Rnd() * n));
}

int Arvo1(Satunnainen& rnd, int n)
{
    return Arvo(rnd, n) + 1;
}

double PeliSatunnainen::Rnd()
{
    // 24 bits, as a Single holds them: always below 1.
    return static_cast<double>(gen_() >> 8) / 16777216.0;
}

} // namespace torpi
