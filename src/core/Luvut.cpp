#include "core/Luvut.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

#include "core/Virhe.h"

namespace torpi {

namespace {

// A double that is the nearest one to a number of hundredths h / 100 with fewer than 15
// digits: the 15 digits of the general form are those of h / 100, since x lies within half an
// ulp of it, far closer than half a unit of the last digit. Money and shares rounded to two
// decimals are such; they are written without the general conversion.
std::optional<std::string> Sadasosin(double x)
{
    const double y = std::fabs(x) * 100;
    if (!(y < 1e13))
        return std::nullopt;
    const double h = PyöristäTasan(y);
    if (h / 100 != std::fabs(x))
        return std::nullopt;
    const auto n = static_cast<long long>(h);
    std::array<char, 24> puskuri;
    char* p = puskuri.data();
    if (x < 0)
        *p++ = '-';
    p = std::to_chars(p, puskuri.data() + puskuri.size() - 3, n / 100).ptr;
    if (n % 100 != 0) {
        *p++ = ',';
        *p++ = static_cast<char>('0' + n % 100 / 10);
        if (n % 10 != 0)
            *p++ = static_cast<char>('0' + n % 10);
    }
    return std::string(puskuri.data(), p);
}

// to_chars' general form is printf's %g: the exponent rule, trimmed zeros and two-digit
// exponents are already the game's; only the separator and the exponent letter differ.
// It is locale-independent, which matters once the windowing toolkit sets the C locale.
template <typename F>
std::string Yleismuoto(F x, int numerot)
{
    if (std::isnan(x))
        return "NaN";
    if (std::isinf(x))
        return x < 0 ? "-Inf" : "Inf";
    if (x == 0)
        return "0";
    // A whole number of fewer digits than the precision prints as its digits alone, and most
    // numbers the game writes are such.
    const double raja = numerot >= 15 ? 1e15 : 1e7;
    if (std::fabs(static_cast<double>(x)) < raja && static_cast<double>(x) == Lattia(static_cast<double>(x)))
        return std::to_string(static_cast<long long>(x));
    if constexpr (std::is_same_v<F, double>)
        if (auto sadasosat = Sadasosin(x))
            return *sadasosat;
    std::array<char, 48> puskuri{};
    const auto tulos = std::to_chars(puskuri.data(), puskuri.data() + puskuri.size(), x,
                                     std::chars_format::general, numerot);
    std::string s(puskuri.data(), tulos.ptr);
    for (char& c : s) {
        if (c == '.')
            c = ',';
        else if (c == 'e')
            c = 'E';
    }
    return s;
}

std::string Tiedostoon(std::string teksti)
{
    if (teksti.front() != '-')
        teksti.insert(teksti.begin(), ' ');
    teksti += ' ';
    return teksti;
}

bool OnNumero(char c) { return c >= '0' && c <= '9'; }

std::string_view Karsittu(std::string_view t)
{
    constexpr std::string_view tyhjät = " \t\r\n";
    const auto alku = t.find_first_not_of(tyhjät);
    if (alku == std::string_view::npos)
        return {};
    return t.substr(alku, t.find_last_not_of(tyhjät) - alku + 1);
}

bool SamaKirjaimin(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto pieni = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (pieni(a[i]) != pieni(b[i]))
            return false;
    }
    return true;
}

} // namespace

double PyöristäNumeroin(double x, int desimaalit)
{
    if (desimaalit < 0)
        Heitä(virhe::AliohjelmaPuuttuu);
    if (!std::isfinite(x) || x == 0)
        return x;

    // Work on the shortest decimal digits of x, the digits the player would see.
    std::array<char, 48> puskuri{};
    const auto tulos = std::to_chars(puskuri.data(), puskuri.data() + puskuri.size(), x,
                                     std::chars_format::scientific);
    std::string_view s(puskuri.data(), static_cast<std::size_t>(tulos.ptr - puskuri.data()));
    const bool miinus = s.front() == '-';
    if (miinus)
        s.remove_prefix(1);
    const auto e = s.find('e');
    std::string numerot;
    for (char c : s.substr(0, e))
        if (c != '.')
            numerot += c;
    std::string_view eksponentti = s.substr(e + 1);
    if (eksponentti.front() == '+')
        eksponentti.remove_prefix(1);
    int e10 = 0;
    std::from_chars(eksponentti.data(), eksponentti.data() + eksponentti.size(), e10);

    const long long pidetään = static_cast<long long>(e10) + 1 + desimaalit;
    if (pidetään >= static_cast<long long>(numerot.size()))
        return x;
    if (pidetään < 0)
        return 0.0;
    const auto k = static_cast<std::size_t>(pidetään);
    std::uint64_t kokonaiset = 0; // at most 17 digits
    for (std::size_t i = 0; i < k; ++i)
        kokonaiset = kokonaiset * 10 + static_cast<std::uint64_t>(numerot[i] - '0');
    const char seuraava = numerot[k];
    const bool lisää = seuraava > '5' ||
                       (seuraava == '5' && (numerot.size() > k + 1 || kokonaiset % 2 == 1));
    if (lisää)
        ++kokonaiset;
    const std::string teksti = std::to_string(kokonaiset) + "e-" + std::to_string(desimaalit);
    double tulosArvo = 0;
    std::from_chars(teksti.data(), teksti.data() + teksti.size(), tulosArvo);
    return miinus ? -tulosArvo : tulosArvo;
}

