// The adult animals' milk, wool, eggs and manure.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "gamestate/Peli.h"
#include "livestock/Elaintuotteet.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

using Luokka = std::pair<Eläinlaji, Eläinluokka>;
// Each name pairs a species with its adult class, the index pair used for the herd counts.
constexpr Luokka Lehmä{Eläinlaji::Nauta, Eläinluokka::Naaras};
constexpr Luokka Sonni{Eläinlaji::Nauta, Eläinluokka::Uros};
constexpr Luokka Uuhi{Eläinlaji::Lammas, Eläinluokka::Naaras};
constexpr Luokka Pässi{Eläinlaji::Lammas, Eläinluokka::Uros};
constexpr Luokka Kana{Eläinlaji::Siipikarja, Eläinluokka::Naaras};
constexpr Luokka Kukko{Eläinlaji::Siipikarja, Eläinluokka::Uros};
constexpr Luokka Emakko{Eläinlaji::Sika, Eläinluokka::Naaras};
constexpr Luokka Karju{Eläinlaji::Sika, Eläinluokka::Uros};

// One scenario: the hygiene, the herd, the equipment owned, the random draws consumed in order,
// and the expected amounts of milk, wool, eggs and manure.
struct Tuotosrivi {
    const char* nimi;
    int hygienia;
    std::initializer_list<std::pair<Luokka, int>> eläimet;
    std::initializer_list<Tarvikelaji> laitteet;
    std::initializer_list<double> nostot;
    float maito, villa, munat, lanta;
};

TEST(Eläintuotteet, TuotoksetHygieniallaJaLaitteilla)
{
    const Tuotosrivi rivit[] = {
        // q = 0.5: 3 + Int(Rnd × 2); a single cow's manure Int(Int(q × 1 × Rnd) × 0.5) is 0.
        {"lehmä hygienialla 0", 0, {{Lehmä, 1}}, {}, {0.99, 0.99}, 4, 0, 0, 0},
        {"lehmä hygienialla 100 ja lypsykone", 100, {{Lehmä, 1}}, {Tarvikelaji::Lypsykone}, {0.99, 0.99}, 9, 0, 0, 0},
        // Cows and bulls: one pass a cow, then two separate manure draws.
        {"lehmät ja sonnit", 100, {{Lehmä, 2}, {Sonni, 2}}, {}, {0, 0.5, 0.99, 0.99}, 9, 0, 0, 2},
        {"uuhi ja kerimäkone", 50, {{Uuhi, 1}}, {Tarvikelaji::Kerimäkone}, {0.5, 0.9}, 0, 4, 0, 0},
        // Rams run one pass more than there are rams.
        {"kaksi pässiä kolmesti", 100, {{Pässi, 2}}, {}, {0.7, 0.5, 0, 0.99}, 0, 4, 0, 0},
        {"yksi kana kahdesti ja UV-valot", 100, {{Kana, 1}}, {Tarvikelaji::UVValot}, {0.99, 0.99, 0.99}, 0, 0, 6, 0},
        {"kukot antavat lantaa", 100, {{Kukko, 10}}, {}, {0.5}, 0, 0, 0, 2},
        // Sows and boars together, n + 1 passes of Int((H / 50 + 0.5) × Rnd) + Lantasäiliö.
        {"siat ja lantasäiliö", 100, {{Emakko, 1}, {Karju, 1}}, {Tarvikelaji::Lantasäiliö}, {0.99, 0, 0.5},
         0, 0, 0, 6},
        // The blocks run cows, sheep, hens in turn.
        {"järjestys", 100, {{Lehmä, 1}, {Uuhi, 1}, {Kana, 1}}, {}, {0.5, 0, 0.99, 0, 0.7, 0.2, 0}, 6, 6, 2, 0},
        {"nuoret, ketut ja hevoset eivät tuota", 100,
         {{{Eläinlaji::Nauta, Eläinluokka::Nuori}, 5}, {{Eläinlaji::Siipikarja, Eläinluokka::Vastasyntynyt}, 5},
          {{Eläinlaji::Kettu, Eläinluokka::Naaras}, 5}, {{Eläinlaji::Hevonen, Eläinluokka::Naaras}, 5}},
         {}, {}, 0, 0, 0, 0},
    };
    for (const Tuotosrivi& r : rivit) {
        SCOPED_TRACE(r.nimi);
        testi::FakePelaaja ui;
        // Each row builds its own game and random source, so no stores or draws carry over between
        // rows.
        testi::SkriptiSatunnainen rnd(r.nostot);
        Peli peli{ui, rnd, Kansio{}};
        Muuttujat& m = peli.m;
        m.Hygienia = static_cast<Integer>(r.hygienia);
        for (const auto& [luokka, n] : r.eläimet)
            m.EläinMäärät[luokka.first][luokka.second] = n;
        // Each listed piece of equipment is marked as bought.
        for (Tarvikelaji laite : r.laitteet)
            m.TarvikeOstettu[laite] = true;

        Eläintuotteet(peli);
        // Every scripted draw must be consumed. A leftover draw means fewer random passes were
        // made than the row assumes.
        EXPECT_TRUE(rnd.arvot.empty()) << "draws left";
        // The amounts are compared exactly, so each expected value is the whole result of the
        // scripted draws.
        EXPECT_EQ(m.TuoteVarasto[Tuote::Maito], r.maito);
        EXPECT_EQ(m.TuoteVarasto[Tuote::Villa], r.villa);
        EXPECT_EQ(m.TuoteVarasto[Tuote::Kananmuna], r.munat);
        EXPECT_EQ(m.TuoteVarasto[Tuote::Lannoite], r.lanta);
    }
}

} // namespace
} // namespace torpi
