#pragma once

#include "bingo/common/math/DynamicDistributionWeighting.h"
#include "bingo/common/math/IRngGenerator.h"
#include "bingo/halvane/math/IMathBase.h"

#include <cstdint>
#include <memory>

namespace MathDLL_QLV005::Core {

class MathObjectFactory {
public:
    // The release math; the source and the RTP setting must outlive it.
    static std::unique_ptr<IMathBase> Create(int64_t r_lEGMID, BingoMath::IRngGenerator& rng,
                                             const BingoMath::DynamicDistributionWeighting& r_dynamicRTP);
};

}  // namespace MathDLL_QLV005::Core
