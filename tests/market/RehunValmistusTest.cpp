// The feed plant: grain into fodder in one capped batch a day.
#include <gtest/gtest.h>

#include <initializer_list>

#include "gamestate/Peli.h"
#include "market/RehunValmistus.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

// One row: field hectares, feed plant level, mill level, production percent, fodder need, starting
// grain and fodder, the scripted draws, and the expected stocks and month tallies.
struct Valmistusrivi {
    const char* nimi;
    float pelto;
    int taso;
    int mylly;
    int prosentti;
    int rehuntarve;
    float vilja, rehu;
    std::initializer_list<double> nostot;
    float uusiRehu, uusiVilja;
    int kuunRehu, kuunVilja;
};

TEST(RehunValmistus, EräRajaJaKatto)
{
    // Each unit of grain makes 1.2 fodder. For example, 0.5 × 10 / 2 = 2.5, Int gives 2, and + 1
    // makes 3 grain → 3.6 fodder, which the month tally rounds to 4. At level 1 the batch is
    // capped at 10 grain. No batch is made when the grain doesn't exceed it or when the fodder
    // would reach 1000. The 0 % row still uses its draw, but with no field or no plant no draw is
    // made.
    const Valmistusrivi rivit[] = {
        // Batch Int(Rnd × need / 2) + 1, or / 5 with a mill.
        {"ilman myllyä", 1, 1, 0, 100, 10, 100, 0, {0.5}, 3.6f, 97, 4, 3},
        {"myllyn kanssa", 1, 1, 1, 100, 10, 100, 0, {0.5}, 2.4f, 98, 2, 2},
        {"katto tasolla 1", 1, 1, 0, 100, 100, 100, 0, {0.99}, 12, 90, 12, 10},
        {"katto tasolla 5", 1, 5, 0, 100, 1000, 1000, 0, {0.99}, 160.8f, 866, 161, 134},
        {"raja 50 %", 1, 1, 0, 50, 10, 100, 0, {0.5}, 1.2f, 99, 1, 1},
        {"raja 0 % ei tee mitään", 1, 1, 0, 0, 10, 100, 0, {0.5}, 0, 100, 0, 0},
        {"vilja yhtä suuri kuin erä", 1, 1, 0, 100, 10, 3, 0, {0.5}, 0, 3, 0, 0},
        {"siilo täyttyisi", 1, 1, 0, 100, 10, 100, 996.4f, {0.5}, 996.4f, 100, 0, 0},
        {"ilman peltoa", 0, 5, 0, 100, 10, 100, 0, {}, 0, 100, 0, 0},
        {"ilman rehutehdasta", 1, 0, 0, 100, 10, 100, 0, {}, 0, 100, 0, 0},
    };
    for (const Valmistusrivi& r : rivit) {
        SCOPED_TRACE(r.nimi);
        testi::FakePelaaja ui;
        testi::SkriptiSatunnainen rnd(r.nostot);
        Peli peli{ui, rnd, Kansio{}};
        Muuttujat& m = peli.m;
        m.PeltoHa = r.pelto;
        m.SiilonKoko = 1000;
        m.RakennusKoko[LaitosKohta(Rakennuslaji::Rehuntuotanto)] = static_cast<Byte>(r.taso);
        m.RakennusKoko[LaitosKohta(Rakennuslaji::Mylly)] = static_cast<Byte>(r.mylly);
        m.TuotantoProsentti[TuotantoKohta(Rakennuslaji::Rehuntuotanto)] = static_cast<Byte>(r.prosentti);
        m.TuoteVarasto[Tuote::Vilja] = r.vilja;
        m.TuoteVarasto[Tuote::Rehu] = r.rehu;

        RehunValmistus(peli, r.rehuntarve);
        // Every scripted draw must be used.
        EXPECT_TRUE(rnd.arvot.empty()) << "draws left";
        EXPECT_FLOAT_EQ(m.TuoteVarasto[Tuote::Rehu], r.uusiRehu);
        EXPECT_FLOAT_EQ(m.TuoteVarasto[Tuote::Vilja], r.uusiVilja);
        EXPECT_EQ(m.KuunRehuTuotto, r.kuunRehu);
        EXPECT_EQ(m.KuunViljaRehuksi, r.kuunVilja);
    }
}

} // namespace
} // namespace torpi
