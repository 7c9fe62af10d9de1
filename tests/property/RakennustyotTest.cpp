// Construction countdowns, the carpenters' boards and completion.
#include <gtest/gtest.h>

#include <string>

#include "gamestate/Peli.h"
#include "gamestate/Tallennekohteet.h"
#include "property/Rakennustyot.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

// A game with scripted draws. Päiviä and Määrä are a kind's days-left and quantity slots at 2k and
// 2k+1 in RakennusMääräys.
struct Rakennus : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    Muuttujat& m = peli.m;

    Integer& Päiviä(Rakennuslaji k) { return m.RakennusMääräys[2 * static_cast<int>(k)]; }
    Integer& Määrä(Rakennuslaji k) { return m.RakennusMääräys[2 * static_cast<int>(k) + 1]; }
    void Tilaa(Rakennuslaji k, int päiviä, int määrä)
    {
        Päiviä(k) = static_cast<Integer>(päiviä);
        Määrä(k) = static_cast<Integer>(määrä);
    }
    // The day's batch b = Int(Rnd × 5) + 5.
    void Päivä(int erä)
    {
        // Picks a draw in the middle of the band for the wanted batch: for erä 7, (7 - 5 + 0.5) /
        // 5 = 0.5, and Int(0.5 × 5) + 5 = 7.
        rnd.arvot = {(erä - 5 + 0.5) / 5.0};
        Rakennustyöt(peli);
        // Each day's step must take exactly one draw.
        EXPECT_TRUE(rnd.arvot.empty());
    }
};

struct Lautarivi {
    const char* nimi;
    bool käytäLautoja;
    int kirvesmiehiä;
    float lautoja;
    int päiviä;
    int erä;
    float lautojaJäljellä;
    int päiviäJäljellä; // 0: complete
};

TEST_F(Rakennus, LaudatJaPäivät)
{
    // Every row orders 50 store units. A carpenter uses a batch of boards only when the stock is
    // above the batch, and each use takes one more day off. With one carpenter, 8 boards and batch
    // 7, 7 boards go and the days fall 3 to 1. Three carpenters with 100 boards and batch 9 use 27
    // and pass zero. An order on its last day completes without boards.
    const Lautarivi rivit[] = {
        {"yksi päivä: valmis ilman lautoja", true, 2, 100, 1, 5, 100, 0},
        {"varasto yhtä suuri kuin erä", true, 1, 7, 3, 7, 7, 2},
        {"yksi kirvesmies", true, 1, 8, 3, 7, 1, 1},
        {"kolme kirvesmiestä ohittaa nollan", true, 3, 100, 2, 9, 73, 0},
        {"laudat loppuvat kesken", true, 3, 20, 10, 9, 2, 7},
        {"ilman valintaa", false, 3, 100, 3, 5, 100, 2},
        {"ilman kirvesmiehiä", true, 0, 100, 3, 5, 100, 2},
    };
    for (const Lautarivi& r : rivit) {
        SCOPED_TRACE(r.nimi);
        ui.lista.clear();
        m.VarastonKoko = 100;
        m.KäytäLautoja = r.käytäLautoja;
        m.Työläiset[Ammatti::Kirvesmies] = r.kirvesmiehiä;
        m.TuoteVarasto[Tuote::Lauta] = r.lautoja;
        Tilaa(Rakennuslaji::Varasto, r.päiviä, 50);
        Päivä(r.erä);
        EXPECT_FLOAT_EQ(m.TuoteVarasto[Tuote::Lauta], r.lautojaJäljellä);
        EXPECT_EQ(Päiviä(Rakennuslaji::Varasto), r.päiviäJäljellä);
        // On completion the store grows by the 50 ordered units and the quantity slot is cleared.
        if (r.päiviäJäljellä == 0) {
            EXPECT_FLOAT_EQ(m.VarastonKoko, 150);
            EXPECT_EQ(Määrä(Rakennuslaji::Varasto), 0);
            EXPECT_EQ(ui.lista, std::vector<std::string>{"Varastosi laajennustyö on nyt valmis!"});
        } else {
            EXPECT_FLOAT_EQ(m.VarastonKoko, 100);
            EXPECT_EQ(Määrä(Rakennuslaji::Varasto), 50);
            EXPECT_TRUE(ui.lista.empty());
        }
    }
}

