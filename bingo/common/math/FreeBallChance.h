#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace BingoMath {

// The exponential's values for the prices a round reaches, worked out once at load.
inline constexpr size_t kTabledFreeBallChances = 128;
extern const std::array<double, kTabledFreeBallChances> kFreeBallChances;

// 0.5 * exp(-0.05 * x * x), the chance of a free ball at a price x whole bets from 11: read from
// the table where it holds the price, so an extra ball makes no library call, with the same value.
inline double FreeBallChance(int64_t x) {
    const uint64_t at = x < 0 ? 0 - static_cast<uint64_t>(x) : static_cast<uint64_t>(x);
    if (at < kTabledFreeBallChances) return kFreeBallChances[at];
    return 0.5 * std::exp(-0.05 * static_cast<double>(x * x));
}

}  // namespace BingoMath
