// Awareness and reputation from advertising, their decay and cap, and equipment demand.
#include <gtest/gtest.h>

#include <initializer_list>

#include "business/Mainosvaikutus.h"
#include "gamestate/Peli.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

// Each test gets a fresh game built on the fake player and the scripted random source. `m` aliases
// the game's variables so cases can set state directly before calling the advertising code.
struct Mainonta : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    Muuttujat& m = peli.m;
};

// One table row holds the starting stars and awareness, the days left on each medium, the draws
// the scripted source hands out in order, and the expected awareness and charisma gain.
struct Mainosrivi {
    const char* nimi;
    int tähdet;
    float tunnettuus;
    std::initializer_list<int> päivät; // poster, newspaper, radio, television
    std::initializer_list<double> nostot;
    float uusiTunnettuus;
    float karismanLisä;
};

TEST_F(Mainonta, TunnettuusJaKarisma)
{
    // Worked values: at zero stars 10 decays by half a point to 9.5, and 5.5 with two stars, below
    // three times the stars, keeps its value. Each medium adds awareness and charisma: poster 0.7
    // and 0.1, newspaper 1.5 and 0.2, radio 3 and 0.3, television 7 and 0.4. So 10 with three
    // television days gives 10 − 0.5 + 7 = 16.5. The cap is 35 at zero stars and 105 at two.
    const Mainosrivi rivit[] = {
        {"hiipuu puolella", 0, 10, {0, 0, 0, 0}, {}, 9.5f, 0},
        {"negatiivinen ei hiivu tasolla 0", 0, -1, {0, 0, 0, 0}, {}, -1, 0},
        {"alle kolme kertaa tähdet ei hiivu", 2, 5.5f, {0, 0, 0, 0}, {}, 5.5f, 0},
        {"televisio ilman arvontaa", 0, 10, {0, 0, 0, 3}, {}, 16.5f, 0.4f},
        {"katto 35 tasolla 0", 0, 34, {0, 0, 0, 1}, {}, 35, 0.4f},
        {"katto tähtien mukaan", 2, 104, {0, 0, 0, 1}, {}, 105, 0.4f},
        // Threshold Rnd × 10 + 20 equal to awareness (24.5 after decay) does not raise it.
        {"juliste kynnys yhtä suuri", 0, 25, {1, 0, 0, 0}, {0.45}, 24.5f, 0.1f},
        {"juliste kynnys suurempi", 0, 25, {1, 0, 0, 0}, {0.46}, 25.2f, 0.1f},
        {"juliste ei nosta yli 30", 0, 31, {1, 0, 0, 0}, {0.99999}, 30.5f, 0.1f},
        {"kaikki mediat", 1, 10,
         {2, 2, 2, 2}, {0.0, 0.0, 0.0}, 10 - 0.5f + 0.7f + 1.5f + 3 + 7, 0.1f + 0.2f + 0.3f + 0.4f},
        {"lehti ei, radio nostaa", 3, 50, {0, 5, 5, 0}, {0.0, 0.99}, 52.5f, 0.5f},
    };
    // Every row sets all four media days and resets charisma to 1, so nothing left by the previous
    // row changes the result.
    for (const Mainosrivi& r : rivit) {
        SCOPED_TRACE(r.nimi);
        m.Tähdet = static_cast<Byte>(r.tähdet);
        m.Tunnettuus = r.tunnettuus;
        m.Karisma = 1;
        int i = 0;
        for (int p : r.päivät)
            m.MainosPäivät[i++] = static_cast<Integer>(p);
        // The row's draws are queued here. The check after the call confirms the function took
        // exactly that many, no more and no fewer.
        rnd.arvot = r.nostot;
        Mainosvaikutus(peli);
        EXPECT_TRUE(rnd.arvot.empty()) << "draws left";
        i = 0;
        for (int p : r.päivät) {
            // A running medium loses one day per call, and a medium already at zero stays at zero.
            EXPECT_EQ(m.MainosPäivät[i], p > 0 ? p - 1 : 0);
            ++i;
        }
        EXPECT_FLOAT_EQ(m.Karisma, 1 + r.karismanLisä);
        EXPECT_FLOAT_EQ(m.Tunnettuus, r.uusiTunnettuus);
    }
}

TEST_F(Mainonta, KarismaHiipuuJaTestiLabelit)
{
    // With 12.345 the label shows awareness to two decimals with a comma, "12,35"; charisma 10
    // decays to 9.8 and is shown to one decimal.
    m.Tunnettuus = 12.345f;
    m.Karisma = 10;
    MaineenHiipuminen(peli);
    EXPECT_FLOAT_EQ(m.Karisma, 9.8f);
    EXPECT_EQ(peli.pää.Label7, "Tun:12,35");
    EXPECT_EQ(peli.pää.Label8, "Kar:9,8");
}

TEST_F(Mainonta, LaitteidenKysyntä)
{
    // Egg demand starts at 10 and becomes 12, from 25 in stock halved to 12.5. Bread, pastry and
    // grain each get one hundredth of their stock, so 50, 300 and 40 give 0.5, 3 and 0.4.
    m.TuoteVarasto[Tuote::Kananmuna] = 25;
    m.TuoteKysyntä[Tuote::Kananmuna] = 10;
    m.TuoteVarasto[Tuote::Villa] = 100;
    m.TuoteVarasto[Tuote::Leipä] = 50;
    m.TuoteVarasto[Tuote::Leivos] = 300;
    m.TuoteVarasto[Tuote::Vilja] = 40;
    for (auto laite : {Tarvikelaji::Lattiakanala, Tarvikelaji::Kerimäkone, Tarvikelaji::Kutomakone,
                       Tarvikelaji::Teollisuusuuni, Tarvikelaji::Turkiskuivaamo, Tarvikelaji::Kaavintakone,
                       Tarvikelaji::Lypsykone})
        m.TarvikeOstettu[laite] = true;
    LaitteidenKysyntä(peli);
    EXPECT_FLOAT_EQ(m.TuoteKysyntä[Tuote::Kananmuna], 12); // 12.5 rounds to even
    EXPECT_FLOAT_EQ(m.TuoteKysyntä[Tuote::Villa], 2);      // two machines, 1 each
    EXPECT_FLOAT_EQ(m.TuoteKysyntä[Tuote::Leipä], 0.5f);
    EXPECT_FLOAT_EQ(m.TuoteKysyntä[Tuote::Leivos], 3);
    EXPECT_FLOAT_EQ(m.TuoteKysyntä[Tuote::Vilja], 0.4f);
    EXPECT_FLOAT_EQ(m.TuoteKysyntä[Tuote::Turkki], 0.01f); // no fur in stock
    EXPECT_FLOAT_EQ(m.TuoteKysyntä[Tuote::Maito], 0);      // the milking machine adds none
}

} // namespace
} // namespace torpi
