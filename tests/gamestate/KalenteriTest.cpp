/*
 * Checks the calendar helpers: the length and season of months 1 to 12, which add up to a 365-day
 * year; the Virhe raised for a month number outside 1–12; and which day numbers from 0 to 32 fall
 * on a weekend.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "core/Virhe.h"
#include "gamestate/Kalenteri.h"

namespace torpi {
namespace {

TEST(Kalenteri, Months)
{
    struct Kuukausi {
        int nro;
        int pituus;
        std::string_view vuodenaika;
    };
    const Kuukausi taulu[] = {
        {1, 31, "Talvi"}, {2, 28, "Talvi"}, {3, 31, "Kevät"}, {4, 30, "Kevät"},
        {5, 31, "Kesä"}, {6, 30, "Kesä"}, {7, 31, "Kesä"}, {8, 31, "Kesä"},
        {9, 30, "Syksy"}, {10, 31, "Syksy"}, {11, 30, "Talvi"}, {12, 31, "Talvi"},
    };
    int vuosi = 0;
    for (const auto& k : taulu) {
        EXPECT_EQ(KuukaudenPituus(k.nro), k.pituus) << k.nro;
        EXPECT_EQ(KuukaudenVuodenaika(k.nro), k.vuodenaika) << k.nro;
        vuosi += k.pituus;
    }
    // February is 28 days in the table, so this year has no leap day.
    EXPECT_EQ(vuosi, 365);
}

TEST(Kalenteri, NoMonthZeroOrThirteen)
{
    // The cases are one below, one above and negative, so both ends of the 1–12 range are tested.
    for (int kk : {0, 13, -1}) {
        try {
            (void)KuukaudenPituus(kk);
            ADD_FAILURE() << kk;
        } catch (const Virhe& v) {
            EXPECT_EQ(v.Numero(), virhe::Indeksi);
        }
        EXPECT_THROW((void)KuukaudenVuodenaika(kk), Virhe);
    }
}

TEST(Kalenteri, Weekends)
{
    std::vector<int> viikonloput;
    for (int p = 0; p <= 32; ++p)
        if (OnViikonloppu(p))
            viikonloput.push_back(p);
    EXPECT_EQ(viikonloput, (std::vector<int>{6, 7, 13, 14, 20, 21, 28, 29}));
}

} // namespace
} // namespace torpi
