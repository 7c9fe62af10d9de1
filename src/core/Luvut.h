#pragma once
// The game's own number rules, in one place: stores into the whole-number field types with
// halves rounded to the even neighbour and overflow as error 6, Int as the floor, `\` as
// whole-number division, and the general number format of texts (comma as decimal separator).
#include <cmath>
#include <concepts>
#include <limits>
#include <string>
#include <string_view>

#include "core/Tyypit.h"
#include "core/Virhe.h"

namespace torpi {

// floor(x) through the integer conversion where that is exact. The day step rounds and floors
// hundreds of thousands of values, so these few are inline and call no library.
inline double Lattia(double x)
{
    if (x > 0 && x < 0x1p31)
        return static_cast<double>(static_cast<int>(x)); // the common case: truncation is the floor
    if (!(std::fabs(x) < 0x1p52))
        return std::floor(x); // NaN, infinities, and values that are whole already
    const double t = static_cast<double>(static_cast<long long>(x));
    if (t == x)
        return x; // keeps the sign of −0
    return t > x ? t - 1 : t;
}

// Nearest whole number, a half to the even neighbour (2.5 → 2, 3.5 → 4, −0.5 → 0).
// Independent of the floating-point rounding mode.
inline double PyöristäTasan(double x)
{
    if (!std::isfinite(x))
        return x;
    // x − floor(x) is exact for every double, so the half is seen exactly.
    const double alas = Lattia(x);
    const double osa = x - alas;
    if (osa > 0.5)
        return alas + 1;
    if (osa < 0.5)
        return alas;
    if (std::fabs(alas) < 0x1p52)
        return static_cast<long long>(alas) % 2 == 0 ? alas : alas + 1;
    return std::fmod(alas, 2.0) == 0 ? alas : alas + 1;
}
// Round(x, d): d decimals, halves to even. A half is judged on the shortest decimal text of x,
// so Round(2.675, 2) is 2.68 although the double lies a hair below. Error 5 when d < 0.
// `PyöristäNumeroin` always works on that text; `Pyöristä` gives the same value, sign of zero
// included, and takes a shorter road where the text cannot decide otherwise: x × 10^d far from
// a half (its error is some ulps, far below the margin) and the result not −0. Then the whole
// number k is the one the digits give, and k / 10^d, both exact doubles and the division
// correctly rounded, is the double that reading "k e−d" gives.
double PyöristäNumeroin(double x, int desimaalit);
inline double Pyöristä(double x, int desimaalit)
{
    constexpr double potenssit[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    if (desimaalit >= 0 && desimaalit < 9) {
        if (x == 0)
            return x;
        const double potenssi = potenssit[desimaalit];
        const double y = std::fabs(x) * potenssi; // NaN and infinities fail the test below
        if (y < 1e9) {
            const double alas = Lattia(y);
            const double osa = y - alas;
            if (std::fabs(osa - 0.5) >= 1e-6) {
                const double k = osa > 0.5 ? alas + 1 : alas;
                if (k != 0)
                    return x < 0 ? -(k / potenssi) : k / potenssi;
                if (x > 0)
                    return 0.0;
            }
        }
    }
    return PyöristäNumeroin(x, desimaalit);
}

// Int(x): the largest whole number not above x.
inline double Int(double x)
{
    return Lattia(x);
}
// a \ b: both rounded to whole numbers first, then divided, truncating toward zero.
// Error 6 when an operand (or the quotient) does not fit a Long, then error 11 on a zero divisor.
Long Jako(double a, double b);

// Stores into a field of that type: rounded to even first, then error 6 when out of range
// (255.4 fits a Byte, 255.5 rounds to 256 and does not). NaN is error 6 too.
template <typename T>
[[gnu::always_inline]] inline T Kokonaisluvuksi(double x)
{
    const double r = PyöristäTasan(x);
    // NaN fails both comparisons.
    if (!(r >= static_cast<double>(std::numeric_limits<T>::min()) &&
          r <= static_cast<double>(std::numeric_limits<T>::max())))
        Heitä(virhe::Ylivuoto);
    return static_cast<T>(r);
}
inline Byte ByteArvo(double x) { return Kokonaisluvuksi<Byte>(x); }
inline Integer IntegerArvo(double x) { return Kokonaisluvuksi<Integer>(x); }
inline Long LongArvo(double x) { return Kokonaisluvuksi<Long>(x); }
// Single: a 32-bit float; error 6 past its range or for NaN.
inline Single SingleArvo(double x)
{
    if (!(std::fabs(x) <= static_cast<double>(std::numeric_limits<float>::max())))
        Heitä(virhe::Ylivuoto);
    return static_cast<Single>(x);
}

// A flag used as a number: −1 for True, 0 for False.
constexpr int Lippu(bool b) { return b ? -1 : 0; }

// The general number format for texts: no grouping, a minus sign, the comma as decimal
// separator, at most 7 significant digits for Single and 15 for Double, trailing zeros dropped,
// exponent form ("1,234568E+07", "1E-05") when the decimal exponent reaches the digit count
// or falls below −4. Zero, −0 included, is "0". Infinities and NaN, which no stored field can
// hold, read "Inf", "-Inf" and "NaN".
std::string Teksti(Single x);
std::string Teksti(double x);
template <std::integral T>
std::string Teksti(T x)
{
    if constexpr (std::same_as<T, bool>)
        return x ? "True" : "False";
    else
        return std::to_string(x);
}

// The data files' value forms: a number in the general format, with one blank before a value
// that is not negative and one behind every value (" 12 ", "-1,5 "); Booleans as "True"/"False";
// texts as they are. A value no reader could take back (infinite, NaN) is error 6.
std::string TiedostoLuku(Single x);
std::string TiedostoLuku(double x);
std::string TiedostoLuku(long long x);
template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, long long>)
std::string TiedostoLuku(T x)
{
    return TiedostoLuku(static_cast<long long>(x));
}
std::string TiedostoTotuus(bool b);

// Tolerant readers of those forms: blanks around, a comma or a point, exponent forms, and for
// Booleans also "True"/"False" in any case and numbers (0 is False, anything else True).
// Error 13 when the text is no number (empty included); error 6 when it is past a Double.
double LueLuku(std::string_view teksti);
bool LueTotuus(std::string_view teksti);

} // namespace torpi
