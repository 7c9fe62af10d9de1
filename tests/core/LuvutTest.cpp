/*
 * Table tests for the number routines: half-to-even rounding, rounding to decimals, integer
 * division, narrowing into stored types, the general text form, and the file form written and read
 * back. VirheNro turns a raised Virhe into its number, so error rows and success rows share one
 * loop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "core/Luvut.h"
#include "core/Virhe.h"

namespace torpi {
namespace {

// The error number a call raises, 0 when it raises none.
int VirheNro(const std::function<void()>& f)
{
    // Only Virhe is caught; any other exception escapes the helper and fails the test.
    try {
        f();
    } catch (const Virhe& v) {
        return v.Numero();
    }
    // f finished without raising, so success rows write 0 as their error.
    return 0;
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(Luvut, PyoristaaPuolikkaatParilliseen)
{
    // PyöristäTasan sends halves to the even neighbour (-0.5 to 0, 3.5 to 4), while Int takes the
    // floor (-0.5 to -1, -2.5 to -3). 4503599627370495.5 is the largest double with a half, since
    // every double from 2^52 up is whole; its even neighbour is 4503599627370496.
    struct { double x, tasan, int_; } taulu[] = {
        {2.5, 2, 2},     {3.5, 4, 3},      {-2.5, -2, -3}, {-3.5, -4, -4}, {0.5, 0, 0},
        {-0.5, 0, -1},   {1.5, 2, 1},      {2.4999, 2, 2}, {2.5001, 3, 2}, {-0.2, 0, -1},
        {1e16 + 2, 1e16 + 2, 1e16 + 2},    {4503599627370495.5, 4503599627370496, 4503599627370495},
    };
    for (const auto& t : taulu) {
        EXPECT_EQ(PyöristäTasan(t.x), t.tasan) << t.x;
        EXPECT_EQ(Int(t.x), t.int_) << t.x;
    }
}

TEST(Luvut, PyoristaaDesimaaleihin)
{
    // Inputs count as the decimals they are written as, with halves going to the even last digit:
    // 2.675 gives 2.68 but 2.665 gives 2.66, and 99.995 carries into 100.
    struct { double x; int d; double odotus; } taulu[] = {
        {2.675, 2, 2.68},   {2.665, 2, 2.66},  {0.125, 2, 0.12}, {0.135, 2, 0.14},
        {1.23456, 3, 1.235}, {-1.25, 1, -1.2}, {-1.35, 1, -1.4}, {2.5, 0, 2},
        {0.5, 0, 0},        {0.004, 2, 0},     {0.006, 2, 0.01}, {123.0, 5, 123.0},
        {99.995, 2, 100.0},  {1234567.0, 2, 1234567.0},
    };
    for (const auto& t : taulu)
        EXPECT_EQ(Pyöristä(t.x, t.d), t.odotus) << t.x << " " << t.d;
    // A negative number of decimals raises AliohjelmaPuuttuu.
    EXPECT_EQ(VirheNro([] { Pyöristä(1.5, -1); }), virhe::AliohjelmaPuuttuu);
}

TEST(Luvut, JakoPyoristaaEnsinJaKatkaisee)
{
    struct { double a, b; Long odotus; int virhe; } taulu[] = {
        {7, 2, 3, 0},          {-7, 2, -3, 0},         {7, -2, -3, 0},
        {2.5, 1, 2, 0},        {3.5, 1, 4, 0},          {7, 2.5, 3, 0},    // 7 \ 2
        {7, 1.5, 3, 0},        {5, 0.4, 0, virhe::NollallaJako},  {5, 0, 0, virhe::NollallaJako},
        {2147483647.4, 1, 2147483647, 0}, {2147483647.5, 1, 0, virhe::Ylivuoto},
        {1, 3e9, 0, virhe::Ylivuoto},     {3e9, 0, 0, virhe::Ylivuoto},   // overflow comes first
        {-2147483648.0, -1, 0, virhe::Ylivuoto}, {NaN, 1, 0, virhe::Ylivuoto},
    };
    for (const auto& t : taulu) {
        Long tulos = 0;
        // tulos is captured by reference and stays 0 when Jako raises, which is why the error rows
        // expect 0.
        EXPECT_EQ(VirheNro([&] { tulos = Jako(t.a, t.b); }), t.virhe) << t.a << " \\ " << t.b;
        EXPECT_EQ(tulos, t.odotus) << t.a << " \\ " << t.b;
    }
}

TEST(Luvut, TallennusKenttaanYlivuotaaEikaKierra)
{
    // Rounding comes before the range check. -0.5 goes to 0 and fits a Byte, while 255.5 goes to
    // 256 and -0.6 to -1; both raise Ylivuoto instead of wrapping.
    struct { double x; long long odotus; } mahtuvat[] = {
        {255.4, 255}, {-0.5, 0}, {0.5, 0}, {-0.4, 0}, {1.5, 2},
    };
    for (const auto& t : mahtuvat)
        EXPECT_EQ(ByteArvo(t.x), t.odotus) << t.x;
    for (double x : {255.5, 256.0, -0.6, -1.0, NaN})
        EXPECT_EQ(VirheNro([x] { ByteArvo(x); }), virhe::Ylivuoto) << x;

    EXPECT_EQ(IntegerArvo(32767.4), 32767);
    EXPECT_EQ(IntegerArvo(-32768.5), -32768);
    for (double x : {32767.5, -32768.6, 40000.0, NaN})
        EXPECT_EQ(VirheNro([x] { IntegerArvo(x); }), virhe::Ylivuoto) << x;

    EXPECT_EQ(LongArvo(2147483647.4), 2147483647);
    EXPECT_EQ(LongArvo(-2147483648.5), -2147483647 - 1);
    for (double x : {2147483647.5, -2147483648.6, 1e10, NaN})
        EXPECT_EQ(VirheNro([x] { LongArvo(x); }), virhe::Ylivuoto) << x;

    constexpr double suurin = std::numeric_limits<float>::max();
    // The largest float passes unchanged; 1e-50, below the smallest float, becomes 0 without an
    // error.
    EXPECT_EQ(SingleArvo(suurin), std::numeric_limits<float>::max());
    EXPECT_EQ(SingleArvo(-suurin), -std::numeric_limits<float>::max());
    EXPECT_EQ(SingleArvo(1e-50), 0.0f);
    for (double x : {suurin * 2, -1e39, NaN, std::numeric_limits<double>::infinity()})
        EXPECT_EQ(VirheNro([x] { SingleArvo(x); }), virhe::Ylivuoto) << x;
}

TEST(Luvut, YleismuotoSingle)
{
    // A Single gets seven significant digits and a decimal comma. Whole numbers up to 9999999 are
    // written in full and 10000000 up in exponent form; 0.0001 stays plain but 0.00001 becomes
    // 1E-05. Negative zero writes as 0.
    struct { float x; const char* odotus; } taulu[] = {
        {0.0f, "0"},          {-0.0f, "0"},          {1.1f, "1,1"},          {0.1f, "0,1"},
        {3.5f, "3,5"},        {-3.5f, "-3,5"},       {1234567.0f, "1234567"}, {9999999.0f, "9999999"},
        {10000000.0f, "1E+07"}, {16777216.0f, "1,677722E+07"}, {-12345678.0f, "-1,234568E+07"},
        {12345.5f, "12345,5"}, {-2000.0f, "-2000"},  {1.6f, "1,6"},          {0.0001f, "0,0001"},
        {0.00001f, "1E-05"},  {0.000012345f, "1,2345E-05"}, {3e38f, "3E+38"},
        {1.0f / 3.0f, "0,3333333"}, {2.0f / 3.0f, "0,6666667"},
    };
    for (const auto& t : taulu)
        EXPECT_EQ(Teksti(t.x), t.odotus) << t.x;
}

TEST(Luvut, YleismuotoDouble)
{
    // A Double gets fifteen significant digits: 123456789012345 stays plain and 1e15 turns to
    // exponent form.
    struct { double x; const char* odotus; } taulu[] = {
        {0.0, "0"},           {-0.0, "0"},            {1.1, "1,1"},             {0.1, "0,1"},
        {123456789012345.0, "123456789012345"},      {1e15, "1E+15"},
        {1234567890123456.0, "1,23456789012346E+15"}, {-0.5, "-0,5"},
        {0.0001, "0,0001"},   {0.00001, "1E-05"},     {1.0 / 3.0, "0,333333333333333"},
        {1e100, "1E+100"},    {-2.5e-300, "-2,5E-300"}, {12345678.0, "12345678"},
        {NaN, "NaN"},         {-std::numeric_limits<double>::infinity(), "-Inf"},
    };
    for (const auto& t : taulu)
        EXPECT_EQ(Teksti(t.x), t.odotus) << t.x;
    // Whole numbers and flags.
    EXPECT_EQ(Teksti(-32768), "-32768");
    EXPECT_EQ(Teksti(Byte{255}), "255");
    EXPECT_EQ(Teksti(true), "True");
}

TEST(Luvut, TiedostomuotoJaTakaisin)
{
    // Non-negative numbers get a leading space where a minus would go, and each number gets a
    // trailing space. Every row's text must read back to its luettu value.
    struct { std::string kirjoitettu; const char* muoto; double luettu; } taulu[] = {
        {TiedostoLuku(0LL), " 0 ", 0},
        {TiedostoLuku(Integer{-5}), "-5 ", -5},
        {TiedostoLuku(Byte{200}), " 200 ", 200},
        {TiedostoLuku(Long{2147483647}), " 2147483647 ", 2147483647},
        {TiedostoLuku(1.5f), " 1,5 ", 1.5},
        {TiedostoLuku(-0.25f), "-0,25 ", -0.25},
        {TiedostoLuku(-0.0f), " 0 ", 0},
        // Eight digits: exponent form, back to seven significant digits.
        {TiedostoLuku(12345678.0f), " 1,234568E+07 ", 12345680},
        {TiedostoLuku(0.00001f), " 1E-05 ", 1e-05},
        {TiedostoLuku(2.0 / 3.0), " 0,666666666666667 ", 0.666666666666667},
    };
    for (const auto& t : taulu) {
        EXPECT_EQ(t.kirjoitettu, t.muoto);
        EXPECT_EQ(LueLuku(t.kirjoitettu), t.luettu) << t.muoto;
    }
    for (float x : {1.1f, 0.1f, -1234.5f, 3e-7f})
        EXPECT_EQ(SingleArvo(LueLuku(TiedostoLuku(x))), x) << x;

    EXPECT_EQ(TiedostoTotuus(true), "True");
    EXPECT_EQ(TiedostoTotuus(false), "False");
    // Infinity and NaN have no file form and raise Ylivuoto.
    EXPECT_EQ(VirheNro([] { TiedostoLuku(std::numeric_limits<float>::infinity()); }), virhe::Ylivuoto);
    EXPECT_EQ(VirheNro([] { TiedostoLuku(NaN); }), virhe::Ylivuoto);
}

TEST(Luvut, LukijaSietaaMuodot)
{
    // The reader accepts surrounding whitespace, a comma or a dot, a plus sign, a separator
    // missing digits on one side, signed or unsigned exponents and leading zeros. 1e-400
    // underflows to 0.
    struct { const char* teksti; double odotus; } taulu[] = {
        {"12", 12},           {" 12 ", 12},         {"\t-3,5 ", -3.5},  {"-3.5", -3.5},
        {"+7", 7},            {",5", 0.5},          {"5,", 5},          {"1,234568E+07", 12345680},
        {"1.5e3", 1500},      {"1E-05", 1e-05},     {"2e+2", 200},      {"-0", 0},
        {"007", 7},           {"1e-400", 0},        {"0,000e999", 0},
    };
    for (const auto& t : taulu)
        EXPECT_EQ(LueLuku(t.teksti), t.odotus) << '"' << t.teksti << '"';

    // Everything else raises Tyyppi, including a cut exponent, two separators, inner spaces, the
    // words inf and nan, and hexadecimal.
    for (const char* huono : {"", "   ", "-", "+", ",", "abc", "12a", "1,2,3", "1.2.3", "1 2", "1E",
                              "1E+", "E5", "--1", "True", "inf", "nan", "0x10", "1,5 kg"})
        EXPECT_EQ(VirheNro([huono] { LueLuku(huono); }), virhe::Tyyppi) << '"' << huono << '"';
    EXPECT_EQ(VirheNro([] { LueLuku("1e400"); }), virhe::Ylivuoto);
    EXPECT_EQ(VirheNro([] { LueLuku("-123456e99999999999"); }), virhe::Ylivuoto);
}

TEST(Luvut, TotuudenLukija)
{
    // The words match in any case, with spaces around. A number is read too: zero as false, and
    // anything else, 2,5 included, as true.
    struct { const char* teksti; bool odotus; } taulu[] = {
        {"True", true}, {"FALSE", false}, {" true ", true}, {"fAlSe", false},
        {"-1", true},   {"0", false},     {"1", true},      {" 0 ", false}, {"0,0", false}, {"2,5", true},
    };
    for (const auto& t : taulu)
        EXPECT_EQ(LueTotuus(t.teksti), t.odotus) << '"' << t.teksti << '"';
    for (const char* huono : {"", "Kyllä", "truee", "yes"})
        EXPECT_EQ(VirheNro([huono] { LueTotuus(huono); }), virhe::Tyyppi) << '"' << huono << '"';
}

} // namespace
} // namespace torpi
