#include "bingo/common/math/BestCandidate.h"

#include <algorithm>
#include <bit>

namespace BingoMath {

BestCandidate FindBestCandidate(const std::vector<PatternBingoCard>& cards, const std::array<bool, 4>& inPlay,
                                std::array<int32_t, 60>& all, uint64_t& summed) {
    // Zeroed whole by assignment (a few wide stores): cheaper than a store per summed number.
    all = {};
    summed = 0;
    // The greatest key of sum and inverted number (sums are 0 or more): the greatest sum, the
    // lowest number on a tie. While no number stands on two cards, each sum is one card's gain
    // and is final when written, so the key is taken in the same pass.
    int64_t top = 0;
    bool disjoint = true;
    for (size_t k = 0; k < cards.size() && k < inPlay.size(); ++k) {
        // A card with no possible pattern has no ball gains.
        if (!inPlay[k] || !cards[k].HasPossible()) continue;
        const PatternBingoCard& card = cards[k];
        const uint64_t numbers = card.GainNumbers();
        disjoint = disjoint && (summed & numbers) == 0;
        summed |= numbers;
        if (!disjoint) {
            card.AddBallGainsTo(all);
            continue;
        }
        for (uint64_t bits = numbers; bits != 0; bits &= bits - 1) {
            const auto b = static_cast<size_t>(std::countr_zero(bits));
            const int32_t gain = std::max(card.BallGainAt(b), 0);
            all[b] = gain;
            top = std::max(top, int64_t{gain} << 8 | static_cast<int64_t>(255 - b));
        }
    }
    // Numbers no card summed hold 0, so only the summed ones are looked at.
    if (!disjoint)
        for (uint64_t bits = summed; bits != 0; bits &= bits - 1) {
            const auto b = static_cast<size_t>(std::countr_zero(bits));
            top = std::max(top, int64_t{all[b]} << 8 | static_cast<int64_t>(255 - b));
        }
    const auto bestGain = static_cast<int32_t>(top >> 8);
    const auto best = static_cast<size_t>(255 - (top & 0xFF));
    BestCandidate found;
    if (bestGain < 1) return found;
    found.number = static_cast<int32_t>(best) + 1;
    int32_t cardGain = 0;
    for (size_t k = 0; k < cards.size() && k < inPlay.size(); ++k) {
        if (!inPlay[k]) continue;
        const int32_t gain = cards[k].BallGainAt(best);
        if (gain > cardGain) {
            cardGain = gain;
            found.cardId = static_cast<int32_t>(k);
        }
    }
    return found;
}

}  // namespace BingoMath
