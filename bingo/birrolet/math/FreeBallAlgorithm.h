#pragma once

#include "bingo/birrolet/math/SpinResultData.h"
#include "bingo/common/math/DynamicDistributionWeighting.h"
#include "bingo/common/math/IRngGenerator.h"

#include <array>
#include <cstdint>

namespace MathDLL_QLV004 {

// Decides whether the next extra ball is free, from per-bet-level pools fed by what players paid
// above the exact price of the balls they bought. The pools live as long as the math object.
class FreeBallAlgorithm {
public:
    static constexpr int32_t BET_LEVEL = 3;

    FreeBallAlgorithm(BingoMath::IRngGenerator& rng, const BingoMath::DynamicDistributionWeighting& r_dynamicRTP)
        : m_Rng(&rng), m_dynamicRTP(&r_dynamicRTP) {}

    // After an extra ball was taken, with what its price was rounded up by (hundredths).
    void AddRemainingCreditIntoPool(double dRemainingMoney, const Data::SpinResultData& r_clsGetSpinResult);
    // Sets the play's ExtraBallState to FreeBall when the next extra ball is given.
    void GetFreeBall(int32_t iExtraBallCount, Data::SpinResultData& r_clsGetSpinResult);

    // 0 below bet 4, 1 below bet 8, else 2.
    static int32_t BetLevel(uint32_t bet) { return bet < 4 ? 0 : bet < 8 ? 1 : 2; }
    const std::array<double, 3>& PreparePools() const { return m_ary_dPrepareCreditPool; }
    const std::array<double, 3>& RandomPools() const { return m_ary_dRandomFreeCreditPool; }
    const std::array<double, 3>& TotalPools() const { return m_ary_dTTLFreeBallCredit; }

private:
    BingoMath::IRngGenerator* m_Rng;
    std::array<double, 3> m_ary_dRandomFreeCreditPool{};
    std::array<double, 3> m_ary_dPrepareCreditPool{};
    std::array<double, 3> m_ary_dTTLFreeBallCredit{};
    const BingoMath::DynamicDistributionWeighting* m_dynamicRTP;
};

}  // namespace MathDLL_QLV004
