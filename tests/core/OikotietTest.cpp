// The number routines take short roads for the common values; each must land exactly where the
// long road does, signs of zero included, or saved games and golden runs would drift.
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "core/Luvut.h"
#include "core/Satunnainen.h"

namespace torpi {
namespace {

bool SamaDouble(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

// The general form as the game writes it, always through the library's conversion.
std::string YleinenMuoto(double x)
{
    if (x == 0)
        return "0";
    std::array<char, 48> p{};
    const auto t = std::to_chars(p.data(), p.data() + p.size(), x, std::chars_format::general, 15);
    std::string s(p.data(), t.ptr);
    for (char& c : s)
        c = c == '.' ? ',' : c == 'e' ? 'E' : c;
    return s;
}

TEST(Oikotiet, PyoristysOnSamaKuinNumeroin)
{
    const double hankalat[] = {0.125,   -0.125, 2.675,  -2.675, 0.005,   -0.005, 0.0049, -0.0049, 0.0004,
                               -0.0004, 1e-300, -1e-300, 0.0,   -0.0,    9.995,  99.995, 1e8 + 0.5, 123456.785,
                               1e20,    -1e20,  std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()};
    for (double x : hankalat)
        for (int d = 0; d <= 10; ++d)
            EXPECT_TRUE(SamaDouble(Pyöristä(x, d), PyöristäNumeroin(x, d))) << x << " " << d;

    // Sums of the game's kind: hundredths and thousandths, floats widened, all magnitudes.
    std::mt19937_64 g(7);
    std::uniform_int_distribution<int> eksponentti(-6, 10), desimaalit(0, 8);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    for (int i = 0; i < 200000; ++i) {
        double x = mantissa(g) * std::pow(10.0, eksponentti(g));
        if (i % 3 == 0)
            x = static_cast<double>(static_cast<float>(x));
        if (i % 5 == 0)
            x = std::round(x * 1000) / 1000 + 0.0005; // on a half of the third decimal
        const int d = desimaalit(g);
        ASSERT_TRUE(SamaDouble(Pyöristä(x, d), PyöristäNumeroin(x, d))) << x << " " << d;
    }
}

// Halves to even through the library's floor and fmod.
double TasanKirjastolla(double x)
{
    if (!std::isfinite(x))
        return x;
    const double alas = std::floor(x);
    const double osa = x - alas;
    if (osa != 0.5)
        return osa > 0.5 ? alas + 1 : alas;
    return std::fmod(alas, 2.0) == 0 ? alas : alas + 1;
}

TEST(Oikotiet, LattiaOnSamaKuinKirjaston)
{
    const double arvot[] = {0.0,   -0.0,    0.5,  -0.5,  1.0,   -1.0,  2.999999, -2.000001, 2147483647.5,
                            2147483648.5, -2147483648.5, 4503599627370495.5, 1e300, -1e300,
                            std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::denorm_min(),
                            1.5,   2.5,     -1.5, -2.5,  9007199254740991.0, -4503599627370497.0};
    for (double x : arvot) {
        EXPECT_TRUE(SamaDouble(Int(x), std::floor(x))) << x;
        EXPECT_TRUE(SamaDouble(PyöristäTasan(x), TasanKirjastolla(x))) << x;
    }
}

TEST(Oikotiet, TekstiOnSamaKuinYleinenMuoto)
{
    std::mt19937_64 g(11);
    std::uniform_int_distribution<long long> sadasosat(-100000000000000LL, 100000000000000LL);
    for (int i = 0; i < 100000; ++i) {
        const double x = static_cast<double>(sadasosat(g)) / (i % 2 ? 100 : 1);
        ASSERT_EQ(Teksti(x), YleinenMuoto(x)) << x;
    }
    for (double x : {0.01, -0.01, 0.1, 0.05, 13.1, 2.62, 1e14 + 0.5, 999999999999999.0, 1e15, 1e15 + 2,
                     1.0 / 3, 0.015625, 1e-5, 123456789012.34})
        EXPECT_EQ(Teksti(x), YleinenMuoto(x)) << x;
    // A Single's whole numbers below its seven digits, and past them.
    for (float f : {1.0f, -7.0f, 9999999.0f, 10000000.0f, 123456792.0f, 0.5f}) {
        std::array<char, 48> p{};
        const auto t = std::to_chars(p.data(), p.data() + p.size(), f, std::chars_format::general, 7);
        std::string odotus(p.data(), t.ptr);
        for (char& c : odotus)
            c = c == '.' ? ',' : c == 'e' ? 'E' : c;
        EXPECT_EQ(Teksti(f), odotus) << f;
    }
}

TEST(Oikotiet, PelinArvontaOnStandardinKiertaja)
{
    PeliSatunnainen peli;
    std::mt19937 standardi;
    for (int i = 0; i < 5000; ++i) // eight refills of the state
        ASSERT_EQ(peli.Rnd(), static_cast<double>(standardi() >> 8) / 16777216.0) << i;
}

} // namespace
} // namespace torpi
