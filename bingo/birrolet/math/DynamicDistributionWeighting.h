#pragma once

#include "bingo/common/math/DynamicDistributionWeighting.h"

namespace MathDLL_QLV004 {

// Birrolet's RTP setting (88, 90, 92 or 94; anything else is 90) over its weight table.
class DynamicDistributionWeighting : public BingoMath::DynamicDistributionWeighting {
public:
    explicit DynamicDistributionWeighting(int32_t r_iRTP, const BingoMath::WeightTable& table = BirroletTable())
        : BingoMath::DynamicDistributionWeighting(r_iRTP, table) {}

    static const BingoMath::WeightTable& BirroletTable();
};

}  // namespace MathDLL_QLV004
