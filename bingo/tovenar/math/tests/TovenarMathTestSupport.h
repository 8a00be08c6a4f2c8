#pragma once

#include "bingo/tovenar/math/MathBaseObject.h"

#include <algorithm>
#include <vector>

namespace tovenartest {

// One extra ball bought: a wild offer is placed on the best number when the pool holds it, else on
// the first ball left.
inline void TakeExtraBall(MathDLL_QLV002::Core::MathBaseObject& m) {
    auto& r = m.SpinResult();
    r.HasWild = m.PickExtraBall();
    if (r.HasWild) {
        const std::vector<int32_t> pool = m.GetRemainBall();
        r.WildBallNumber =
            std::find(pool.begin(), pool.end(), r.PossibleCandidate) != pool.end() ? r.PossibleCandidate : pool.front();
    }
    m.CalculateExtraBallResult();
    r.HasWild = false;
}

}  // namespace tovenartest
