// The herd's month end: the young grow up by species and month, and litters are born with
// their conditions, on a scripted random source.
#include <gtest/gtest.h>

#include "gamestate/Maararajat.h"
#include "gamestate/Peli.h"
#include "livestock/Lisaantyminen.h"
#include "livestock/Vanhentuminen.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

using L = Eläinlaji;
using C = Eläinluokka;
using Luokat = Taulu<Long, 0, 3>; // female, juvenile, newborn, male

struct Elinkierto : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    Luokat& Laji(L laji) { return peli.m.EläinMäärät[laji]; }
};

TEST_F(Elinkierto, EachSpeciesAgesOnItsOwnMonths)
{
    // Which species age at the end of each month (poultry, sheep, pigs, foxes, cattle, horses).
    const struct {
        int kuukausi;
        bool ikääntyy[6];
    } kuukaudet[] = {
        {1, {true, true, true, true, true, true}},      {2, {false, false, false, false, false, false}},
        {3, {true, false, false, false, false, false}}, {4, {false, true, true, true, false, false}},
        {7, {true, true, true, true, false, false}},    {10, {false, true, true, true, false, false}},
        {12, {false, false, false, false, false, false}},
    };
    const L lajit[] = {L::Siipikarja, L::Lammas, L::Sika, L::Kettu, L::Nauta, L::Hevonen};
    for (const auto& k : kuukaudet) {
        SCOPED_TRACE(k.kuukausi);
        for (L laji : lajit)
            Laji(laji) = {{0, 1, 2, 0}}; // a lone juvenile always becomes a female, with no draw
        peli.m.Kuukausi = static_cast<Byte>(k.kuukausi);
        rnd.nostot = 0;
        Vanhentuminen(peli);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(Laji(lajit[i]), k.ikääntyy[i] ? (Luokat{{1, 2, 0, 0}}) : (Luokat{{0, 1, 2, 0}})) << i;
        EXPECT_EQ(rnd.nostot, 0);
    }
    // The statistics get the adult total every month, aged or not.
    EXPECT_EQ(peli.ik.Käyrät.Eläimiä, (std::vector<String>{"6", "0", "1", "3", "4", "3", "0"}));
}

TEST_F(Elinkierto, SeveralJuvenilesMayGiveOneMale)
{
    const struct {
        double rnd;
        Luokat jälkeen;
    } tapaukset[] = {{0.0, {{2 + 4, 1, 0, 1 + 1}}}, {0.25, {{2 + 5, 1, 0, 1}}}, {0.99, {{2 + 5, 1, 0, 1}}}};
    for (const auto& t : tapaukset) {
        Laji(L::Nauta) = {{2, 5, 1, 1}};
        peli.m.Kuukausi = 1;
        rnd.arvot = {t.rnd};
        Vanhentuminen(peli);
        EXPECT_EQ(Laji(L::Nauta), t.jälkeen) << t.rnd;
        EXPECT_TRUE(rnd.arvot.empty());
    }
}

struct Poikue : Elinkierto {
    // Six chance draws, then the litter draws.
    void Arvonnat(std::initializer_list<double> mahdollisuudet, std::initializer_list<double> poikueet)
    {
        rnd.arvot.assign(mahdollisuudet);
        rnd.arvot.insert(rnd.arvot.end(), poikueet);
        rnd.nostot = 0;
    }
    static constexpr double Ei = 0.99; // a chance draw that gives no birth
};

TEST_F(Poikue, HensAndARoosterHatchSevenOnALuckyDraw)
{
    peli.m.NavetanKoko = 100;
    const struct {
        double arvo;
        Long poikasia;
    } tapaukset[] = {{0.0, 7}, {2.0 / 7 - 1e-9, 7}, {2.0 / 7 + 1e-9, 0}};
    for (const auto& t : tapaukset) {
        Laji(L::Siipikarja) = {{10, 0, 0, 1}};
        Arvonnat({t.arvo, Ei, Ei, Ei, Ei, Ei}, {0.5, 0.5, 0.5, 0.5});
        Lisääntyminen(peli);
        EXPECT_EQ(Laji(L::Siipikarja)[C::Vastasyntynyt], t.poikasia) << t.arvo;
        EXPECT_EQ(rnd.nostot, 10);
    }
}

