#pragma once

#include "bingo/common/math/DynamicDistributionWeighting.h"

namespace MathDLL_QLV003 {

using WeightTable = BingoMath::WeightTable;

// Quenmoor's RTP setting, over its own weight table unless given another.
class DynamicDistributionWeighting : public BingoMath::DynamicDistributionWeighting {
public:
    explicit DynamicDistributionWeighting(int32_t r_iRTP, const WeightTable& table = QuenmoorTable())
        : BingoMath::DynamicDistributionWeighting(r_iRTP, table) {}

    static const WeightTable& QuenmoorTable();
};

}  // namespace MathDLL_QLV003
