// The day's weather against hand-worked draws.
#include <gtest/gtest.h>

#include <string>

#include "events/Keli.h"
#include "gamestate/Peli.h"
#include "gamestate/Tallennevalit.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

// Draws that give Int(Rnd × n) = k.
double Nosto(int k, int n)
{
    return (k + 0.5) / n;
}

struct Sää : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    Muuttujat& m = peli.m;

    // One day: drift Int(Rnd × c) (by season), band step d − 1 of 0..2, sky change + 2 of 0..4,
    // thunder and hail (true: the draw is 0).
    void Päivä(int ajelehdinta, int c, int askel, int taivas, bool ukkonen, bool rae)
    {
        rnd.arvot = {Nosto(ajelehdinta, c), Nosto(askel - 1, 3), Nosto(taivas + 2, 5),
                     ukkonen ? 0.0 : 0.5, rae ? 0.0 : 0.5};
        Keli(peli);
        EXPECT_TRUE(rnd.arvot.empty()) << "draws left";
    }
};

struct Lämpörivi {
    const char* vuodenaika;
    int kuukausi;
    int lämpö;
    int ajelehdinta; // Int(Rnd × c)
    int c;
    int askel;
    int uusiLämpö;
};

TEST_F(Sää, LämpötilaAjelehtiiKuukaudenVälissä)
{
    constexpr int Alin = static_cast<int>(välit::Lämpötila.ala);
    constexpr int Ylin = static_cast<int>(välit::Lämpötila.ylä);
    const Lämpörivi rivit[] = {
        {"Kesä", 6, 20, 2, 5, 3, 20},     // no drift, inside the band
        {"Kevät", 4, 5, 6, 7, 1, 9},      // spring's largest rise, +4
        {"Syksy", 10, 5, 0, 4, 1, 3},     // autumn's largest fall, −2
        {"Syksy", 10, 5, 3, 4, 1, 6},     // and its largest rise, +1
        {"Talvi", 1, 0, 2, 5, 2, 0},      // 0 is on January's upper bound: stays
        {"Talvi", 1, 1, 2, 5, 1, 0},      // 1 is above it: lowered by d
        {"Talvi", 1, 1, 2, 5, 3, -2},
        {"Kesä", 5, 4, 2, 5, 2, 6},       // below May's lower bound: raised by d
        {"Kesä", 5, 5, 2, 5, 3, 5},       // on it: stays
        {"Kesä", 7, 37, 4, 5, 3, 36},     // drifts up 2, then lowered by 3
        // At the ends of what a save holds, drifting out further than the band pulls back: the
        // temperature stops at the end, not a degree past it.
        {"Kevät", 4, Ylin, 6, 7, 1, Ylin},  // +4, then −1
        {"Kesä", 7, Ylin, 4, 5, 1, Ylin},   // +2, then −1
        {"Syksy", 10, Alin, 0, 4, 1, Alin}, // −2, then +1
        {"Talvi", 2, Alin, 0, 5, 1, Alin},
    };
    for (const Lämpörivi& r : rivit) {
        SCOPED_TRACE(std::string(r.vuodenaika) + " " + std::to_string(r.kuukausi) + " " + std::to_string(r.lämpö));
        m.Vuodenaika = r.vuodenaika;
        m.Kuukausi = static_cast<Byte>(r.kuukausi);
        m.Lämpötila = static_cast<Integer>(r.lämpö);
        Päivä(r.ajelehdinta, r.c, r.askel, 0, false, false);
        EXPECT_EQ(m.Lämpötila, r.uusiLämpö);
    }
}

struct Kuvarivi {
    int pilvisyys;   // before the day
    int muutos;      // −2..2
    int lämpö;
    bool ukkonen, rae;
    int uusiPilvisyys;
    int kuva;
};

TEST_F(Sää, TaivasJaKuva)
{
    const Kuvarivi rivit[] = {
        {0, -2, 20, false, false, 1, 0}, // a sky of 0, as at program start, is raised to 1
        {0, 2, 20, false, false, 2, 1},
        {6, 2, 20, false, false, 6, 5},  // and held at 6
        {4, 0, 20, false, false, 4, 3},
        {5, 0, 0, false, false, 5, 4},   // at 0 degrees it rains
        {6, 0, 0, false, false, 6, 5},
        {5, 0, -3, false, false, 5, 6},  // below zero it snows
        {6, 0, -3, false, false, 6, 7},
        {3, 0, -3, false, false, 3, 2},
        {2, 0, 20, true, false, 2, 8},   // thunder
        {2, 0, 20, true, true, 2, 9},    // both: hail stays
        {1, 0, 20, true, false, 1, 0},   // no thunder under a clear sky
        {4, 0, 15, true, false, 4, 3},   // nor at 15 degrees
        {3, 0, 20, false, true, 3, 2},   // no hail with sky 3
        {2, 0, 30, false, true, 2, 1},   // nor at 30 degrees
        {2, 0, 0, false, true, 2, 1},    // nor at 0
    };
    for (const Kuvarivi& r : rivit) {
        SCOPED_TRACE(std::to_string(r.pilvisyys) + " " + std::to_string(r.muutos) + " " + std::to_string(r.lämpö));
        m.Vuodenaika = "Kesä";
        m.Kuukausi = static_cast<Byte>(r.lämpö > 0 ? 6 : 12);
        m.Lämpötila = static_cast<Integer>(r.lämpö);
        m.Pilvisyys = static_cast<Integer>(r.pilvisyys);
        Päivä(2, 5, 2, r.muutos, r.ukkonen, r.rae);
        ASSERT_EQ(m.Lämpötila, r.lämpö);
        EXPECT_EQ(m.Pilvisyys, r.uusiPilvisyys);
        EXPECT_EQ(peli.pää.SääKuva, r.kuva);
        EXPECT_EQ(MyrskySää(peli), r.kuva >= 8);
    }
}

