#pragma once

#include "bingo/mirazel/math/PickExtraBallManager.h"

#include <cstdint>
#include <stdexcept>

namespace MathDLL_QLV009 {

// A replay's pool: its ten recorded extra balls count as the thirty of a live round (so a price
// divides by the same pool size), and never hold the best number, so no draw is steered to it.
class EmulatorPickExtraBall : public PickExtraBallManager {
public:
    EmulatorPickExtraBall(BingoMath::IRngGenerator& rng, const SetDefaultValue& settings)
        : PickExtraBallManager(rng, settings) {
        SetCountAdded(20);
    }

    bool CheckBallNumberInExtraBalls(int32_t) const override { return false; }
    int32_t GetIndexByBallNumber(int32_t) const override {
        throw std::logic_error("a replay's pool is never searched by number");
    }
};

}  // namespace MathDLL_QLV009