TEST_F(Poikue, LittersFollowTheMothersAndTheEquipment)
{
    peli.m.NavetanKoko = 100000;
    for (L laji : {L::Siipikarja, L::Lammas, L::Sika, L::Kettu, L::Nauta, L::Hevonen})
        Laji(laji) = {{0, 0, 0, 1}};
    Laji(L::Siipikarja)[C::Naaras] = 40;
    Laji(L::Lammas)[C::Naaras] = 100; // ewes \ 50 = 2
    Laji(L::Sika)[C::Naaras] = 60;    // sows \ 30 = 2
    Laji(L::Kettu)[C::Naaras] = 80;   // vixens \ 40 = 2
    Laji(L::Nauta)[C::Naaras] = 1;
    Laji(L::Hevonen)[C::Naaras] = 1;
    peli.m.TarvikeOstettu[Tarvikelaji::Hautomo] = true;
    peli.m.TarvikeOstettu[Tarvikelaji::Lattiakanala] = true;
    // Hens: Int(0.75 × 2 + 7) + 1 = 9, then the floor run adds Int(0 + 1) + 1 = 2. Then pigs,
    // foxes and sheep, each at a draw of 0.99.
    Arvonnat({0, 0, 0, 0, 0, 0}, {0.75, 0.3, 0.99, 0.99, 0.99});
    Lisääntyminen(peli);
    EXPECT_EQ(rnd.nostot, 11);
    EXPECT_EQ(Laji(L::Siipikarja)[C::Vastasyntynyt], 11);
    EXPECT_EQ(Laji(L::Sika)[C::Vastasyntynyt], 7);   // Int(0.99 × 2 + 5) + 1
    EXPECT_EQ(Laji(L::Kettu)[C::Vastasyntynyt], 5);  // Int(0.99 × 2 + 3) + 1
    EXPECT_EQ(Laji(L::Lammas)[C::Vastasyntynyt], 3); // Int(0.99 × 2 + 1) + 1
    EXPECT_EQ(Laji(L::Nauta)[C::Vastasyntynyt], 1);
    EXPECT_EQ(Laji(L::Hevonen)[C::Vastasyntynyt], 1);
    EXPECT_TRUE(ui.kutsut.empty());
}

TEST_F(Poikue, AFatherOrAnInseminatorAndAMother)
{
    peli.m.NavetanKoko = 1000;
    const struct {
        const char* nimi;
        Luokat lehmät;
        Long siementäjiä;
        Integer motivaatio;
        double arvo; // the cattle's chance draw, k = 11
        Long vasikoita;
    } tapaukset[] = {
        {"cows without a bull", {{5, 0, 0, 0}}, 0, 0, 0.0, 0},
        {"a bull without a cow", {{0, 0, 0, 1}}, 0, 0, 0.0, 0},
        {"an inseminator instead of a bull", {{5, 0, 0, 0}}, 1, 0, 2.5 / 11, 1},
        {"one inseminator makes a draw of 2 enough", {{5, 0, 0, 1}}, 1, 0, 3.0 / 11 - 1e-9, 1},
        {"but not 3", {{5, 0, 0, 1}}, 1, 0, 3.0 / 11 + 1e-9, 0},
        {"motivation widens the chance", {{5, 0, 0, 0}}, 1, 2, 5.0 / 11 - 1e-9, 1},
        {"a big herd of cows widens it too", {{300, 0, 0, 1}}, 0, 0, 5.0 / 11 - 1e-9, 1},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        peli.m.EläinMäärät = {};
        Laji(L::Nauta) = t.lehmät;
        peli.m.Työläiset[Ammatti::Siementäjä] = t.siementäjiä;
        peli.m.Työmotivaatio[Ammatti::Siementäjä] = t.motivaatio;
        ui.kutsut.clear();
        Arvonnat({Ei, Ei, Ei, Ei, t.arvo, Ei}, {0, 0, 0, 0});
        Lisääntyminen(peli);
        EXPECT_EQ(Laji(L::Nauta)[C::Vastasyntynyt], t.vasikoita);
        EXPECT_TRUE(ui.kutsut.empty()) << "room enough: no headline";
    }
}

