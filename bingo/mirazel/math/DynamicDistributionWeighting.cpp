/*
 * Holds the weights by which a round's split of dealt balls is drawn, one column per return-rate
 * set. An object stores just the index of its set, and ary_iWeight reads that column from the one
 * constant table. The static calls need no object, so a column's sum can be compared with its
 * stated total.
 */
#include "bingo/mirazel/math/DynamicDistributionWeighting.h"

#include <algorithm>
#include <cstddef>

namespace MathDLL_QLV009::RandomAlgorithm {

namespace {
// Row r: the weights of the sets 88, 90, 92, 94.
constexpr std::array<std::array<int32_t, 4>, DynamicDistributionWeighting::kRows> kWeights{{
    {1, 155000, 1, 1},
    {1, 135000, 1, 1},
    {1, 115000, 1, 1},
    {1, 45000, 1, 1},
    {1, 35000, 1, 1},
    {1, 20000, 1, 1},
    {250000, 1, 270000, 280000},
    {150000, 1, 171200, 200000},
    {60000, 1, 72200, 80000},
    {20000, 1, 20000, 20000},
    {10000, 1, 10000, 10050},
    {1, 1, 1, 1},
    {1, 1, 1, 1},
    {1, 25000, 5000, 1},
    {1, 45000, 30000, 1},
    {18500, 75000, 10000, 10000},
    {30000, 120000, 20000, 20000},
    {160000, 210000, 150000, 150000},
    {260000, 230000, 250000, 250000},
    {1, 1, 1, 1},
    {1, 1, 1, 1},
    {1, 1, 1, 1},
    {1, 1, 1, 1},
    {1, 1, 1, 1},
    {1, 1, 1, 1},
}};
}  // namespace

// The rate is ignored: the member defaults stand, set 1 and a return of 90.
DynamicDistributionWeighting::DynamicDistributionWeighting(double) {}

DynamicDistributionWeighting DynamicDistributionWeighting::OfSet(int32_t set) {
    DynamicDistributionWeighting w;
    // The game's return percentage, which prices extra balls, stays 90 as in every weighting.
    w.iRTPSetNumber_ = std::clamp(set, 0, 3);
    return w;
}

std::array<int32_t, DynamicDistributionWeighting::kRows> DynamicDistributionWeighting::Column(int32_t set) {
    std::array<int32_t, kRows> column{};
    const auto s = static_cast<size_t>(std::clamp(set, 0, 3));
    for (size_t r = 0; r < column.size(); ++r) column[r] = kWeights[r][s];
    return column;
}

std::array<int32_t, DynamicDistributionWeighting::kRows> DynamicDistributionWeighting::ary_iWeight() const {
    return Column(iRTPSetNumber_);
}

// Set 1 gives 505007 over rows 0 to 12 and 705006 over the rest, 1210013 in all, which is the
// total stated for it.
int64_t DynamicDistributionWeighting::ColumnSum(int32_t set) {
    int64_t sum = 0;
    for (int32_t w : Column(set)) sum += w;
    return sum;
}

// The match is exact: 92.0 gives 2, while 90.5 gives -1.
int32_t DynamicDistributionWeighting::SetOfRate(double rate) {
    for (size_t s = 0; s < dictRTPSet.size(); ++s)
        if (rate == dictRTPSet[s]) return static_cast<int32_t>(s);
    return -1;
}

}  // namespace MathDLL_QLV009::RandomAlgorithm
