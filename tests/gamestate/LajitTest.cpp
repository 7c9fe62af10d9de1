// A per-product table takes exactly one value a product: checked as the tests build.
#include <cstddef>

#include "gamestate/Lajit.h"

namespace torpi {
namespace {

template <std::size_t N>
concept Tuotteittaiseksi = requires(const int (&arvot)[N]) { Tuotteittain<int>(arvot); };

static_assert(Tuotteittaiseksi<Tuotteita>);
static_assert(!Tuotteittaiseksi<Tuotteita - 1>, "a list one short would zero-fill the last product");
static_assert(!Tuotteittaiseksi<Tuotteita + 1>);

} // namespace
} // namespace torpi
