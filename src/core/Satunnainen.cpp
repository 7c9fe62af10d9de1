/*
 * Draws are read from a batch. `Rnd` hands out arvot_ in order and calls Täytä only when all 624
 * are used up. kohta_ starts at 624, so the very first draw builds the first batch from the state
 * Alkutila made.
 */
#include "core/Satunnainen.h"

#include <cmath>

namespace torpi {

int Arvo1(Satunnainen& rnd, int n)
{
    return Arvo(rnd, n) + 1;
}

double PeliSatunnainen::Rnd()
{
    if (kohta_ >= arvot_.size())
        Täytä();
    return arvot_[kohta_++];
}

std::array<std::uint32_t, 624> PeliSatunnainen::Alkutila()
{
    std::array<std::uint32_t, 624> t{};
    t[0] = 5489u;
    for (std::uint32_t i = 1; i < t.size(); ++i)
        t[i] = 1812433253u * (t[i - 1] ^ (t[i - 1] >> 30)) + i;
    return t;
}

// Vectorised: the loops are plain arithmetic on whole arrays, a refill at a time.
[[gnu::optimize("O3")]] void PeliSatunnainen::Täytä()
{
    constexpr std::size_t n = 624, m = 397;
    const auto sekoitus = [](std::uint32_t ylä, std::uint32_t ala) {
        const std::uint32_t y = (ylä & 0x80000000u) | (ala & 0x7fffffffu);
        // 0u − (y & 1) is all ones for odd y and zero for even y, so the constant is xored in only
        // when y is odd.
        return (y >> 1) ^ ((0u - (y & 1u)) & 0x9908b0dfu);
    };
    std::size_t i = 0;
    // The three loops split where i + m would pass the end of the array, so no index wraps, and
    // the last word pairs with word 0.
    for (; i < n - m; ++i)
        tila_[i] = tila_[i + m] ^ sekoitus(tila_[i], tila_[i + 1]);
    for (; i < n - 1; ++i)
        tila_[i] = tila_[i + m - n] ^ sekoitus(tila_[i], tila_[i + 1]);
    tila_[n - 1] = tila_[m - 1] ^ sekoitus(tila_[n - 1], tila_[0]);
    for (i = 0; i < n; ++i) {
        std::uint32_t y = tila_[i];
        y ^= y >> 11;
        y ^= (y << 7) & 0x9d2c5680u;
        y ^= (y << 15) & 0xefc60000u;
        y ^= y >> 18;
        // 24 bits, as a Single holds them: always below 1.
        arvot_[i] = static_cast<double>(static_cast<std::int32_t>(y >> 8)) * 0x1p-24;
    }
    kohta_ = 0;
}

} // namespace torpi
