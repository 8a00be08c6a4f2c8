#pragma once

#include "bingo/common/math/FreeBallPools.h"
#include "bingo/common/math/IRngGenerator.h"
#include "bingo/tovenar/math/SpinResultData.h"

#include <array>
#include <cstdint>

namespace MathDLL_QLV002::RandomAlgorithm {

// Free extra balls, paid for out of per-bet-level pools fed by 90 % of what rounding prices up
// took above the exact price. The pools live as long as the math object.
class FreeBallAlgorithm : public BingoMath::FreeBallPools {
public:
    explicit FreeBallAlgorithm(BingoMath::IRngGenerator& rng) : m_Rng(&rng), stream_(rng.InlineDraws()) {}

    // At each rescoring, with the overcharge (hundredths) of the price just quoted.
    void AddRemainingCreditIntoPool(double dRemainingMoney, const Data::SpinResultData& play);
    // After each quote: the next ball is free when it costs nothing, or by chance of two thirds
    // of the pool over the price.
    void GetFreeBall(int32_t iExtraBallCount, Data::SpinResultData& play);

private:
    BingoMath::IRngGenerator* m_Rng;
    // The source's stream, or null.
    BingoMath::SeededStream* stream_;
};

}  // namespace MathDLL_QLV002::RandomAlgorithm
