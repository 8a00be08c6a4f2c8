#pragma once

#include "bingo/common/math/IRngGenerator.h"
#include "bingo/fennick/math/IMathBase.h"

#include <cstdint>
#include <memory>

namespace MathDLL_QLV007::Core {

class MathObjectFactory {
public:
    // The live math on `rng`, which must outlive it.
    static std::unique_ptr<IMathBase> Create(int64_t r_lEGMID, BingoMath::IRngGenerator& rng, double r_dAPPRTP,
                                             int32_t PlayerLevel, int32_t wildLow, int32_t wildHigh);
};

}  // namespace MathDLL_QLV007::Core
