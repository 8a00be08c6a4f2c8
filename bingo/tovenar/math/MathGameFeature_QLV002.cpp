/*
 * Holds the sixteen-row pay table and draws one game's extra-ball multipliers: first whether there
 * are any, then a weighted total, then the parts of that total, then the slots they land in. With
 * a seeded source the outcome depends on the number and order of these draws.
 */
#include "bingo/tovenar/math/MathGameFeature_QLV002.h"

#include "bingo/common/math/InlineShuffles.h"

#include <cstddef>
#include <numeric>

namespace MathDLL_QLV002 {

const std::vector<BingoMath::PBPattern>& MathGameFeature_QLV002::ary_PBPayCombo() {
    static const std::vector<BingoMath::PBPattern> table = [] {
        // Character c of a mask is cell c (column * 3 + row), so "001001001001001" is the third
        // cell of all five columns. Ids equal both the row's position and its PatternID, which
        // card scoring uses as a bit index.
        std::vector<BingoMath::PBPattern> t{
            {0, "BottomOneLine", 3, 0, true, "001001001001001", 0},
            {1, "CenterOneLine", 3, 0, true, "010010010010010", 0},
            {2, "TopOneLine", 3, 0, true, "100100100100100", 0},
            {3, "AntiVictory", 3, 0, true, "001010100010001", 0},
            {4, "Pillar", 8, 0, true, "111000000000111", 0},
            {5, "Pyramid", 10, 0, true, "001011101011001", 0},
            {6, "Horn", 40, 0, true, "110010011010110", 0},
            {7, "Checker", 40, 0, true, "101010101010101", 0},
            {8, "RailTwoLine", 100, 0, true, "101101101101101", 0},
            {9, "BottomTwoLine", 100, 0, true, "011011011011011", 0},
            {10, "TopTwoLine", 100, 0, true, "110110110110110", 0},
            {11, "DoubleT", 100, 0, true, "100111100111100", 0},
            {12, "LuckyHat", 200, 0, true, "100111101111100", 0},
            {13, "DoubleH", 400, 0, true, "111010111010111", 0},
            {14, "SuperSquare", 800, 0, true, "111101101101111", 0},
            {15, "BingoBingo", 1500, 0, true, "111111111111111", 0},
        };
        BingoMath::PBPattern::CalculatePatternCode(t);
        return t;
    }();
    return table;
}

namespace {

// The multipliers of one game from range(n) draws (0 .. n - 1) and shuffle(values, n).
template <class Range, class Shuffle>
[[gnu::always_inline]] inline std::array<uint32_t, MathGameFeature_QLV002::kExtraBalls> PickMultipliers(
    Range&& range, Shuffle&& shuffle) {
    using Feature = MathGameFeature_QLV002;
    std::array<uint32_t, Feature::kExtraBalls> slots{};
    // Draws 0 to 25 go on; 26 to 99 end here after a single draw.
    if (range(100) + 1 > Feature::PROBMulti) return slots;
    const uint32_t b = range(400) + 1;
    // The weights sum to 400, so the walk always finds a total: b = 268 passes 130 and 267, stops
    // at 355 and gives 75.
    uint32_t total = Feature::TTLMultiPerGame.back(), sum = 0;
    for (size_t i = 0; i < Feature::MultiWeight.size(); ++i) {
        sum += Feature::MultiWeight[i];
        if (sum >= b) {
            total = Feature::TTLMultiPerGame[i];
            break;
        }
    }
    std::array<uint32_t, Feature::kExtraBalls> parts{};
    size_t count = 0;
    while (total > 0 && count < parts.size()) {
        const uint32_t v = Feature::TTLMultiPerGame[Feature::MultiWeightIndex[range(29)]];
        // Too big a part is redrawn, not clipped. Totals and parts are multiples of 25, so a 25
        // always fits, and 200 splits into at most 8 parts.
        if (v > total) continue;
        parts[count++] = v;
        total -= v;
    }
    // The permutation GenShuffleArray would give, with its draws, built in place of a vector.
    std::array<int32_t, Feature::kExtraBalls> order{};
    std::iota(order.begin(), order.end(), 0);
    shuffle(order.data(), Feature::kExtraBalls);
    // Each part's index occurs once in the permutation, so the slots add up to the drawn total.
    for (size_t j = 0; j < slots.size(); ++j)
        slots[j] = static_cast<uint32_t>(order[j]) < count ? parts[static_cast<size_t>(order[j])] : 0;
    return slots;
}

}  // namespace

std::array<uint32_t, MathGameFeature_QLV002::kExtraBalls> MathGameFeature_QLV002::PickMultiPerGame(
    BingoMath::IRngGenerator& rng) {
    // A seeded source's draws inline, from a copy handed back after; any other through its interface.
    if (BingoMath::SeededStream* stream = rng.InlineDraws()) {
        // Without the copy back, the stream's next user would get these same draws again.
        BingoMath::SeededStream local = *stream;
        const auto slots = PickMultipliers([&](int32_t n) { return local.Range(n); },
                                           [&](int32_t* values, uint32_t n) { local.Shuffle(values, n); });
        *stream = local;
        return slots;
    }
    return PickMultipliers([&](int32_t n) { return rng.GenRanNumRange(n); },
                           [&](int32_t* values, uint32_t n) { BingoMath::ShufflesOfSource{rng}(values, n); });
}

}  // namespace MathDLL_QLV002
