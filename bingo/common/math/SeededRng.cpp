/*
 * Serves ranges and shuffles from one shared stream, so the order of calls decides what each
 * returns.
 */
#include "bingo/common/math/SeededRng.h"

#include <algorithm>

namespace BingoMath {

uint32_t SeededRng::GenRanNumRange2(int32_t iLow, int32_t iHigh) {
    if (iHigh < 1) return 0;
    // Bounds 3 and 7 draw 0 to 4 and give 3 to 7; equal bounds take no draw.
    return static_cast<uint32_t>(iLow) + stream_.Range(iHigh - iLow + 1);
}

bool SeededRng::GenShuffleArray(std::vector<uint32_t>& r_ary_uiShuffle, int32_t iLength) {
    const auto n = static_cast<uint32_t>(std::max(iLength, 0));
    r_ary_uiShuffle.resize(n);
    for (uint32_t i = 0; i < n; ++i) r_ary_uiShuffle[i] = i;
    stream_.Shuffle(r_ary_uiShuffle.data(), n);
    return true;
}

void SeededRng::ShuffleInPlace(std::span<int32_t> values) {
    stream_.Shuffle(values.data(), static_cast<uint32_t>(values.size()));
}

}  // namespace BingoMath
