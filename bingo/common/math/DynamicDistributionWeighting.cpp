#include "bingo/common/math/DynamicDistributionWeighting.h"

namespace BingoMath {

DynamicDistributionWeighting::DynamicDistributionWeighting(int32_t r_iRTP, const WeightTable& table) : table_(&table) {
    for (int32_t s = 0; s < 4; ++s) {
        if (table.rtpSets[static_cast<size_t>(s)] == r_iRTP) {
            iRTPSetNumber_ = s;
            igameRTP = r_iRTP;
            return;
        }
    }
    iRTPSetNumber_ = 1;
    igameRTP = table.rtpSets[1];
}

std::vector<int32_t> DynamicDistributionWeighting::ary_iWeight() const {
    std::vector<int32_t> column;
    column.reserve(table_->rows.size());
    for (const auto& row : table_->rows) column.push_back(row.weight[static_cast<size_t>(iRTPSetNumber_)]);
    return column;
}

}  // namespace BingoMath
