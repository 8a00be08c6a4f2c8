#pragma once

#include "bingo/birrolet/math/SpinResultData.h"
#include "bingo/common/math/DynamicDistributionWeighting.h"
#include "bingo/common/math/FreeBallPools.h"
#include "bingo/common/math/IRngGenerator.h"

#include <array>
#include <cstdint>

namespace MathDLL_QLV004 {

// Decides whether the next extra ball is free, from per-bet-level pools fed by what players paid
// above the exact price of the balls they bought. The pools live as long as the math object.
class FreeBallAlgorithm : public BingoMath::FreeBallPools {
public:
    FreeBallAlgorithm(BingoMath::IRngGenerator& rng, const BingoMath::DynamicDistributionWeighting& r_dynamicRTP)
        : m_Rng(&rng), stream_(rng.InlineDraws()), m_dynamicRTP(&r_dynamicRTP) {}

    // After an extra ball was taken, with what its price was rounded up by (hundredths).
    void AddRemainingCreditIntoPool(double dRemainingMoney, const Data::SpinResultData& r_clsGetSpinResult);
    // Sets the play's ExtraBallState to FreeBall when the next extra ball is given.
    void GetFreeBall(int32_t iExtraBallCount, Data::SpinResultData& r_clsGetSpinResult);

private:
    BingoMath::IRngGenerator* m_Rng;
    // The source's stream, or null.
    BingoMath::SeededStream* stream_;
    const BingoMath::DynamicDistributionWeighting* m_dynamicRTP;
};

}  // namespace MathDLL_QLV004
