/*
 * Picks one weight column of a title's table by its RTP value and hands that column out for the
 * dealer to draw rows by.
 */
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
    // With no match the reported RTP becomes the second set's own value, not the one asked for.
    iRTPSetNumber_ = 1;
    igameRTP = table.rtpSets[1];
}

// Each rare row spreads thirty balls, and together the rows add 40 to every set's weight sum,
// which the other rows must leave room for within the dealer's WEIGHTING_BASE.
std::vector<WeightTable::Row> WithRareDeals(std::vector<WeightTable::Row> rows) {
    static const std::vector<WeightTable::Row> rare{
        {{12, 12, 4, 2}, {6, 6, 6, 6}},  {{13, 11, 3, 3}, {6, 6, 6, 6}}, {{12, 12, 3, 3}, {4, 4, 4, 4}},
        {{12, 10, 8, 0}, {3, 3, 3, 3}},  {{14, 8, 7, 1}, {3, 3, 3, 3}},  {{11, 11, 8, 0}, {2, 2, 2, 2}},
        {{12, 9, 9, 0}, {2, 2, 2, 2}},   {{13, 11, 5, 1}, {2, 2, 2, 2}}, {{14, 9, 6, 1}, {2, 2, 2, 2}},
        {{10, 10, 10, 0}, {1, 1, 1, 1}}, {{12, 11, 7, 0}, {1, 1, 1, 1}}, {{12, 12, 5, 1}, {1, 1, 1, 1}},
        {{13, 9, 8, 0}, {1, 1, 1, 1}},   {{14, 10, 3, 3}, {1, 1, 1, 1}}, {{14, 10, 4, 2}, {1, 1, 1, 1}},
        {{14, 14, 1, 1}, {1, 1, 1, 1}},  {{15, 5, 5, 5}, {1, 1, 1, 1}},  {{15, 8, 4, 3}, {1, 1, 1, 1}},
        {{15, 15, 0, 0}, {1, 1, 1, 1}},
    };
    rows.insert(rows.end(), rare.begin(), rare.end());
    return rows;
}

// Entry i belongs to table row i; the dealer uses the drawn index to look up the distribution in
// the same table, so the order must stay.
std::vector<int32_t> DynamicDistributionWeighting::ary_iWeight() const {
    std::vector<int32_t> column;
    column.reserve(table_->rows.size());
    for (const auto& row : table_->rows) column.push_back(row.weight[static_cast<size_t>(iRTPSetNumber_)]);
    return column;
}

}  // namespace BingoMath
