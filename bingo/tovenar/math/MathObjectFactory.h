#pragma once

#include "bingo/common/math/IRngGenerator.h"
#include "bingo/tovenar/math/IMathBase.h"

#include <cstdint>
#include <memory>

namespace MathDLL_QLV002::Core {

class MathObjectFactory {
public:
    // The live math on `rng`, which must outlive it; the app's return, the player's level and the
    // wild range [wildLow, wildHigh) as the game server has them.
    static std::unique_ptr<IMathBase> Create(int64_t r_lEGMID, BingoMath::IRngGenerator& rng, double r_dAPPRTP,
                                             int32_t PlayerLevel, int32_t WildLow, int32_t WildHigh);
};

}  // namespace MathDLL_QLV002::Core
