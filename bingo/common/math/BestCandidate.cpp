#include "bingo/common/math/BestCandidate.h"

#include <bit>

namespace BingoMath {

BestCandidate FindBestCandidate(const std::vector<PatternBingoCard>& cards, const std::array<bool, 4>& inPlay,
                                std::array<int32_t, 60>& all) {
    all = {};
    uint64_t summed = 0;
    for (size_t k = 0; k < cards.size() && k < inPlay.size(); ++k) {
        // A card with no possible pattern has no ball gains.
        if (!inPlay[k] || cards[k].vec_iPossiblePatternID().empty()) continue;
        cards[k].AddBallGainsTo(all);
        summed |= cards[k].GainNumbers();
    }
    // Numbers no card summed hold 0, so only the summed ones are looked at, in ascending order.
    int32_t bestGain = 0;
    size_t best = 0;
    for (uint64_t bits = summed; bits != 0; bits &= bits - 1) {
        const auto b = static_cast<size_t>(std::countr_zero(bits));
        if (all[b] > bestGain) {
            bestGain = all[b];
            best = b;
        }
    }
    BestCandidate found;
    if (bestGain < 1) return found;
    found.number = static_cast<int32_t>(best) + 1;
    int32_t cardGain = 0;
    for (size_t k = 0; k < cards.size() && k < inPlay.size(); ++k) {
        if (!inPlay[k]) continue;
        const int32_t gain = cards[k].ary_iBallPossibles()[best];
        if (gain > cardGain) {
            cardGain = gain;
            found.cardId = static_cast<int32_t>(k);
        }
    }
    return found;
}

}  // namespace BingoMath
