#pragma once

#include "bingo/quenmoor/math/DynamicDistributionWeighting.h"
#include "bingo/quenmoor/math/IRngGenerator.h"
#include "bingo/quenmoor/math/SpinResultData.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace MathDLL_QLV003 {

// Decides whether the next extra ball is free, from per-bet-tier pools fed by what players paid
// above the exact extra-ball price. The pools live as long as the math object.
class FreeBallAlgorithm {
public:
    static constexpr int32_t BET_LEVEL = 3;

    FreeBallAlgorithm(Rng::IRngGenerator& rng, const DynamicDistributionWeighting& r_dynamicRTP)
        : m_Rng(&rng), m_dynamicRTP(&r_dynamicRTP) {}

    void AddRemainingCreditIntoPool(double dRemainingMoney, const Data::SpinResultData& r_clsGetSpinResult);
    void GetFreeBall(int32_t iExtraBallCount, Data::SpinResultData& r_clsGetSpinResult);

    // 0 below bet 4, 1 below bet 8, else 2.
    static int32_t BetTier(uint32_t bet) { return bet < 4 ? 0 : bet < 8 ? 1 : 2; }
    const std::array<double, 3>& PreparePools() const { return m_ary_dPrepareCreditPool; }
    const std::array<double, 3>& RandomPools() const { return m_ary_dRandomFreeCreditPool; }

private:
    Rng::IRngGenerator* m_Rng;
    std::array<double, 3> m_ary_dRandomFreeCreditPool{};
    std::array<double, 3> m_ary_dPrepareCreditPool{};
    const DynamicDistributionWeighting* m_dynamicRTP;
};

}  // namespace MathDLL_QLV003
