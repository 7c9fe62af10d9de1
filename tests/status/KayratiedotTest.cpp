// The monthly history entries: their texts, and a full series.
#include <gtest/gtest.h>

#include <string>

#include "core/Virhe.h"
#include "gamestate/Peli.h"
#include "status/Kayratiedot.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

// Three months go through LisääKäyrätiedot in turn. Each call appends one turnover text to LV and
// one cash text to Rahatila, written with a decimal comma, and large values in exponent form, so
// 12345678 becomes "1,234568E+07".
TEST(Käyrätiedot, LiikevaihtoJaRahaTekstinä)
{
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    // Rahatila already holds one entry, so the expected cash series begins with it, while LV
    // starts empty.
    peli.ik.Käyrät.Rahatila = {"10000"};
    struct {
        float liikevaihto, raha;
        const char* lv;
        const char* rahatila;
    } const rivit[] = {
        {26300.5f, 16608, "26300,5", "16608"},
        {0, -4500, "0", "-4500"},
        {12345678, 123456792.0f, "1,234568E+07", "1,234568E+08"},
    };
    std::vector<String> lv, rahatila{"10000"};
    for (const auto& r : rivit) {
        peli.m.Liikevaihto = r.liikevaihto;
        peli.m.Raha = r.raha;
        LisääKäyrätiedot(peli);
        lv.push_back(r.lv);
        rahatila.push_back(r.rahatila);
    }
    EXPECT_EQ(peli.ik.Käyrät.LV, lv);
    EXPECT_EQ(peli.ik.Käyrät.Rahatila, rahatila);
}

// A series one short of KäyränEnintään takes one entry and is then full. The next addition must
// throw Virhe with Ylivuoto and leave the last entry as "2".
TEST(Käyrätiedot, TäysiSarjaOnYlivuoto)
{
    std::vector<String> sarja(KäyränEnintään - 1, "1");
    KäyräänLisää(sarja, "2");
    EXPECT_EQ(sarja.size(), static_cast<std::size_t>(KäyränEnintään));
    try {
        KäyräänLisää(sarja, "3");
        ADD_FAILURE() << "a full series took an entry";
    } catch (const Virhe& v) {
        EXPECT_EQ(v.Numero(), virhe::Ylivuoto);
    }
    EXPECT_EQ(sarja.back(), "2");
}

} // namespace
} // namespace torpi
