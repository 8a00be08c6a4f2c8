#pragma once

#include "bingo/common/math/IRngGenerator.h"
#include "bingo/tovenar/math/SpinResultData.h"

#include <array>
#include <cstdint>

namespace MathDLL_QLV002::RandomAlgorithm {

// Free extra balls, paid for out of per-bet-level pools fed by 90 % of what rounding prices up
// took above the exact price. The pools live as long as the math object.
class FreeBallAlgorithm {
public:
    static constexpr int32_t BET_LEVEL = 3;

    explicit FreeBallAlgorithm(BingoMath::IRngGenerator& rng) : m_Rng(&rng) {}

    // At each rescoring, with the overcharge (hundredths) of the price just quoted.
    void AddRemainingCreditIntoPool(double dRemainingMoney, const Data::SpinResultData& play);
    // After each quote: the next ball is free when it costs nothing, or by chance of two thirds
    // of the pool over the price.
    void GetFreeBall(int32_t iExtraBallCount, Data::SpinResultData& play);

    // 0 below bet 4, 1 below bet 8, else 2.
    static size_t LevelOf(uint32_t bet) { return bet < 4 ? 0 : bet < 8 ? 1 : 2; }
    const std::array<double, BET_LEVEL>& PreparePools() const { return m_ary_dPrepareCreditPool; }
    const std::array<double, BET_LEVEL>& RandomPools() const { return m_ary_dRandomFreeCreditPool; }

private:
    BingoMath::IRngGenerator* m_Rng;
    std::array<double, BET_LEVEL> m_ary_dRandomFreeCreditPool{};
    std::array<double, BET_LEVEL> m_ary_dPrepareCreditPool{};
    std::array<double, BET_LEVEL> m_ary_dTTLFreeBallCredit{};
};

}  // namespace MathDLL_QLV002::RandomAlgorithm
