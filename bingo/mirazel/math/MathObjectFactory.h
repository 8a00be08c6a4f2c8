#pragma once

#include "bingo/common/math/IRngGenerator.h"
#include "bingo/mirazel/math/DynamicDistributionWeighting.h"
#include "bingo/mirazel/math/IMathBase.h"

#include <cstdint>
#include <memory>

namespace MathDLL_QLV009::Core {

// The one way Mirazel's game server gets its math: the pay table completed, then the live math.
class MathObjectFactory {
public:
    // Throws std::invalid_argument for a weighting whose table does not add up or an empty wild
    // range. The source and the weighting outlive the math.
    static std::unique_ptr<IMathBase> Create(int64_t r_lEGMID, BingoMath::IRngGenerator& rng,
                                             const RandomAlgorithm::DynamicDistributionWeighting& r_dAPPRTP,
                                             double extraballRTP, int32_t PlayerLevel, int32_t WildLow,
                                             int32_t WildHigh);
};

}  // namespace MathDLL_QLV009::Core
