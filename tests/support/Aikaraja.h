#pragma once
// The one ceiling of every wait in the tests. A wait ends on the event it waits for; the
// ceiling only catches a hang, so it is long enough for a shared, slow or stalled machine.
// TORPI_TESTI_AIKAKERROIN scales it (2 doubles it) for a machine slower still.
#include <chrono>
#include <cstdlib>

namespace torpi::testi {

inline std::chrono::milliseconds Aikaraja()
{
    double kerroin = 1;
    if (const char* arvo = std::getenv("TORPI_TESTI_AIKAKERROIN")) {
        char* loppu = nullptr;
        const double luku = std::strtod(arvo, &loppu);
        if (loppu != arvo && luku > 0)
            kerroin = luku;
    }
    return std::chrono::milliseconds(static_cast<long long>(60'000 * kerroin));
}

inline int AikarajaMs()
{
    return static_cast<int>(Aikaraja().count());
}

} // namespace torpi::testi