TEST_F(Poikue, RoomInTheCowshedCountsTheYoung)
{
    const struct {
        const char* nimi;
        Long muita; // newborn lambs filling the shed besides 1 cow, 1 bull, 9 hens, 1 rooster
        bool otsikko;
        Long vasikoita;
        Long poikasia;
    } tapaukset[] = {
        {"full: a headline and no births", 8, true, 0, 0},
        {"one place: no headline, yet not even a calf fits", 7, false, 0, 0},
        {"eight places: a calf and seven chicks, each on the same count", 0, false, 1, 7},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        ui.kutsut.clear();
        peli.m.EläinMäärät = {};
        peli.m.NavetanKoko = 20;
        Laji(L::Nauta) = {{1, 0, 0, 1}};
        Laji(L::Siipikarja) = {{9, 0, 0, 1}};
        Laji(L::Lammas)[C::Vastasyntynyt] = t.muita;
        Arvonnat({0, Ei, Ei, Ei, 0, Ei}, {0, 0, 0, 0});
        Lisääntyminen(peli);
        EXPECT_EQ(ui.kutsut, t.otsikko ? std::vector<std::string>{"Lista: Eläimesi ei voi lisääntyä tilanpuutteen "
                                                                   "vuoksi!"}
                                       : std::vector<std::string>{});
        EXPECT_EQ(Laji(L::Nauta)[C::Vastasyntynyt], t.vasikoita);
        EXPECT_EQ(Laji(L::Siipikarja)[C::Vastasyntynyt], t.poikasia);
    }

    // Females alone never breed, and a full shed says nothing about them.
    ui.kutsut.clear();
    peli.m.EläinMäärät = {};
    Laji(L::Nauta)[C::Naaras] = 30;
    Arvonnat({0, 0, 0, 0, 0, 0}, {0, 0, 0, 0});
    Lisääntyminen(peli);
    EXPECT_TRUE(ui.kutsut.empty());
    EXPECT_EQ(Laji(L::Nauta)[C::Vastasyntynyt], 0);
}

TEST_F(Elinkierto, AYearOfCowsAndCalves)
{
    // A newborn born at one month end becomes a juvenile at its species' next ageing and an
    // adult at the one after.
    peli.m.NavetanKoko = 1000;
    Laji(L::Nauta) = {{1, 0, 0, 1}};
    const double ei = 0.99;
    for (int kuukausi = 6; kuukausi <= 12 + 1; ++kuukausi) {
        peli.m.Kuukausi = static_cast<Byte>((kuukausi - 1) % 12 + 1);
        Vanhentuminen(peli);
        // A calf only in the first June.
        rnd.arvot = {ei, ei, ei, ei, kuukausi == 6 ? 0.0 : ei, ei, 0, 0, 0, 0};
        Lisääntyminen(peli);
        ASSERT_TRUE(rnd.arvot.empty());
        if (kuukausi < 13)
            EXPECT_EQ(Laji(L::Nauta), (Luokat{{1, 0, 1, 1}})) << kuukausi;
    }
    EXPECT_EQ(Laji(L::Nauta), (Luokat{{1, 1, 0, 1}}));
}

} // namespace
} // namespace torpi

namespace torpi {
namespace {

// Litters stop at the largest herd as purchases do, each litter of the day counted in.
TEST_F(Poikue, NoLitterPastTheLargestHerd)
{
    const struct {
        const char* nimi;
        Long tilaa; // places under the bound
        Long vasikoita;
        Long poikasia;
    } tapaukset[] = {
        {"room for the chicks and the calf", 8, 1, 7},
        {"the chicks come first and fill it", 7, 0, 7},
        {"too little for the chicks, enough for the calf", 6, 1, 0},
        {"no room at all", 0, 0, 0},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        peli.m.EläinMäärät = {};
        peli.m.NavetanKoko = 1e9f;
        Laji(L::Nauta) = {{1, 0, 0, 1}};
        Laji(L::Siipikarja) = {{9, 0, 0, 1}};
        Laji(L::Lammas)[C::Nuori] = EläimiäEnintään - 12 - t.tilaa;
        Arvonnat({0, Ei, Ei, Ei, 0, Ei}, {0, 0, 0, 0});
        Lisääntyminen(peli);
        EXPECT_EQ(Laji(L::Nauta)[C::Vastasyntynyt], t.vasikoita);
        EXPECT_EQ(Laji(L::Siipikarja)[C::Vastasyntynyt], t.poikasia);
    }
}

} // namespace
} // namespace torpi
