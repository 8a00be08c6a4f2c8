#pragma once

#include "bingo/common/math/FreeBallPools.h"
#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/math/MathTypes.h"
#include "bingo/common/math/SeededStream.h"
#include "bingo/mirazel/math/DynamicDistributionWeighting.h"
#include "bingo/mirazel/math/SpinResultData.h"

#include <array>
#include <cstdint>

namespace MathDLL_QLV009 {

// Decides whether Mirazel's next extra ball is free, from three pools per bet range fed by what
// players paid above the exact price. The pools live as long as the math object. Unlike the
// four-card titles, the chance is worked from the price per bet unit as a fraction.
class FreeBallAlgorithm : public BingoMath::FreeBallPools {
public:
    FreeBallAlgorithm(BingoMath::IRngGenerator& rng, const RandomAlgorithm::DynamicDistributionWeighting& weighting)
        : m_Rng(&rng), stream_(rng.InlineDraws()), m_dynamicRTP(&weighting) {}

    void AddRemainingCreditIntoPool(double dRemainingMoney, const Data::SpinResultData& r);
    void GetFreeBall(int32_t iExtraBallCount, Data::SpinResultData& r);

    // Sets the pools of a bet range (tests).
    void SetPools(int32_t range, double random, double prepare);

private:
    BingoMath::IRngGenerator* m_Rng;
    // The source's stream, or null.
    BingoMath::SeededStream* stream_;
    const RandomAlgorithm::DynamicDistributionWeighting* m_dynamicRTP;
};

}  // namespace MathDLL_QLV009