Long Jako(double a, double b)
{
    const Long jaettava = LongArvo(a);
    const Long jakaja = LongArvo(b);
    if (jakaja == 0)
        Heitä(virhe::NollallaJako);
    // −2147483648 \ −1 is the one quotient past a Long.
    return Kokonaisluvuksi<Long>(static_cast<double>(static_cast<long long>(jaettava) / jakaja));
}

std::string Teksti(Single x) { return Yleismuoto(x, 7); }
std::string Teksti(double x) { return Yleismuoto(x, 15); }

std::string TiedostoLuku(Single x)
{
    if (!std::isfinite(x))
        Heitä(virhe::Ylivuoto);
    return Tiedostoon(Teksti(x));
}

std::string TiedostoLuku(double x)
{
    if (!std::isfinite(x))
        Heitä(virhe::Ylivuoto);
    return Tiedostoon(Teksti(x));
}

std::string TiedostoLuku(long long x)
{
    return Tiedostoon(std::to_string(x));
}

std::string TiedostoTotuus(bool b)
{
    return b ? "True" : "False";
}

double LueLuku(std::string_view teksti)
{
    const std::string_view t = Karsittu(teksti);
    std::size_t i = 0;
    bool miinus = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        miinus = t[i] == '-';
        ++i;
    }

    // The digits go into a plain form that from_chars takes: no sign, a point, 'e'.
    std::string luku;
    int kokonaisnumeroita = 0; // significant digits before the separator
    int etunollia = 0;         // zeros after the separator before the first significant digit
    bool merkitseviä = false;
    bool numeroita = false;
    for (; i < t.size() && OnNumero(t[i]); ++i) {
        luku += t[i];
        numeroita = true;
        if (t[i] != '0' || merkitseviä) {
            merkitseviä = true;
            ++kokonaisnumeroita;
        }
    }
    if (i < t.size() && (t[i] == ',' || t[i] == '.')) {
        luku += '.';
        for (++i; i < t.size() && OnNumero(t[i]); ++i) {
            luku += t[i];
            numeroita = true;
            if (!merkitseviä) {
                if (t[i] == '0')
                    ++etunollia;
                else
                    merkitseviä = true;
            }
        }
    }
    if (!numeroita)
        Heitä(virhe::Tyyppi);

    long long e10 = 0;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        luku += 'e';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            if (t[i] == '-')
                luku += '-';
            ++i;
        }
        const bool negatiivinen = luku.back() == '-';
        const std::size_t alku = i;
        for (; i < t.size() && OnNumero(t[i]); ++i) {
            luku += t[i];
            if (e10 < 100000)
                e10 = e10 * 10 + (t[i] - '0');
        }
        if (i == alku)
            Heitä(virhe::Tyyppi);
        if (negatiivinen)
            e10 = -e10;
    }
    if (i != t.size())
        Heitä(virhe::Tyyppi);

    double arvo = 0;
    const auto tulos = std::from_chars(luku.data(), luku.data() + luku.size(), arvo);
    if (tulos.ec == std::errc::result_out_of_range) {
        // Too small a value is zero; too large one overflows.
        const long long suuruus =
            kokonaisnumeroita > 0 ? e10 + kokonaisnumeroita - 1 : e10 - etunollia - 1;
        if (suuruus >= 0)
            Heitä(virhe::Ylivuoto);
        arvo = 0;
    } else if (tulos.ec != std::errc{} || tulos.ptr != luku.data() + luku.size()) {
        Heitä(virhe::Tyyppi);
    }
    return miinus ? -arvo : arvo;
}

bool LueTotuus(std::string_view teksti)
{
    const std::string_view t = Karsittu(teksti);
    if (SamaKirjaimin(t, "true"))
        return true;
    if (SamaKirjaimin(t, "false"))
        return false;
    return LueLuku(t) != 0;
}

} // namespace torpi
