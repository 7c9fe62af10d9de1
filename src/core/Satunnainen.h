#pragma once
// The game's one uniform random source in [0, 1). The game never seeds it, so every
// program start draws the same sequence; the core is handed it so tests can script it.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace torpi {

class Satunnainen {
public:
    virtual ~Satunnainen() = default;
    // Rnd: a value in [0, 1).
    virtual double Rnd() = 0;
};

// Int(Rnd × n): 0 to n − 1. Inline: the animals' daily work draws it hundreds of times.
inline int Arvo(Satunnainen& rnd, int n)
{
    const double x = rnd.Rnd() * n;
    // floor and truncation agree from 0 up, where nearly every draw lies.
    return static_cast<int>(x >= 0 ? x : std::floor(x));
}
// Int(Rnd × n) + 1: 1 to n.
int Arvo1(Satunnainen& rnd, int n);

// The generator the game plays with: a fixed start, single-precision steps like the game's own.
class PeliSatunnainen final : public Satunnainen {
public:
    double Rnd() override;

private:
    // The 32-bit Mersenne twister from its standard seed: the sequence of a default-made
    // std::mt19937. Each refill of its state turns all 624 words into draws at once, so a
    // draw is only a read: the animals' work takes hundreds a day.
    void Täytä();

    std::array<std::uint32_t, 624> tila_ = Alkutila();
    std::array<double, 624> arvot_{};
    std::size_t kohta_ = 624;

    static std::array<std::uint32_t, 624> Alkutila();
};

} // namespace torpi
