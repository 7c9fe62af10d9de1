// The ten sound effects, synthesised: short, soft and mono. Every effect plays synchronously
// in the game, holding up the action that asked for it, so each lasts well under a second
// or two.
#include "Piirto.h"
#include "Resepti.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace assetgen {
namespace {

// Sample rate in Hz; every duration in seconds is multiplied by it and truncated, so
// Hiljaisuus(0.07) gives 0.07 × 22050 = 1543.5 → 1543 samples.
constexpr int Taajuus = 22050;
constexpr double Pii = std::numbers::pi;

using Ääni = std::vector<double>;

Ääni Hiljaisuus(double sekunnit) { return Ääni(static_cast<size_t>(sekunnit * Taajuus), 0.0); }

// Mixes `lähde` into `kohde` from `alku` seconds on, scaled by `voima`, and zero-pads `kohde` when
// the source runs past its end; e.g. alku 0.17 starts at sample 3748.
void Lisää(Ääni& kohde, const Ääni& lähde, double alku, double voima = 1)
{
    const auto a = static_cast<size_t>(alku * Taajuus);
    if (kohde.size() < a + lähde.size())
        kohde.resize(a + lähde.size(), 0.0);
    for (size_t i = 0; i < lähde.size(); ++i)
        kohde[a + i] += lähde[i] * voima;
}

// RBJ biquads: band-pass with 0 dB peak, and low-pass.
struct Suodin {
    // Coefficients are stored already divided by a0. x1, x2, y1 and y2 hold the last two inputs
    // and outputs, so a filter must see its samples in order and one instance carries state
    // between calls. The defaults pass the input unchanged.
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    static Suodin Kaista(double f, double q)
    {
        // Band-pass with unit gain at `f`; a larger `q` narrows the band. The braces fill b0, b1,
        // b2, a1, a2 in that order and leave the history at zero.
        const double w = 2 * Pii * f / Taajuus, al = std::sin(w) / (2 * q), a0 = 1 + al;
        return {al / a0, 0, -al / a0, -2 * std::cos(w) / a0, (1 - al) / a0};
    }
    // Low-pass; the default q of 0.707 gives a flat passband with no peak at the cutoff.
    static Suodin Ali(double f, double q = 0.707)
    {
        const double w = 2 * Pii * f / Taajuus, al = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + al;
        return {(1 - c) / 2 / a0, (1 - c) / a0, (1 - c) / 2 / a0, -2 * c / a0, (1 - al) / a0};
    }
    double operator()(double x)
    {
        // Direct form I: the output depends on the two previous inputs and outputs, shifted along
        // after each sample.
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// Rescales by x·2−1, so a draw in 0..1 becomes a sample in −1..1.
double Kohina(Arpa& a) { return a() * 2 - 1; }

// Fades the ends so no effect starts or stops with a click, then scales to a quiet peak.
Ääni Viimeistele(Ääni s, double huippu, double reuna = 0.004)
{
    // `reuna` is the fade length in seconds (0.004 → 88 samples). Each end ramps linearly from 0,
    // and std::min keeps short sounds in bounds. The whole sound is then scaled so its largest
    // magnitude equals `huippu`; an all-silent sound is left as it is.
    const auto n = static_cast<size_t>(reuna * Taajuus);
    for (size_t i = 0; i < std::min(n, s.size()); ++i) {
        const double k = static_cast<double>(i) / static_cast<double>(n);
        s[i] *= k;
        s[s.size() - 1 - i] *= k;
    }
    double m = 0;
    for (double x : s)
        m = std::max(m, std::abs(x));
    if (m > 0)
        for (double& x : s)
            x *= huippu / m;
    return s;
}

Ääni Naksahdus(double f, Arpa& arpa)
{
    // A 70 ms tap: a sine at `f` dying in about 9 ms, a lower body at 0.23·f, and band-passed
    // noise gone in about 1.5 ms. It uses a 1 ms edge fade instead of the default.
    Ääni s = Hiljaisuus(0.07);
    Suodin kaista = Suodin::Kaista(3200, 1.2);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / Taajuus;
        const double puu = std::sin(2 * Pii * f * t) * std::exp(-t / 0.009);
        const double runko = 0.6 * std::sin(2 * Pii * f * 0.23 * t) * std::exp(-t / 0.016);
        const double isku = kaista(Kohina(arpa)) * std::exp(-t / 0.0015);
        s[i] = puu + runko + 1.5 * isku;
    }
    return Viimeistele(s, 0.3, 0.001);
}

Ääni Siirto(Arpa& arpa)
{
    const double pituus = 0.24;
    Ääni s = Hiljaisuus(pituus);
    for (double& x : s)
        x = Kohina(arpa);
    // A band that sweeps up and back down, recomputed every few samples.
    Ääni u(s.size());
    Suodin k = Suodin::Kaista(500, 1.4);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(s.size());
        // Every 32 samples (about 1.5 ms) only the coefficients are replaced, keeping the filter's
        // history so the sweep has no steps. The centre frequency rises from 500 Hz to 2200 Hz
        // where t^0.8 = 0.5 (t ≈ 0.42, about 0.1 s in), then falls back to 500 Hz.
        if (i % 32 == 0) {
            const Suodin uusi = Suodin::Kaista(500 + 1700 * std::sin(Pii * std::pow(t, 0.8)), 1.4);
            k.b0 = uusi.b0;
            k.b1 = uusi.b1;
            k.b2 = uusi.b2;
            k.a1 = uusi.a1;
            k.a2 = uusi.a2;
        }
        // The sin^1.5 envelope is zero at both ends, so the whoosh swells and dies away.
        u[i] = k(s[i]) * std::pow(std::sin(Pii * t), 1.5);
    }
    return Viimeistele(u, 0.22);
}

Ääni Virhe()
{
    Ääni s;
    Suodin ali = Suodin::Ali(1400);
    for (int pulssi = 0; pulssi < 2; ++pulssi) {
        // Two 0.14 s tones, 196 Hz and then 164.8 Hz, the second starting at 0.17 s. Odd harmonics
        // 1 to 9 at 1/h approximate a square wave, which the shared 1400 Hz low-pass softens. That
        // filter's state carries over from the first pulse into the second.
        const double f = pulssi ? 164.8 : 196.0, pituus = 0.14;
        Ääni p = Hiljaisuus(pituus);
        for (size_t i = 0; i < p.size(); ++i) {
            const double t = static_cast<double>(i) / Taajuus;
            double v = 0;
            for (int h = 1; h <= 9; h += 2)
                v += std::sin(2 * Pii * f * h * t) / h;
            const double verho = std::min(1.0, t / 0.01) * std::min(1.0, (pituus - t) / 0.03);
            p[i] = ali(v) * verho;
        }
        Lisää(s, p, pulssi * 0.17);
    }
    return Viimeistele(s, 0.16);
}

Ääni Koputus(Arpa& arpa)
{
    Ääni s = Hiljaisuus(0.62);
    // Three knocks at 0, 0.18 and 0.36 s, the last one louder. Each starts at 240 Hz (150 × 1.6)
    // and drops toward 150 Hz within a few milliseconds, and each gets a fresh filter.
    for (int n = 0; n < 3; ++n) {
        Ääni k = Hiljaisuus(0.12);
        Suodin ali = Suodin::Ali(900);
        for (size_t i = 0; i < k.size(); ++i) {
            const double t = static_cast<double>(i) / Taajuus;
            const double f = 150 * (1 + 0.6 * std::exp(-t / 0.01));
            const double runko = std::sin(2 * Pii * f * t) + 0.5 * std::sin(2 * Pii * 2.3 * f * t);
            k[i] = runko * std::exp(-t / 0.022) + 0.8 * ali(Kohina(arpa)) * std::exp(-t / 0.004);
        }
        Lisää(s, k, n * 0.18, n == 2 ? 1.0 : 0.85);
    }
    return Viimeistele(s, 0.35);
}

Ääni Kolina(Arpa& arpa)
{
    Ääni s = Hiljaisuus(0.8);
    const double suhteet[] = {1, 2.76, 5.4, 8.93};
    double aika = 0;
    // At most 16 hits, and none starts at or after 0.62 s. Gaps are random and widen by 12 % per
    // hit. Each hit sums four inharmonic partials, the higher ones weaker and faster-decaying
    // (tau/(j+1)), plus a 2 ms noise tick.
    for (int n = 0; n < 16 && aika < 0.62; ++n) {
        const double f = arpa.Väli(500, 1500), tau = arpa.Väli(0.03, 0.07), voima = arpa.Väli(0.4, 1.0);
        Ääni k = Hiljaisuus(0.18);
        for (size_t i = 0; i < k.size(); ++i) {
            const double t = static_cast<double>(i) / Taajuus;
            double v = 0;
            for (int j = 0; j < 4; ++j)
                v += std::sin(2 * Pii * f * suhteet[j] * t) * std::exp(-t * (j + 1) / tau) / (j + 1);
            k[i] = v + 0.5 * Kohina(arpa) * std::exp(-t / 0.002);
        }
        Lisää(s, k, aika, voima);
        aika += arpa.Väli(0.015, 0.07) * (1 + n * 0.12);
    }
    Suodin ali = Suodin::Ali(5000);
    for (double& x : s)
        x = ali(x);
    return Viimeistele(s, 0.3);
}

Ääni Tuli(Arpa& arpa)
{
    const double pituus = 1.2;
    Ääni s = Hiljaisuus(pituus);
    // Two 420 Hz low-passes in series give a steeper roll-off. `aalto` is a slow leaky random
    // walk, and through tanh it moves the loudness by up to ±30 %.
    Suodin humina = Suodin::Ali(420), toinen = Suodin::Ali(420);
    double aalto = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / Taajuus;
        aalto = 0.9995 * aalto + 0.0005 * Kohina(arpa) * 40;
        const double verho = std::min(1.0, t / 0.25) * std::min(1.0, (pituus - t) / 0.35);
        s[i] = toinen(humina(Kohina(arpa))) * 3 * (0.7 + 0.3 * std::tanh(aalto)) * verho;
    }
    // Crackles: short bright ticks at random moments.
    for (int n = 0; n < 34; ++n) {
        Ääni r = Hiljaisuus(0.02);
        // Each crackle gets its own random band between 1800 and 4500 Hz, a start between 0.1 and
        // 0.95 s, and a gain between 0.5 and 1.6.
        Suodin kaista = Suodin::Kaista(arpa.Väli(1800, 4500), 2);
        for (size_t i = 0; i < r.size(); ++i)
            r[i] = kaista(Kohina(arpa)) * std::exp(-static_cast<double>(i) / Taajuus / 0.003);
        Lisää(s, r, arpa.Väli(0.1, pituus - 0.25), arpa.Väli(0.5, 1.6));
    }
    return Viimeistele(s, 0.3);
}

