// Feeding from the silo and the fodder warnings.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "gamestate/Kalenteri.h"
#include "gamestate/Peli.h"
#include "gamestate/Tallennekohteet.h"
#include "livestock/Ruokinta.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

using L = Eläinlaji;
using K = Eläinluokka;

// Fresh game per test on a scripted random source. m aliases its state so cases can set it
// directly.
struct Ruokinta_ : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    Muuttujat& m = peli.m;
};

TEST_F(Ruokinta_, RehuntarveLaskeeKaikkiLuokat)
{
    // A fresh state has no animals and so no need.
    EXPECT_EQ(Rehuntarve(m), 0);
    for (int k = 0; k < 4; ++k) {
        m.EläinMäärät[L::Nauta][k] = 1;  // 4 × 5
        m.EläinMäärät[L::Hevonen][k] = 1; // 4 × 5
        m.EläinMäärät[L::Sika][k] = 1;    // 4 × 3
        m.EläinMäärät[L::Lammas][k] = 1;  // 4 × 3
        m.EläinMäärät[L::Kettu][k] = 1;   // 1 + 1 + 1 + 2
    }
    m.EläinMäärät[L::Siipikarja][K::Naaras] = 3; // 1.5
    EXPECT_EQ(Rehuntarve(m), 70); // 69 + 1.5 rounds to the even 70
    m.EläinMäärät[L::Siipikarja][K::Naaras] = 5; // 71.5 → 72
    EXPECT_EQ(Rehuntarve(m), 72);
}

// Only cows are set as grazers; every other count keeps its fresh zero.
struct Osuusrivi {
    const char* nimi;
    float laidun;
    int laiduntajia; // cows
    const char* vuodenaika;
    double osuus;
};

TEST_F(Ruokinta_, SiilonOsuusLaitumenJaVuodenajanMukaan)
{
    // Winter and no pasture both take the whole share from the silo. Otherwise room per grazer and
    // season decide: ample summer pasture gives 0.4, ample autumn 0.3, and a crowded spring 1.0.
    const Osuusrivi rivit[] = {
        {"ei laidunta", 0, 10, "Kesä", 1.0},
        {"väljä laidun kesällä", 100, 1, "Kesä", 0.4},
        {"ei laiduntajia", 10, 0, "Kesä", 0.4},
        {"keskikokoinen", 10, 60, "Kesä", 0.6},
        {"ahdas laidun keväällä", 1, 50, "Kevät", 1.0},
        {"väljä syksyllä", 100, 1, "Syksy", 0.3},
        {"talvella aina siilosta", 100, 1, "Talvi", 1.0},
    };
    for (const Osuusrivi& r : rivit) {
        SCOPED_TRACE(r.nimi);
        m.LaidunmaaHa = r.laidun;
        m.EläinMäärät[L::Nauta][K::Naaras] = r.laiduntajia;
        m.Vuodenaika = r.vuodenaika;
        // DOUBLE_EQ allows a few units of rounding in the computed share.
        EXPECT_DOUBLE_EQ(SiilonOsuus(m), r.osuus);
    }
}

struct Syöntirivi {
    const char* nimi;
    std::pair<L, K> luokka;
    int n;
    std::initializer_list<double> nostot;
    double syöty;
};

TEST_F(Ruokinta_, AnnoksetRyhmittäin)
{
    // Without pasture every grazer takes its whole ration from the silo.
    const Syöntirivi rivit[] = {
        {"yksi lehmä syö kahdesti", {L::Nauta, K::Naaras}, 1, {0, 0.99}, (3 + 2) + (3 + 4)},
        {"sonni", {L::Nauta, K::Uros}, 1, {0.5, 0.5}, 2 * (3 + 3)},
        {"tamma", {L::Hevonen, K::Naaras}, 1, {0, 0}, 2 * (2 + 2)},
        {"ori", {L::Hevonen, K::Uros}, 2, {0, 0, 0.99}, 3 * 4 + 2},
        {"emakko", {L::Sika, K::Naaras}, 1, {0, 0.99}, (2 + 0 + 2) + (2 + 1 + 2)},
        {"karju", {L::Sika, K::Uros}, 1, {0.5, 0.5}, 2 * 5},
        {"uuhi", {L::Lammas, K::Naaras}, 1, {0, 0.99}, (1 + 2) + (1 + 3)},
        {"pässi", {L::Lammas, K::Uros}, 1, {0, 0}, 6},
        {"naaraskettu", {L::Kettu, K::Naaras}, 2, {0, 0.99, 0}, 1 + 2 + 1},
        {"uroskettu", {L::Kettu, K::Uros}, 1, {0.99, 0.99}, 4},
        {"kanat ilman arvontaa", {L::Siipikarja, K::Naaras}, 9, {}, 10},
        {"kukot", {L::Siipikarja, K::Uros}, 1, {}, 2},
        {"nuoret eivät syö", {L::Nauta, K::Nuori}, 5, {}, 0},
    };
    for (const Syöntirivi& r : rivit) {
        SCOPED_TRACE(r.nimi);
        // A full reset leaves only this row's class and a silo of 100, so the drop in the silo is
        // exactly what the class ate.
        m = Muuttujat{};
        m.Vuodenaika = "Kesä";
        m.TuoteVarasto[Tuote::Rehu] = 100;
        // Starting the ration count at 1 shows the eaten amount is added to it.
        m.Syönnit[r.luokka.first] = 1;
        m.EläinMäärät[r.luokka.first][r.luokka.second] = r.n;
        rnd.arvot = r.nostot;
        Ruokinta(peli);
        // Each row scripts exactly the draws its class takes: two for one cow, none for hens,
        // cocks or young.
        EXPECT_TRUE(rnd.arvot.empty()) << "draws left";
        EXPECT_FLOAT_EQ(m.TuoteVarasto[Tuote::Rehu], static_cast<float>(100 - r.syöty));
        EXPECT_EQ(m.Syönnit[r.luokka.first], 1 + static_cast<Long>(r.syöty));
    }
}

