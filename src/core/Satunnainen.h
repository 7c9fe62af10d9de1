#pragma once
// The game's one uniform random source in [0, 1). The game never seeds it, so every
// program start draws the same sequence; the core is handed it so tests can script it.
#include <cstdint>
#include <random>

namespace torpi {

class Satunnainen {
public:
    virtual ~Satunnainen() = default;
    // Rnd: a value in [0, 1).
    virtual double Rnd() = 0;
};

// Int(Rnd × n): 0 to n − 1.
int Arvo(Satunnainen& rnd, int n);
// Int(Rnd × n) + 1: 1 to n.
int Arvo1(Satunnainen& rnd, int n);

// The generator the game plays with: a fixed start, single-precision steps like the game's own.
class PeliSatunnainen final : public Satunnainen {
public:
    double Rnd() override;

private:
    std::mt19937 gen_; // default-constructed: the same sequence on every start
};

} // namespace torpi
