#pragma once
// Runs one event case on a small record with a scripted random source and a recording player.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "events/Sattuma.h"
#include "gamestate/Peli.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi::testi {

// The draw that makes Int(Rnd × n) come out as j.
constexpr double D(int j, int n)
{
    return (j + 0.5) / n;
}

class SattumaTesti : public ::testing::Test {
protected:
    FakePelaaja ui;
    SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    Muuttujat& m = peli.m;

    // Runs the case of the number with these draws; every draw must be used.
    void Aja(int numero, std::initializer_list<double> arvot, Long vapaatPaikat = 100)
    {
        rnd.arvot = arvot;
        Sattuma s{peli, numero, vapaatPaikat};
        SuoritaSattuma(s);
        EXPECT_TRUE(rnd.arvot.empty()) << rnd.arvot.size() << " draws left unused";
    }

    // The event window's calls, "Tapahtuma <picture>: <text>".
    std::vector<std::string> Ikkunat() const { return ui.Kutsut("Tapahtuma"); }
    std::string Ikkuna() const
    {
        const auto k = Ikkunat();
        return k.empty() ? std::string() : k.back();
    }
    bool Hiljaista() const { return ui.kutsut.empty(); }
};

inline std::string Kuva(const std::string& tiedosto)
{
    return "Tapahtuma \\Kuvat\\sattumat\\" + tiedosto + ": ";
}

} // namespace torpi::testi
