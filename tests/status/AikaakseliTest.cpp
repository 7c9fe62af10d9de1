// The statistics window's time axis: the start, the middle year with halves to even, today.
#include <gtest/gtest.h>

#include "gamestate/Muuttujat.h"
#include "status/Aikaakseli.h"

namespace torpi {
namespace {

TEST(Aikaakseli, KeskivuosiJaTämäPäivä)
{
    // Each row gives a date and the expected middle label and today's label; the start label is
    // 1.6.1980 in every case.
    const struct {
        int päivä, kuukausi, vuosi;
        const char* aika2;
        const char* aika3;
    } tapaukset[] = {
        {1, 6, 1980, "1980", "1.6.1980"},   {15, 7, 1981, "1980", "15.7.1981"},
        {3, 2, 1983, "1982", "3.2.1983"},   {31, 12, 1985, "1982", "31.12.1985"},
        {9, 9, 1987, "1984", "9.9.1987"},   {1, 1, 1982, "1981", "1.1.1982"},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.aika3);
        // A fresh Muuttujat for each case, so the date is the only thing that differs between
        // cases.
        Muuttujat m;
        m.Päivä = static_cast<Byte>(t.päivä);
        m.Kuukausi = static_cast<Byte>(t.kuukausi);
        m.Vuosi = static_cast<Integer>(t.vuosi);
        const Aikaakseli a = AikaakselinPäivät(m);
        EXPECT_EQ(a.aika1, "1.6.1980");
        EXPECT_EQ(a.aika2, t.aika2);
        EXPECT_EQ(a.aika3, t.aika3);
    }
}

} // namespace
} // namespace torpi
