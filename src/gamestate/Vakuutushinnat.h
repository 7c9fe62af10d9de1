#pragma once
// The monthly premium of each insurance policy as the bank window's premium labels hold it
// between recomputations. Not saved: a loaded game recomputes them.
#include "core/Tyypit.h"

namespace torpi {

struct Vakuutushinnat {
    Long VakuPalo = 0;
    Long VakuVarka = 0;
    Long VakuElä = 0;
    Long VakuTyö = 0;
    Long VakuTarvike = 0;

    friend bool operator==(const Vakuutushinnat&, const Vakuutushinnat&) = default;
};

} // namespace torpi