Ääni Kärpänen()
{
    const double pituus = 1.1;
    Ääni s = Hiljaisuus(pituus);
    Suodin ali = Suodin::Ali(2600), nenä = Suodin::Kaista(700, 1.5);
    double vaihe = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / Taajuus;
        // Pitch near 200 Hz, with one slow swing over the whole sound and a 9 Hz-deep wobble at 7
        // Hz. Accumulating phase keeps the sawtooth continuous while `f` changes.
        const double f = 200 + 30 * std::sin(2 * Pii * t / pituus) + 9 * std::sin(2 * Pii * 7 * t);
        vaihe += f / Taajuus;
        const double saha = 2 * (vaihe - std::floor(vaihe)) - 1;
        // The fly comes close and goes again.
        const double verho = std::pow(std::sin(Pii * t / pituus), 2) * (0.8 + 0.2 * std::sin(2 * Pii * 3.1 * t));
        const double x = ali(saha);
        s[i] = (0.6 * x + 0.8 * nenä(x)) * verho;
    }
    return Viimeistele(s, 0.2);
}

Ääni Sairas(Arpa& arpa)
{
    const double pituus = 0.9;
    Ääni s = Hiljaisuus(pituus);
    // A voice saying "ooh": a glottal buzz through the formants of o.
    Suodin f1 = Suodin::Kaista(480, 6), f2 = Suodin::Kaista(820, 7), f3 = Suodin::Kaista(2500, 9);
    Suodin ali = Suodin::Ali(3000);
    double vaihe = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / Taajuus;
        // The fundamental glides from 150 Hz down to 100 Hz with a 5.5 Hz vibrato. Each period is
        // a half-sine pulse over its first 60 % and silence for the rest.
        const double f0 = 150 - 50 * (t / pituus) + 3 * std::sin(2 * Pii * 5.5 * t);
        vaihe += f0 / Taajuus;
        const double x = vaihe - std::floor(vaihe);
        const double pulssi = x < 0.6 ? std::sin(Pii * x / 0.6) : 0;
        const double lähde = ali(pulssi + 0.03 * Kohina(arpa));
        const double verho = std::min(1.0, t / 0.09) * std::min(1.0, (pituus - t) / 0.3);
        s[i] = (f1(lähde) + 0.7 * f2(lähde) + 0.15 * f3(lähde)) * verho;
    }
    return Viimeistele(s, 0.25);
}

