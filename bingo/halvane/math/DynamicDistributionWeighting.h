#pragma once

#include "bingo/common/math/DynamicDistributionWeighting.h"

namespace MathDLL_QLV005::RandomAlgorithm {

// Halvane's RTP setting (88, 90, 92 or 94; anything else is 90) over its weight table.
class DynamicDistributionWeighting : public BingoMath::DynamicDistributionWeighting {
public:
    explicit DynamicDistributionWeighting(int32_t r_iRTP, const BingoMath::WeightTable& table = HalvaneTable())
        : BingoMath::DynamicDistributionWeighting(r_iRTP, table) {}

    static const BingoMath::WeightTable& HalvaneTable();
};

}  // namespace MathDLL_QLV005::RandomAlgorithm
