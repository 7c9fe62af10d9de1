// The career of Ura.h timed: ten years with the time of a day step and of a month end with
// its autosave apart, and a five-year game saved and opened again.
#include <benchmark/benchmark.h>

#include <chrono>

#include "Ura.h"
#include "game/Avaus.h"
#include "gamestate/Tallennus.h"

namespace torpi::penkki {
namespace {

using Kello = std::chrono::steady_clock;

void KymmenenVuotta(benchmark::State& state)
{
    Kansiopaikka kansio;
    double päiviä = 0, kuunvaihteita = 0, päivienAika = 0, kuunvaihteidenAika = 0;
    for (auto _ : state) {
        Ura ura(kansio.juuri);
        while (ura.Kesken(1990)) {
            const auto alku = Kello::now();
            const bool kuunvaihde = ura.Päivä();
            const std::chrono::duration<double> kesto = Kello::now() - alku;
            (kuunvaihde ? kuunvaihteidenAika : päivienAika) += kesto.count();
            (kuunvaihde ? kuunvaihteita : päiviä) += 1;
            ura.Asioi(kuunvaihde);
        }
        if (ura.ui.virheitä > 0)
            state.SkipWithError("an error dialog came up");
        benchmark::DoNotOptimize(ura.peli.m.Raha);
    }
    state.counters["päivä_us"] = päivienAika / päiviä * 1e6;
    state.counters["kuunvaihde_us"] = kuunvaihteidenAika / kuunvaihteita * 1e6;
    state.counters["kuunvaihteita"] = kuunvaihteita / static_cast<double>(state.iterations());
}
BENCHMARK(KymmenenVuotta)->Unit(benchmark::kMillisecond);

void TallennusJaAvaus(benchmark::State& state)
{
    Kansiopaikka kansio;
    Ura ura(kansio.juuri);
    while (ura.Kesken(1985)) // five years of history in the graphs
        ura.Asioi(ura.Päivä());
    for (auto _ : state) {
        if (!TallennaTilanne(ura.peli) || !AvaaTilanne(ura.peli))
            state.SkipWithError("save or load failed");
    }
}
BENCHMARK(TallennusJaAvaus)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace torpi::penkki

BENCHMARK_MAIN();
