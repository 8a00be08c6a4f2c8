/*
 * Scales an amount by a denomination at the narrowest precision that holds the amount exactly,
 * then cuts the result to whole units through one shared helper.
 */
#include "bingo/base/BingoCredit.h"

#include <cmath>
#include <limits>

namespace BingoCredit {

namespace {
// The largest amounts every integer up to which a float and a double hold exactly.
constexpr uint64_t kExactInFloat = uint64_t{1} << 24;
constexpr uint64_t kExactInDouble = uint64_t{1} << 53;
static_assert(std::numeric_limits<long double>::digits >= 64, "a long double must hold every 64-bit amount");

uint64_t Truncated(long double value) {
    if (!(value > 0)) return 0;
    // A cast from 2^64 or more would be undefined, so the result stops at the largest uint64_t.
    if (value >= 18446744073709551616.0L) return std::numeric_limits<uint64_t>::max();
    return static_cast<uint64_t>(value);
}
}  // namespace

uint64_t CreditOf(uint64_t money, float denom) {
    if (!(denom > 0)) return 0;
    if (money <= kExactInFloat) return Truncated(static_cast<float>(money) / denom);
    if (money <= kExactInDouble) return Truncated(static_cast<double>(money) / static_cast<double>(denom));
    return Truncated(static_cast<long double>(money) / static_cast<long double>(denom));
}

uint64_t MoneyOf(int64_t credits, float denom) {
    if (credits <= 0 || !(denom > 0)) return 0;
    const auto amount = static_cast<uint64_t>(credits);
    // At 0.01f, 100 credits give 1 here, since the single-precision product rounds up to 1.0; in
    // double it stays just below 1 and truncates to 0.
    if (amount <= kExactInFloat) return Truncated(static_cast<float>(credits) * denom);
    if (amount <= kExactInDouble) return Truncated(static_cast<double>(credits) * static_cast<double>(denom));
    return Truncated(static_cast<long double>(credits) * static_cast<long double>(denom));
}

}  // namespace BingoCredit
