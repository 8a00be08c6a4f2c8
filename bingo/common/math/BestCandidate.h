#pragma once

#include "bingo/common/math/PatternBingoCard.h"

#include <array>
#include <cstdint>
#include <vector>

namespace BingoMath {

struct BestCandidate {
    int32_t number = -1;  // the ball worth most over the cards in play; -1 when none gains
    int32_t cardId = -1;  // the card in play it is worth most on, the lower id on a tie
};

// all[n - 1] becomes the sum of the positive gains of number n over the cards in play; the best
// candidate is the lowest number of the greatest sum, when that reaches 1. `summed` holds bit
// n - 1 for each entry of `all` that may not be 0, and is kept so.
BestCandidate FindBestCandidate(const std::vector<PatternBingoCard>& cards, const std::array<bool, 4>& inPlay,
                                std::array<int32_t, 60>& all, uint64_t& summed);

// The best candidate into the play record and the math's own copies; both keep their values
// when no ball gains (the record's are -1 from its clear).
template <class Spin>
void SetBestCandidate(const std::vector<PatternBingoCard>& cards, Spin& play, std::array<int32_t, 60>& all,
                      uint64_t& summed, int32_t& candidate, int32_t& cardId) {
    const BestCandidate best = FindBestCandidate(cards, play.ary_PickCards, all, summed);
    if (best.number < 1) return;
    candidate = best.number;
    play.PossibleCandidate = best.number;
    if (best.cardId < 0) return;
    cardId = best.cardId;
    play.PossibleCardID = best.cardId;
}

}  // namespace BingoMath
