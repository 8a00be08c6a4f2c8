#pragma once

#include "bingo/common/math/IMathBase.h"
#include "bingo/tovenar/math/PatternBingoCard.h"
#include "bingo/tovenar/math/SpinResultData.h"

#include <array>
#include <cstdint>

namespace MathDLL_QLV002::Core {

// What the game server asks of the Tovenar math: the shared calls, and the round's twelve
// extra-ball multipliers (percent, 0 or 25 to 200).
class IMathBase : public BingoMath::IMathBase<Data::SpinResultData, Data::PatternBingoCard> {
public:
    virtual const std::array<uint32_t, 12>& ary_uiMultiplier() const = 0;
};

}  // namespace MathDLL_QLV002::Core
