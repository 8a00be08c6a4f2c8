#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace MathDLL_QLV005::Data {

// A closed range of values.
template <class T>
struct Range {
    T Minimum{};
    T Maximum{};

    bool ContainsValue(const T& value) const { return Minimum <= value && value <= Maximum; }
    std::string ToString() const { return "[" + std::to_string(Minimum) + " - " + std::to_string(Maximum) + "]"; }
};

// Consecutive closed ranges from 1, one per weight and as long as it: {3, 5, 2} gives [1, 3],
// [4, 8], [9, 10]. A weight of 0 gives a range that holds nothing.
inline std::vector<Range<int32_t>> MakingRanges(std::span<const int32_t> rangeValues) {
    std::vector<Range<int32_t>> ranges;
    ranges.reserve(rangeValues.size());
    int32_t start = 1;
    for (int32_t weight : rangeValues) {
        ranges.push_back({start, start + weight - 1});
        start += weight;
    }
    return ranges;
}

// The position of the first range holding value, -1 when none does.
inline int32_t FirstRangeHolding(const std::vector<Range<int32_t>>& ranges, int32_t value) {
    for (size_t i = 0; i < ranges.size(); ++i)
        if (ranges[i].ContainsValue(value)) return static_cast<int32_t>(i);
    return -1;
}

}  // namespace MathDLL_QLV005::Data
