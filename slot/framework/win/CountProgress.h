#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Korvane::Slot {

// The part of a credit amount a count-up shows at `progress` (0 to 1), in whole credits: a float
// product loses the low digits of amounts past 2^24 and shows sums that were never won.
inline int64_t CountProgress(int64_t amount, float progress) {
    constexpr int64_t kSteps = 1'000'000;
    const int64_t step = std::clamp<int64_t>(std::llround(static_cast<double>(progress) * kSteps), 0, kSteps);
    return amount / kSteps * step + amount % kSteps * step / kSteps;
}

}  // namespace Korvane::Slot
