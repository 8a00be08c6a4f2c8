#include "bingo/base/BingoCredit.h"

#include <cmath>
#include <limits>

namespace BingoCredit {

namespace {
// The largest amount every integer up to which a float holds exactly.
constexpr uint64_t kExactInFloat = uint64_t{1} << 24;

uint64_t Truncated(double value) {
    if (!(value > 0)) return 0;
    if (value >= 18446744073709551616.0) return std::numeric_limits<uint64_t>::max();
    return static_cast<uint64_t>(value);
}
}  // namespace

uint64_t CreditOf(uint64_t money, float denom) {
    if (!(denom > 0)) return 0;
    if (money <= kExactInFloat) return Truncated(static_cast<float>(money) / denom);
    return Truncated(static_cast<double>(money) / static_cast<double>(denom));
}

uint64_t MoneyOf(int64_t credits, float denom) {
    if (credits <= 0 || !(denom > 0)) return 0;
    if (static_cast<uint64_t>(credits) <= kExactInFloat) return Truncated(static_cast<float>(credits) * denom);
    return Truncated(static_cast<double>(credits) * static_cast<double>(denom));
}

}  // namespace BingoCredit