// Builds a canonical 44-byte RIFF header followed by 16-bit samples. Sana writes little-endian,
// and each sample takes 2 bytes, so both sizes follow from s.size() × 2.
Tavut Wav(const Ääni& s)
{
    Tavut u;
    auto Sana = [&u](uint32_t v, int tavuja) {
        for (int i = 0; i < tavuja; ++i)
            u.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xff));
    };
    const auto data = static_cast<uint32_t>(s.size() * 2);
    u.insert(u.end(), {'R', 'I', 'F', 'F'});
    Sana(36 + data, 4);
    u.insert(u.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Sana(16, 4);
    Sana(1, 2);  // PCM
    Sana(1, 2);  // mono
    Sana(Taajuus, 4);
    Sana(Taajuus * 2, 4);
    Sana(2, 2);
    Sana(16, 2);
    u.insert(u.end(), {'d', 'a', 't', 'a'});
    Sana(data, 4);
    for (double x : s) {
        // Clamps to ±1 before scaling by 32767, so a sample cannot wrap around int16_t.
        const auto v = static_cast<int16_t>(std::lround(std::clamp(x, -1.0, 1.0) * 32767));
        Sana(static_cast<uint16_t>(v), 2);
    }
    return u;
}

} // namespace

void ÄäniReseptit(Reseptit& r)
{
    // The three clicks differ in pitch and in their seed, n × 7919. The other effects seed Arpa
    // with their own name, while Virhe and Kärpänen use no randomness at all.
    const double klikit[] = {1500, 1750, 1320};
    for (int n = 1; n <= 3; ++n) {
        const double f = klikit[n - 1];
        r.tiedostot[torpi::aineistot::ÄäniPolku(torpi::aineistot::Klik(n))] = [f, n] {
            Arpa arpa(static_cast<uint64_t>(n) * 7919);
            return Wav(Naksahdus(f, arpa));
        };
    }
    r.tiedostot[R"(\Äänet\siirto.wav)"] = [] {
        Arpa arpa("siirto");
        return Wav(Siirto(arpa));
    };
    r.tiedostot[R"(\Äänet\virhe.wav)"] = [] { return Wav(Virhe()); };
    r.tiedostot[R"(\Äänet\Koputus.wav)"] = [] {
        Arpa arpa("Koputus");
        return Wav(Koputus(arpa));
    };
    r.tiedostot[R"(\Äänet\Kolina.wav)"] = [] {
        Arpa arpa("Kolina");
        return Wav(Kolina(arpa));
    };
    r.tiedostot[R"(\Äänet\Tuli.wav)"] = [] {
        Arpa arpa("Tuli");
        return Wav(Tuli(arpa));
    };
    r.tiedostot[R"(\Äänet\Kärpänen.wav)"] = [] { return Wav(Kärpänen()); };
    r.tiedostot[R"(\Äänet\Sairas.wav)"] = [] {
        Arpa arpa("Sairas");
        return Wav(Sairas(arpa));
    };
}

} // namespace assetgen
