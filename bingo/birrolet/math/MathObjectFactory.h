#pragma once

#include "bingo/birrolet/math/IMathBase.h"
#include "bingo/common/math/DynamicDistributionWeighting.h"
#include "bingo/common/math/IRngGenerator.h"

#include <cstdint>
#include <memory>

namespace MathDLL_QLV004::Core {

class MathObjectFactory {
public:
    // The live math; the source and the RTP setting must outlive it.
    static std::unique_ptr<IMathBase> Create(int64_t r_lEGMID, BingoMath::IRngGenerator& rng,
                                             const BingoMath::DynamicDistributionWeighting& r_dynamicRTP,
                                             double r_dAPP_RTP, int32_t bonusRound, int32_t PlayerLevel,
                                             int32_t WildLower, int32_t WildHigher);
};

}  // namespace MathDLL_QLV004::Core
