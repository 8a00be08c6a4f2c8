#pragma once

#include "bingo/common/math/IMathBase.h"
#include "bingo/mirazel/math/PatternBingoCard.h"
#include "bingo/mirazel/math/SpinResultData.h"

#include <array>
#include <cstdint>

namespace MathDLL_QLV009::Core {

// What Mirazel's game server asks of its math: the shared calls over its own cards, and the
// round's multipliers and dead-ball count.
class IMathBase : public BingoMath::IMathBase<Data::SpinResultData, Data::PatternBingoCard> {
public:
    virtual const std::array<uint32_t, 10>& ary_uiMultiplier() const = 0;
    virtual int32_t iCurrentAddDeadBallToListCount() const = 0;
};

}  // namespace MathDLL_QLV009::Core
