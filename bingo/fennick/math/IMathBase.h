#pragma once

#include "bingo/common/math/IMathBase.h"
#include "bingo/fennick/math/PatternBingoCard.h"
#include "bingo/fennick/math/SpinResultData.h"

#include <cstdint>
#include <vector>

namespace MathDLL_QLV007::Core {

// What Fennick's game server asks of its math: the shared calls on twelve cards, and the round's
// extra-ball multipliers. Amounts in hundredths of a credit.
class IMathBase : public BingoMath::IMathBase<SpinResultData, Data::PatternBingoCard> {
public:
    virtual const std::vector<uint32_t>& ary_uiMultiplier() const = 0;
    virtual int32_t iCurrentAddDeadBallToListCount() const = 0;
    // Fennick has no extra-ball return setting of its own.
    void SetExtraRTP(double) override {}
};

}  // namespace MathDLL_QLV007::Core
