#pragma once
// The last line a test program writes, once its tests have run and everything they made has
// gone. ctest passes a test only on GoogleTest's pass line followed by this one, so a test
// that ends the process early (the game's quit ends it with status 0) or a crash on the way
// out counts as a failure.
#include <cstdio>

namespace torpi::testi {

inline int Loppusana(int tulos)
{
    std::fflush(nullptr);
    std::printf("[ TORPI    ] run ended, status %d\n", tulos);
    std::fflush(stdout);
    return tulos;
}

} // namespace torpi::testi
