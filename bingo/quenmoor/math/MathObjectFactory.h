#pragma once

#include "bingo/quenmoor/math/DynamicDistributionWeighting.h"
#include "bingo/quenmoor/math/IMathBase.h"
#include "bingo/quenmoor/math/IRngGenerator.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace MathDLL_QLV003::Core {

class MathObjectFactory {
public:
    // The live build always gets the maintain-rate math. The source and the RTP holder must
    // outlive the math object.
    static std::unique_ptr<IMathBase> Create(int64_t r_lEGMID, Rng::IRngGenerator& rng,
                                             const DynamicDistributionWeighting& r_dynamicRTP, double r_dAPP_RTP,
                                             int32_t bonusRound, int32_t PlayerLevel, int32_t WildLow, int32_t WildHigh);
};

}  // namespace MathDLL_QLV003::Core