// A class at the largest count: the ration without a draw is counted at once, and no counter
// passes its range (the loop would run past it, or for ever).
TEST_F(Ruokinta_, SuurinLuokkaIlmanArvontaaLasketaanKerralla)
{
    m.Vuodenaika = "Kesä";
    m.TuoteVarasto[Tuote::Rehu] = 100;
    // One below the Long maximum: a per-animal loop would run very long or overflow its counter.
    m.EläinMäärät[L::Siipikarja][K::Naaras] = 2147483646;
    Ruokinta(peli);
    // No draws confirms the hens' ration is computed in one step.
    EXPECT_EQ(rnd.nostot, 0);
    // At this size a float cannot hold the 100 exactly, so the check compares float values.
    EXPECT_FLOAT_EQ(m.TuoteVarasto[Tuote::Rehu], 100.0f - 2147483647.0f);
    // The month's count of rations stops at what a saved game holds.
    const auto ylä = static_cast<Long>(välit::Syönnit.ylä);
    // The ration count is clamped to the saved game's upper bound instead of wrapping.
    EXPECT_EQ(m.Syönnit[L::Siipikarja], ylä);

    // One more, past what a Long holds: no overflow, the count stays at its top.
    m.Syönnit[L::Siipikarja] = 0;
    // The Long maximum itself.
    m.EläinMäärät[L::Siipikarja][K::Naaras] = 2147483647;
    EXPECT_NO_THROW(Ruokinta(peli));
    EXPECT_EQ(m.Syönnit[L::Siipikarja], ylä);
}

TEST_F(Ruokinta_, LaitumeltaOsaJaSiiloVoiMennäMiinukselle)
{
    // Ample pasture in summer: 40 % of the variable ration from the silo.
    m.Vuodenaika = "Kesä";
    m.LaidunmaaHa = 100;
    m.EläinMäärät[L::Nauta][K::Naaras] = 1;
    m.TuoteVarasto[Tuote::Rehu] = 5;
    rnd.arvot = {0.99, 0.99}; // 2 × (3 + 4 × 0.4)
    Ruokinta(peli);
    // The silo is not held at zero: 5 − 9.2 leaves −4.2.
    EXPECT_FLOAT_EQ(m.TuoteVarasto[Tuote::Rehu], 5 - 9.2f);
    EXPECT_EQ(m.Syönnit[L::Nauta], 9); // 9.2 rounded
}

// ostaRehu is the automatic-purchase setting, and lista holds the warnings expected on the
// player's list.
struct Varoitusrivi {
    const char* nimi;
    float rehu;
    float raha;
    int ostaRehu;
    int kirjanpitäjiä;
    std::vector<std::string> lista;
};

TEST_F(Ruokinta_, RehuvaroituksetNeljänPäivänTarpeesta)
{
    // With a daily need of 10, the threshold is four days, 40 kg. So 40 passes, while 39.5 warns
    // and shows as 40. Cash, automatic purchase and accountants choose which message appears.
    const Varoitusrivi rivit[] = {
        {"neljän päivän tarve riittää", 40, 100, 0, 0, {}},
        {"rahaa on", 39.5f, 100, 0, 0, {"Rehua jäljellä 40 Kg!!"}},
        {"rahat loppu, automaattiosto ja kirjanpitäjä", 10, 0, 1, 1, {"Rehua jäljellä 10 Kg ja rahat loppu!"}},
        {"automaattiosto ilman kirjanpitäjää", 10, -5, 1, 0, {"Rehua 10 Kg, Rehun automaattiostoon ei varaa!"}},
        {"nälkäpäivän jälkeen", 0, 0, 0, 3, {"Rehua jäljellä 0 Kg eikä ole varaa ostaa lisää."}},
    };
    for (const Varoitusrivi& r : rivit) {
        SCOPED_TRACE(r.nimi);
        ui.lista.clear();
        m.TuoteVarasto[Tuote::Rehu] = r.rehu;
        m.Raha = r.raha;
        // The automatic-purchase setting is read from the products window control.
        peli.ik.Tuotteet.OstaRehu().Value = static_cast<Integer>(r.ostaRehu);
        m.Työläiset[Ammatti::Kirjanpitäjä] = r.kirjanpitäjiä;
        RehuVaroitukset(peli, 10);
        EXPECT_EQ(ui.lista, r.lista);
    }
    // Without animals there is no need and no warning, even with an empty silo.
    ui.lista.clear();
    // Feed and cash keep the last row's zeros, yet a zero need still gives no warning.
    RehuVaroitukset(peli, 0);
    EXPECT_TRUE(ui.lista.empty());
}

} // namespace
} // namespace torpi
