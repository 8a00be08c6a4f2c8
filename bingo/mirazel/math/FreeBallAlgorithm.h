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
        : m_Rng(&rng), stream_(rng.InlineDraws()), m_dynamicRTP(&weighting) {
        chances_.fill(-1);
    }

    void AddRemainingCreditIntoPool(double dRemainingMoney, const Data::SpinResultData& r);
    void GetFreeBall(int32_t iExtraBallCount, Data::SpinResultData& r);

    // Sets the pools of a bet range (tests).
    void SetPools(int32_t range, double random, double prepare);

private:
    // The chance a random draw gives a ball at a price (hundredths) and bet: half a bell around
    // eleven credits per bet unit.
    static double ChanceOf(uint32_t price, uint32_t bet);
    // ChanceOf(price, bet), kept per whole-credit price below kChances for the bet last asked:
    // the prices of a round repeat, and the bell's exp is worked out once per price.
    double Chance(uint32_t price, uint32_t bet);

    static constexpr uint32_t kChances = 256;
    // -1 where not yet worked out (a chance is never below 0).
    std::array<double, kChances> chances_;
    uint32_t chancesBet_ = 0;

    BingoMath::IRngGenerator* m_Rng;
    // The source's stream, or null.
    BingoMath::SeededStream* stream_;
    const RandomAlgorithm::DynamicDistributionWeighting* m_dynamicRTP;
};

}  // namespace MathDLL_QLV009
