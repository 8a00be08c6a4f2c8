#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace BingoMath {

// The ways of spreading a play's dealt balls over the cards, and each way's weight per RTP set.
struct WeightTable {
    struct Row {
        std::array<int32_t, 4> distribution;  // dealt numbers per card, descending
        std::array<int32_t, 4> weight;        // per RTP set
    };
    std::array<int32_t, 4> rtpSets;
    std::vector<Row> rows;
};

// A title's rows followed by the rare deals (weights of six and below in every set) that the
// titles' certified tables share, row for row.
std::vector<WeightTable::Row> WithRareDeals(std::vector<WeightTable::Row> rows);

// A title's rows followed by the deals from weight 8,251 down to 8 that Birrolet's and Halvane's
// certified tables share row for row, then the rare deals.
std::vector<WeightTable::Row> WithLowDeals(std::vector<WeightTable::Row> rows);

// The RTP setting of one game server: one of the table's four sets; any other value is served
// as the second.
class DynamicDistributionWeighting {
public:
    // The table must outlive the setting.
    DynamicDistributionWeighting(int32_t r_iRTP, const WeightTable& table);

    int32_t iGameRTP() const { return igameRTP; }
    int32_t iRTPSetNumber() const { return iRTPSetNumber_; }
    const WeightTable& Table() const { return *table_; }
    // The weight column of the chosen set.
    std::vector<int32_t> ary_iWeight() const;

private:
    const WeightTable* table_;
    int32_t iRTPSetNumber_ = 1;
    int32_t igameRTP = 90;
};

}  // namespace BingoMath
