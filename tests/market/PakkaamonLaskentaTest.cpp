// The packing plant's capacity and quality from its staff.
#include <gtest/gtest.h>

#include "gamestate/Peli.h"
#include "market/PakkaamonLaskenta.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

// One row: plant level, number of warehouse workers, their wage, whether the belt is owned,
// hygiene, and the capacity and quality expected afterwards.
struct Pakkaamorivi {
    const char* nimi;
    int taso;
    int työläisiä;
    int palkka;
    bool hihna;
    int hygienia;
    float kapasiteetti, laatu;
};

TEST(Pakkaamo, KapasiteettiJaLaatu)
{
    // The base wage of a warehouse worker is 4000.
    const Pakkaamorivi rivit[] = {
        {"yksi peruspalkalla", 1, 1, 4000, false, 50, 2000, 0.55f},
        {"hihna ja korotus", 3, 2, 5000, true, 100, 4000 + 600 + 500, 0.11f + 0.05f + 0.5f + 0.1f},
        {"hygienia ja taso kahteen desimaaliin", 1, 1, 4000, false, 69, 2000, 0.57f},
        {"palkka alle perustason", 1, 1, 3000, false, 0, 1500, 0.41f},
        {"ilman työntekijöitä entiset arvot", 1, 0, 4000, true, 100, 1000, 0.1f},
        {"ilman pakkaamoa entiset arvot", 0, 5, 4000, true, 100, 1000, 0.1f},
    };
    // Each row starts from capacity 1000 and quality 0.1. The last two rows expect these values
    // back: with no workers or no plant, the calculation changes neither. A wage of 3000 against
    // the base of 4000 gives 2000 × 0.75 = 1500.
    for (const Pakkaamorivi& r : rivit) {
        SCOPED_TRACE(r.nimi);
        testi::FakePelaaja ui;
        testi::SkriptiSatunnainen rnd;
        // Each row gets a fresh game, so no state carries over between rows.
        Peli peli{ui, rnd, Kansio{}};
        Muuttujat& m = peli.m;
        m.PakkaamoKapasiteetti = 1000;
        m.PakkaamoLaatu = 0.1f;
        m.RakennusKoko[LaitosKohta(Rakennuslaji::Pakkaamo)] = static_cast<Byte>(r.taso);
        m.Työläiset[Ammatti::Varastotyöntekijä] = r.työläisiä;
        m.Palkka[Ammatti::Varastotyöntekijä] = static_cast<Integer>(r.palkka);
        m.PerusPalkka[PerusPalkkaKohta(Ammatti::Varastotyöntekijä)] = 4000;
        m.TarvikeOstettu[Tarvikelaji::PakkaamonLiukuhihna] = r.hihna;
        m.Hygienia = static_cast<Integer>(r.hygienia);

        PakkaamonLaskenta(peli);
        EXPECT_FLOAT_EQ(m.PakkaamoKapasiteetti, r.kapasiteetti);
        // The quality is a sum of float terms, so it is compared as a float.
        EXPECT_FLOAT_EQ(m.PakkaamoLaatu, r.laatu);
    }
}

} // namespace
} // namespace torpi