TEST_F(Rakennus, ValmistuminenKohteittain)
{
    // Completions follow kind order, and each one reports a line: barn 5 + 10, silo 50 + 100,
    // sawmill level 0 to 1, packing plant 2 to 3. The dairy, at 4 days, only counts down.
    m.NavetanKoko = 5;
    m.SiilonKoko = 50;
    m.RakennusKoko[LaitosKohta(Rakennuslaji::Pakkaamo)] = 2;
    Tilaa(Rakennuslaji::Navetta, 1, 10);
    Tilaa(Rakennuslaji::Siilo, 1, 100);
    Tilaa(Rakennuslaji::Saha, 1, 1);
    Tilaa(Rakennuslaji::Pakkaamo, 1, 1);
    Tilaa(Rakennuslaji::Meijeri, 4, 1);
    Päivä(5);
    EXPECT_FLOAT_EQ(m.NavetanKoko, 15);
    EXPECT_FLOAT_EQ(m.SiilonKoko, 150);
    EXPECT_EQ(m.RakennusKoko[LaitosKohta(Rakennuslaji::Saha)], 1);
    EXPECT_EQ(m.RakennusKoko[LaitosKohta(Rakennuslaji::Pakkaamo)], 3);
    EXPECT_EQ(m.RakennusKoko[LaitosKohta(Rakennuslaji::Meijeri)], 0);
    EXPECT_EQ(Päiviä(Rakennuslaji::Meijeri), 3);
    const std::vector<std::string> odotettu{
        "Navettasi laajennustyö on nyt valmis!", "Siilosi laajennustyö on nyt valmis!",
        "Rakennuksesi saha on nyt valmis!", "Rakennuksesi pakkaamo on nyt valmis!"};
    EXPECT_EQ(ui.lista, odotettu);
}

TEST_F(Rakennus, AiemmatKohteetKäyttävätLaudatEnsin)
{
    m.KäytäLautoja = true;
    m.Työläiset[Ammatti::Kirvesmies] = 1;
    // The barn, served first, takes 6 of the 12 boards and falls from 5 days to 3. The mill then
    // finds 6, not above its batch of 6, and loses only the day.
    m.TuoteVarasto[Tuote::Lauta] = 12;
    Tilaa(Rakennuslaji::Mylly, 5, 1);
    Tilaa(Rakennuslaji::Navetta, 5, 1);
    Päivä(6);
    EXPECT_EQ(Päiviä(Rakennuslaji::Navetta), 3);
    EXPECT_EQ(Päiviä(Rakennuslaji::Mylly), 4); // 6 boards left, not above the batch
    EXPECT_FLOAT_EQ(m.TuoteVarasto[Tuote::Lauta], 6);
}

TEST_F(Rakennus, EräArvotaanJokaPäivä)
{
    // The batch is drawn even with no orders, so the scripted draw must be used up.
    Päivä(5); // no orders: the draw is still made
    EXPECT_TRUE(ui.lista.empty());
}

// An order the file brought past its building's top once finished at level 6, or overflowed
// the level's byte with error 6 at the month end; now it stops at the top.
TEST_F(Rakennus, ValmisTilausPysähtyyYlimpäänKokoon)
{
    struct Tapaus {
        Rakennuslaji laji;
        double koko;
        int määrä;
        double valmis;
    };
    // The tops of the saved ranges for plant levels and for the silo, barn and store sizes.
    const double tasot = välit::RakennusKoko.ylä;
    const double siilot = välit::SiilonKoko.ylä;
    const double navetat = välit::NavetanKoko.ylä;
    const double varastot = välit::VarastonKoko.ylä;
    // A finished order stops at its kind's top. A store already at the top stays there, while one
    // 600 below gains the full 500.
    const Tapaus tapaukset[] = {
        {Rakennuslaji::Meijeri, 2, 4, tasot},
        {Rakennuslaji::Meijeri, 2, 254, tasot},
        {Rakennuslaji::Saha, tasot - 1, 1, tasot},
        {Rakennuslaji::Siilo, siilot - 50, 1000, siilot},
        {Rakennuslaji::Navetta, navetat - 5, 100, navetat},
        {Rakennuslaji::Varasto, varastot, 500, varastot},
        {Rakennuslaji::Varasto, varastot - 600, 500, varastot - 100},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(::testing::Message() << RakennusNimi[t.laji] << " " << t.koko << " + " << t.määrä);
        m = Muuttujat{};
        ui.lista.clear();
        switch (t.laji) {
        case Rakennuslaji::Navetta: m.NavetanKoko = static_cast<Single>(t.koko); break;
        case Rakennuslaji::Siilo: m.SiilonKoko = static_cast<Single>(t.koko); break;
        case Rakennuslaji::Varasto: m.VarastonKoko = static_cast<Single>(t.koko); break;
        default: m.RakennusKoko[LaitosKohta(t.laji)] = static_cast<Byte>(t.koko);
        }
        Tilaa(t.laji, 1, t.määrä);
        Päivä(5);
        const double koko = t.laji == Rakennuslaji::Navetta ? m.NavetanKoko
                            : t.laji == Rakennuslaji::Siilo  ? m.SiilonKoko
                            : t.laji == Rakennuslaji::Varasto ? m.VarastonKoko
                                                              : m.RakennusKoko[LaitosKohta(t.laji)];
        EXPECT_EQ(koko, t.valmis);
        EXPECT_EQ(Määrä(t.laji), 0);
        // An order stopped at the top still reports exactly one completion line.
        EXPECT_EQ(ui.lista.size(), 1u);
    }
}

} // namespace
} // namespace torpi
