#pragma once

#include <array>
#include <cstdint>

namespace MathDLL_QLV009::RandomAlgorithm {

// How many of a round's 30 dealt balls come from columns B, N, O (group 1) and how many from I, G
// (group 2), row by row, with each row's weight in the four return-rate sets 88, 90, 92, 94.
class DynamicDistributionWeighting {
public:
    static constexpr int32_t kRows = 25;
    static constexpr std::array<int32_t, 4> dictRTPSet{88, 90, 92, 94};
    // The weight total each set is stated to add up to.
    static constexpr std::array<int32_t, 4> dictWEIGHTING{958516, 1210013, 973416, 1020066};

    // The game plays the set of 90 whatever rate it is asked for.
    explicit DynamicDistributionWeighting(double r_iRTP);
    // A weighting on the weight column of set 0..3 (clamped), for the simulator's look at the other
    // columns; its game return percentage is 90 as well.
    static DynamicDistributionWeighting OfSet(int32_t set);

    double iGameRTP() const { return igameRTP; }
    int32_t iRTPSetNumber() const { return iRTPSetNumber_; }
    // Row r: the counts from group 1 and group 2.
    static std::array<int32_t, 2> ary_iDistribution(int32_t row) { return {6 + row, 24 - row}; }
    // The weights of the set in use.
    std::array<int32_t, kRows> ary_iWeight() const;
    // The total the set in use is stated to add up to.
    int32_t StatedTotal() const { return dictWEIGHTING[static_cast<size_t>(iRTPSetNumber_)]; }
    // The weight column of set 0..3 and its sum.
    static std::array<int32_t, kRows> Column(int32_t set);
    static int64_t ColumnSum(int32_t set);
    // The set whose label is this rate, -1 for none.
    static int32_t SetOfRate(double rate);

private:
    DynamicDistributionWeighting() = default;
    int32_t iRTPSetNumber_ = 1;
    double igameRTP = 90.0;
};

}  // namespace MathDLL_QLV009::RandomAlgorithm
