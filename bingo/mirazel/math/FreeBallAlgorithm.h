#pragma once

#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/math/MathTypes.h"
#include "bingo/mirazel/math/DynamicDistributionWeighting.h"
#include "bingo/mirazel/math/SpinResultData.h"

#include <array>
#include <cstdint>

namespace MathDLL_QLV009 {

// Decides whether Mirazel's next extra ball is free, from three pools per bet range fed by what
// players paid above the exact price. The pools live as long as the math object. Unlike the
// four-card titles, the chance is worked from the price per bet unit as a fraction.
class FreeBallAlgorithm {
public:
    static constexpr int32_t BET_LEVEL = 3;

    FreeBallAlgorithm(BingoMath::IRngGenerator& rng, const RandomAlgorithm::DynamicDistributionWeighting& weighting)
        : m_Rng(&rng), m_dynamicRTP(&weighting) {}

    void AddRemainingCreditIntoPool(double dRemainingMoney, const Data::SpinResultData& r);
    void GetFreeBall(int32_t iExtraBallCount, Data::SpinResultData& r);

    // 0 below bet 4, 1 below bet 8, else 2.
    static int32_t BetRange(uint32_t bet) { return bet < 4 ? 0 : bet < 8 ? 1 : 2; }
    const std::array<double, 3>& PreparePools() const { return m_ary_dPrepareCreditPool; }
    const std::array<double, 3>& RandomPools() const { return m_ary_dRandomFreeCreditPool; }
    const std::array<double, 3>& TotalPools() const { return m_ary_dTTLFreeBallCredit; }
    // Sets the pools of a bet range (tests).
    void SetPools(int32_t range, double random, double prepare);

private:
    BingoMath::IRngGenerator* m_Rng;
    std::array<double, 3> m_ary_dRandomFreeCreditPool{}, m_ary_dPrepareCreditPool{}, m_ary_dTTLFreeBallCredit{};
    const RandomAlgorithm::DynamicDistributionWeighting* m_dynamicRTP;
};

}  // namespace MathDLL_QLV009
