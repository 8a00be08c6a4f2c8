#pragma once

#include <cstdint>
#include <optional>

namespace BingoMath {

__extension__ typedef __int128 Int128;

// p / q (q > 0, at most 64 bits) rounded to the nearest double or float, when a decimal quotient of
// the same ratio, within 2^-64 of it, would round to the same value; none when the ratio lies so
// close to a tie between two neighbours that the decimal's last digits could tip it. The maths
// price in decimal and then convert: this gives what the conversion gives without the decimal work.
std::optional<double> NearestDoubleOfRatio(Int128 p, Int128 q);
std::optional<float> NearestFloatOfRatio(Int128 p, Int128 q);

}  // namespace BingoMath
