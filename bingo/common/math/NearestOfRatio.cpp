#include "bingo/common/math/NearestOfRatio.h"

#include <bit>
#include <cmath>
#include <limits>

namespace BingoMath {

namespace {

__extension__ typedef unsigned __int128 UInt128;

int BitLength(UInt128 v) {
    const auto high = static_cast<uint64_t>(v >> 64);
    return high != 0 ? 128 - std::countl_zero(high) : 64 - std::countl_zero(static_cast<uint64_t>(v));
}

template <class F>
std::optional<F> Nearest(Int128 p, Int128 q) {
    constexpr int precision = std::numeric_limits<F>::digits;
    if (q <= 0 || (static_cast<UInt128>(q) >> 64) != 0) return std::nullopt;
    if (p == 0) return F(0);
    const bool negative = p < 0;
    const UInt128 a = negative ? UInt128(0) - static_cast<UInt128>(p) : static_cast<UInt128>(p);
    const auto d = static_cast<UInt128>(q);
    // a * 2^s / d = m + f with m of precision + 1 bits: its last bit is the half, f the rest.
    int s = precision + 1 - (BitLength(a) - BitLength(d));
    UInt128 m = 0, r = 0, den = 0;
    for (int attempt = 0; attempt < 2; ++attempt, --s) {
        const UInt128 num = s >= 0 ? a << s : a;
        den = s >= 0 ? d : d << -s;
        m = num / den;
        r = num - m * den;
        if (m < (UInt128{1} << (precision + 1))) break;
    }
    if (m >= (UInt128{1} << (precision + 1)) || m < (UInt128{1} << precision)) return std::nullopt;
    // A decimal within 2^-64 of the ratio lies within 2^(precision - 63) of m + f; a tie is at
    // an odd m with f = 0.
    const UInt128 margin = den >> (62 - precision);
    if ((m & 1) != 0 ? r <= margin : den - r <= margin) return std::nullopt;
    const auto mantissa = static_cast<uint64_t>((m >> 1) + (m & 1));
    const F value = std::ldexp(static_cast<F>(mantissa), 1 - s);
    return negative ? -value : value;
}

}  // namespace

std::optional<double> NearestDoubleOfRatio(Int128 p, Int128 q) { return Nearest<double>(p, q); }
std::optional<float> NearestFloatOfRatio(Int128 p, Int128 q) { return Nearest<float>(p, q); }

}  // namespace BingoMath
