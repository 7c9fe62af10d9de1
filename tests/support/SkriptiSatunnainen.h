#pragma once
// A random source that draws from a script and fails the test when the script runs out.
#include <gtest/gtest.h>

#include <deque>

#include "core/Satunnainen.h"

namespace torpi::testi {

class SkriptiSatunnainen : public Satunnainen {
public:
    SkriptiSatunnainen() = default;
    SkriptiSatunnainen(std::initializer_list<double> arvot) : arvot(arvot) {}

    std::deque<double> arvot;
    int nostot = 0;

    double Rnd() override
    {
        ++nostot;
        if (arvot.empty()) {
            ADD_FAILURE() << "the random script ran out at draw " << nostot;
            return 0.0;
        }
        double v = arvot.front();
        arvot.pop_front();
        return v;
    }
};

} // namespace torpi::testi
