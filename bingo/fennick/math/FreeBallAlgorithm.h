#pragma once

#include "bingo/common/math/FreeBallPools.h"
#include "bingo/common/math/IRngGenerator.h"
#include "bingo/fennick/math/SpinResultData.h"

#include <array>
#include <cstdint>

namespace MathDLL_QLV007::RandomAlgorithm {

// Free extra balls, paid for out of the rounding of paid prices: a share of each paid ball's
// remainder goes into its bet level's pool; a ball is free at random (most likely at a price of
// eleven bets) while that pool was positive at its last refill, or for sure while the pool holds
// more than twenty prices. A price of 0 is always free. The pools last as long as the math.
class FreeBallAlgorithm : public BingoMath::FreeBallPools {
public:
    explicit FreeBallAlgorithm(BingoMath::IRngGenerator& rng);

    // May mark the ball on offer free; the count is not used.
    void GetFreeBall(int32_t iExtraBallCount, SpinResultData& r);
    // The remainder (charged less exact price, hundredths) of the ball just taken.
    void AddRemainingCreditIntoPool(double dRemainingMoney, const SpinResultData& r);

    // For tests: the pools of one level.
    void SetPools(int32_t level, double prepare, double random) {
        m_ary_dPrepareCreditPool[static_cast<size_t>(level)] = prepare;
        m_ary_dRandomFreeCreditPool[static_cast<size_t>(level)] = random;
    }

private:
    BingoMath::IRngGenerator* m_Rng;
    // Fennick's seeded source's stream, whose Range(100) in hundredths is its uniform draw; null
    // for any other source.
    BingoMath::SeededStream* m_Stream = nullptr;
};

}  // namespace MathDLL_QLV007::RandomAlgorithm