TEST_F(Sää, LämpömittarinTekstiJaVäri)
{
    struct Rivi {
        int lämpö;
        const char* teksti;
        std::uint32_t väri;
    };
    const Rivi rivit[] = {
        {25, "+25 °c", 0xFA4632}, // RGB(250, 70, 50)
        {0, "+0 °c", 0x7D7800},
        {31, "+31 °c", 0xFF3A3E}, // red held at 255
        {-5, "-5 °c", 0xAA69FF},  // RGB(170, 105, 255)
        {-34, "-34 °c", 0x0012FF}, // red held at 0
    };
    for (const Rivi& r : rivit) {
        SCOPED_TRACE(r.lämpö);
        m.Vuodenaika = "Talvi";
        m.Kuukausi = static_cast<Byte>(r.lämpö > 0 ? 7 : r.lämpö == 0 ? 1 : 2);
        m.Lämpötila = static_cast<Integer>(r.lämpö);
        Päivä(2, 5, 2, 0, false, false);
        ASSERT_EQ(m.Lämpötila, r.lämpö);
        EXPECT_EQ(peli.pää.AsteLuku, r.teksti);
        EXPECT_EQ(peli.pää.AsteLukuVäri, r.väri);
    }
}

TEST_F(Sää, AuringonpaisteJaSadeKertyvät)
{
    m.Vuodenaika = "Kesä";
    m.Kuukausi = 6;
    m.Lämpötila = 20;
    m.Auringonpaiste = 10;
    m.Sademäärä = 5;
    m.Pilvisyys = 3;
    Päivä(2, 5, 2, -2, false, false); // sky 1: + 0.8 sunshine
    EXPECT_FLOAT_EQ(m.Auringonpaiste, 10 * 0.92f + 0.8f);
    EXPECT_FLOAT_EQ(m.Sademäärä, 5 * 0.92f);

    Päivä(2, 5, 2, 2, false, false); // sky 3: + 0.2
    EXPECT_FLOAT_EQ(m.Auringonpaiste, (10 * 0.92f + 0.8f) * 0.92f + 0.2f);

    m.Auringonpaiste = 0;
    m.Sademäärä = 0;
    m.Pilvisyys = 6;
    Päivä(2, 5, 2, 0, true, false); // thunder does not count
    EXPECT_EQ(peli.pää.SääKuva, UkkosKuva);
    EXPECT_FLOAT_EQ(m.Sademäärä, 0.8f);
    EXPECT_FLOAT_EQ(m.Auringonpaiste, 0);

    for (auto [pilvisyys, sade] : {std::pair{4, 0.2f}, std::pair{5, 0.4f}}) {
        m.Sademäärä = 0;
        m.Pilvisyys = static_cast<Integer>(pilvisyys);
        Päivä(2, 5, 2, 0, false, false);
        EXPECT_FLOAT_EQ(m.Sademäärä, sade);
    }
}

TEST_F(Sää, TuntematonVuodenaikaJaKuukausi)
{
    // An unknown season skips the drift and its draw.
    m.Vuodenaika = "Kesäkuu";
    m.Kuukausi = 6;
    m.Lämpötila = 20;
    rnd.arvot = {0.0, Nosto(2, 5), 0.5, 0.5};
    Keli(peli);
    EXPECT_TRUE(rnd.arvot.empty());
    EXPECT_EQ(m.Lämpötila, 20);
    EXPECT_EQ(ui.Kutsut("Ilmoitus"),
              std::vector<std::string>{"Ilmoitus Torpi: Torpi havaitsi virheen vuodenajan asetemuutoksessa!"});

    // An unknown month still draws its step but moves nothing.
    ui.kutsut.clear();
    m.Vuodenaika = "Kesä";
    m.Kuukausi = 13;
    m.Lämpötila = 90;
    Päivä(2, 5, 3, 0, false, false);
    EXPECT_EQ(m.Lämpötila, 90);
    EXPECT_EQ(ui.Kutsut("Ilmoitus"),
              std::vector<std::string>{"Ilmoitus Torpi: Ongelma säätilan tarkastuksessa. Tuntematon kuukausi"});
}

} // namespace
} // namespace torpi
