#pragma once
// The field types the game counts with. Their widths are limits the game respects:
// a value that does not fit is the overflow error 6, never a wrap-around (see Luvut.h).
#include <cstdint>
#include <string>

namespace torpi {

using Byte = std::uint8_t;
using Integer = std::int16_t;
using Long = std::int32_t;
using Single = float;
using Boolean = bool;
using String = std::string;

} // namespace torpi
