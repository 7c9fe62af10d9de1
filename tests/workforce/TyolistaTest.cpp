// The labour window's job list follows the stars, or offers everything without them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamestate/Muuttujat.h"
#include "workforce/Tyolista.h"

namespace torpi {
namespace {

const std::vector<std::string> Kaikki = {
    "Kirjanpitäjä", "Siivooja", "Vahtikoira", "Nahkuri", "Puutarhuri", "Metsuri", "Mehiläishoitaja",
    "Teurastaja", "Mylläri", "Ompelija", "Leipuri", "Meijerityöntekijä", "Kirvesmies", "Tallimestari",
    "Siementäjä", "Viinimestari", "Varastotyöntekijä",
};

TEST(Työlista, TähdetAvaavatRyhmätJärjestyksessä)
{
    const struct {
        bool järjestelmä;
        int tähdet;
        size_t nimiä;
    } tapaukset[] = {
        {true, 0, 4}, {true, 1, 9}, {true, 2, 16}, {true, 3, 17}, {true, 5, 17}, {false, 0, 17},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(std::to_string(t.järjestelmä) + " " + std::to_string(t.tähdet));
        Muuttujat m;
        m.TähtiJärjestelmä = t.järjestelmä;
        m.Tähdet = static_cast<Byte>(t.tähdet);
        // Every list is the head of the full list: the order never changes, only its length.
        const std::vector<std::string> odotettu(Kaikki.begin(), Kaikki.begin() + static_cast<long>(t.nimiä));
        EXPECT_EQ(PalkattavatTyöt(m), odotettu);
    }
}

} // namespace
} // namespace torpi
