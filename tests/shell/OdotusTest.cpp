// The lengths of the waits and pauses, for every speed the settings file can give.
#include <gtest/gtest.h>

#include "shell/Odotus.h"

namespace torpi {
namespace {

TEST(Odotus, ViestinOdotusNukkuuVainKevyesti)
{
    // The message wait sleeps only in light mode, and a negative time becomes 0.
    EXPECT_EQ(OdotusUni(true, 50), 50);
    EXPECT_EQ(OdotusUni(true, 0), 0);
    EXPECT_EQ(OdotusUni(true, -5), 0);
    EXPECT_EQ(OdotusUni(false, 50), 0);
}

TEST(Odotus, TaukojenPituudet)
{
    struct Tapaus {
        bool kevyt;
        Integer s;
        Tauko sulkeminen, siirtymä, pääkutistus;
    };
    // The table fits these rules: light pauses are {2×s, 1} for closing and {11 − s/10 floored at
    // 0, 1} for transfers; heavy ones are {0, 2×s + 1}, {0, s + 1} and {0, 101 − s} for the main
    // shrink, none below 0; e.g. heavy s = 5 gives 11, 6 and 96.
    const Tapaus tapaukset[] = {
        {false, 0, {0, 1}, {0, 1}, {0, 101}},
        {true, 0, {0, 1}, {11, 1}, {11, 1}},
        {false, 5, {0, 11}, {0, 6}, {0, 96}},
        {true, 50, {100, 1}, {6, 1}, {6, 1}},
        {false, 100, {0, 201}, {0, 101}, {0, 1}},
        {true, 100, {200, 1}, {1, 1}, {1, 1}},
        {true, 120, {240, 1}, {0, 1}, {0, 1}},             // 11 − 12 would sleep −1
        {true, -15, {0, 1}, {12, 1}, {12, 1}},
        {false, -3, {0, 0}, {0, 0}, {0, 104}},
        {true, 32767, {65534, 1}, {0, 1}, {0, 1}},         // 2 × s past 16 bits
        {false, 32767, {0, 65535}, {0, 32768}, {0, 0}},
        {false, -32768, {0, 0}, {0, 0}, {0, 32869}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(::testing::Message() << t.kevyt << " " << t.s);
        EXPECT_EQ(SulkemisTauko(t.kevyt, t.s), t.sulkeminen);
        EXPECT_EQ(SiirtymäTauko(t.kevyt, t.s), t.siirtymä);
        EXPECT_EQ(SiirtymäTauko(t.kevyt, t.s, true), t.pääkutistus);
    }
}

} // namespace
} // namespace torpi
