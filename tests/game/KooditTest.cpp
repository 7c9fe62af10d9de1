// The hidden code line's codes: each one's effect within its limit and its refusal past it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gamestate/Maararajat.h"
#include "gamestate/Peli.h"
#include "game/Koodit.h"
#include "livestock/Elainlajit.h"
#include "support/FakePelaaja.h"

namespace torpi {
namespace {

// The contract code's draws may take any number of values.
struct Puolet : Satunnainen {
    // Returning the same value on every call means no script can run dry, however many draws a
    // code makes.
    double Rnd() override { return 0.5; }
};

// Each test gets a fresh game built on the recording fake UI and the fixed-draw source, so the UI
// log starts empty.
struct Koodit : ::testing::Test {
    testi::FakePelaaja ui;
    Puolet rnd;
    Peli peli{ui, rnd, Kansio{}};
};

TEST_F(Koodit, VainTarkkaTekstiOnKoodi)
{
    // Only the exact lower-case spelling counts. Changed case, a leading or trailing space, a
    // missing letter, the empty string and the spelling without ö all come back as not a code.
    for (const char* teksti : {"Kelvosupti", "KELVOSUPTI", " kelvosupti", "kelvosupti ", "kelvosupt", "",
                               "Oikein!", "jurppokollyt"})
        EXPECT_EQ(KokeileKoodia(peli, teksti), KoodinTulos::EiKoodia) << teksti;
    // A text that is no code leaves no trace on the UI: no notice and no sound.
    EXPECT_TRUE(ui.kutsut.empty());
    // The name is qualified because inside the test body the bare name means this fixture. Seven
    // codes are expected.
    EXPECT_EQ(torpi::Koodit().size(), 7u);
}

TEST_F(Koodit, JokainenKoodiRajallaan)
{
    using Asetus = std::function<void(Muuttujat&)>;
    using Tarkistus = std::function<void(const Muuttujat&)>;
    // One row per code and starting state: the state set before, plus either the check after
    // acceptance or the notice text expected on refusal.
    struct Tapaus {
        const char* koodi;
        Asetus ennen;
        Tarkistus jälkeen; // empty: refused
        // This text is appended after the notice title "Ilmoitus Torpi: " when the row is checked.
        const char* kielto = "";
    };
    // Puts adults in two species only, cow females and horse males, so the doubling can be traced
    // per species.
    auto aikuisia = [](Muuttujat& m, Long naaras, Long uros) {
        m.EläinMäärät[Eläinlaji::Nauta][Eläinluokka::Naaras] = naaras;
        m.EläinMäärät[Eläinlaji::Hevonen][Eläinluokka::Uros] = uros;
    };
    const Tapaus tapaukset[] = {
        {"kelvosupti", [](Muuttujat& m) { m.Raha = 19999; }, [](const Muuttujat& m) { EXPECT_EQ(m.Raha, 39998); }},
        // A debt is not doubled.
        {"kelvosupti", [](Muuttujat& m) { m.Raha = -1500.5f; },
         [](const Muuttujat& m) { EXPECT_EQ(m.Raha, -1500.5f); }},
        {"kelvosupti", [](Muuttujat& m) { m.Raha = 20000; }, {}, "Sinulla on rahaa jo yli 20.000, et voi huijaa!"},
        {"polkusivenox", [](Muuttujat& m) { m.NavetanKoko = 45; },
         [](const Muuttujat& m) { EXPECT_EQ(m.NavetanKoko, 55); }},
        {"polkusivenox", [](Muuttujat& m) { m.NavetanKoko = 50; }, {},
         "Sinulla on navettaa jo 50, et voi huijaa enempää!"},
        {"quntobelka", [](Muuttujat& m) { m.SiilonKoko = 999; },
         [](const Muuttujat& m) { EXPECT_EQ(m.SiilonKoko, 1998); }},
        {"quntobelka", [](Muuttujat& m) { m.SiilonKoko = 1000; }, {},
         "Sinulla on Siiloa jo yli 1000, et voi huijaa enempää!"},
        {"hentoplusiki", [](Muuttujat& m) { m.VarastonKoko = 999; },
         [](const Muuttujat& m) { EXPECT_EQ(m.VarastonKoko, 1998); }},
        {"hentoplusiki", [](Muuttujat& m) { m.VarastonKoko = 1000; }, {},
         "Sinulla on varastoa jo yli 1000, et voi huijaa enempää!"},
        {"jurppoköllyt", [](Muuttujat& m) { m.NavetanKoko = 30; },
         [](const Muuttujat& m) {
             EXPECT_EQ(m.NavetanKoko, 30); // no adults: nothing changes
         }},
        {"jurppoköllyt",
         [&](Muuttujat& m) {
             // 499 adults, one under the limit of 500, so the code is still accepted. The young
             // cattle and newborn pigs show that only adults double.
             aikuisia(m, 400, 99);
             m.EläinMäärät[Eläinlaji::Nauta][Eläinluokka::Nuori] = 7;
             m.EläinMäärät[Eläinlaji::Sika][Eläinluokka::Vastasyntynyt] = 9;
             m.NavetanKoko = 600;
         },
         [](const Muuttujat& m) {
             // 400 doubles to 800 and 99 to 198, and the barn ends at their sum, 998.
             EXPECT_EQ(m.EläinMäärät[Eläinlaji::Nauta][Eläinluokka::Naaras], 800);
             EXPECT_EQ(m.EläinMäärät[Eläinlaji::Hevonen][Eläinluokka::Uros], 198);
             EXPECT_EQ(m.EläinMäärät[Eläinlaji::Nauta][Eläinluokka::Nuori], 7);
             EXPECT_EQ(m.EläinMäärät[Eläinlaji::Sika][Eläinluokka::Vastasyntynyt], 9);
             EXPECT_EQ(m.NavetanKoko, 998); // grown to hold them
         }},
        // Near the largest herd the doubling stops at it, in the order of the species.
        {"jurppoköllyt",
         [&](Muuttujat& m) {
             // 400 adults, with poultry young filling all but 350 of the largest herd. Cattle take
             // 300 of that room (300 to 600), and horses get only the last 50 (100 to 150).
             aikuisia(m, 300, 100);
             m.EläinMäärät[Eläinlaji::Siipikarja][Eläinluokka::Nuori] = EläimiäEnintään - 400 - 350;
             m.NavetanKoko = 500;
         },
         [](const Muuttujat& m) {
             EXPECT_EQ(m.EläinMäärät[Eläinlaji::Nauta][Eläinluokka::Naaras], 600);
             EXPECT_EQ(m.EläinMäärät[Eläinlaji::Hevonen][Eläinluokka::Uros], 150);
             EXPECT_EQ(EläimiäYhteensä(m), EläimiäEnintään);
             EXPECT_EQ(m.NavetanKoko, 750);
         }},
        {"jurppoköllyt", [&](Muuttujat& m) { aikuisia(m, 400, 100); }, {},
         "Sinulla on eläimiä jo yli 500, et voi huijaa enempää!"},
        // At the largest herd nothing could be doubled: the code is refused, not accepted.
        {"jurppoköllyt",
         [&](Muuttujat& m) {
             // The herd already equals the largest size, so there is no room left and the code is
             // refused even though the adults stay under 500.
             aikuisia(m, 300, 100);
             m.EläinMäärät[Eläinlaji::Siipikarja][Eläinluokka::Nuori] = EläimiäEnintään - 400;
             m.NavetanKoko = 500;
         },
         {}, "Sinulla on eläimiä jo niin paljon kuin tilalla voi olla, et voi huijaa enempää!"},
        {"wendeltrukko", [](Muuttujat& m) { m.Raha = 1e9f; }, [](const Muuttujat&) {}},
        {"kolvenraudusbet", [](Muuttujat& m) { m.Tähdet = 4; }, [](const Muuttujat& m) { EXPECT_EQ(m.Tähdet, 5); }},
        {"kolvenraudusbet", [](Muuttujat& m) { m.Tähdet = 5; }, {}, "Sinulla on jo täydet tähtipisteet!"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.koodi);
        // Each row starts from a default state and an empty call log, so rows do not leak into
        // each other.
        peli.m = Muuttujat{};
        ui.kutsut.clear();
        t.ennen(peli.m);
        // The snapshot is taken after setup so a refusal can be checked to change nothing.
        const Muuttujat ennen = peli.m;
        const KoodinTulos tulos = KokeileKoodia(peli, t.koodi);
        // A set check function marks a row as accepted. The no-op lambda of wendeltrukko still
        // counts as set.
        if (t.jälkeen) {
            EXPECT_EQ(tulos, KoodinTulos::Hyväksytty);
            t.jälkeen(peli.m);
            EXPECT_TRUE(ui.kutsut.empty()); // the sound of success is the code line's
        } else {
            EXPECT_EQ(tulos, KoodinTulos::Kielletty);
            EXPECT_TRUE(peli.m == ennen);
            // A refusal shows exactly one notice and then the error sound, in that order.
            EXPECT_EQ(ui.kutsut, (std::vector<std::string>{std::string("Ilmoitus Torpi: ") + t.kielto,
                                                           "Ääni: Virhe.wav"}));
        }
    }
}

TEST_F(Koodit, RahakoodiKirjoittaaSummanHeti)
{
    peli.m.Raha = 1234.5f;
    ASSERT_EQ(KokeileKoodia(peli, "kelvosupti"), KoodinTulos::Hyväksytty);
    // 1234.5 doubled is 2469, and the header text holds it right after the call, written without a
    // fraction.
    EXPECT_EQ(peli.pää.Rahaz, "2469");
}

} // namespace
} // namespace torpi
