/*
 * Draws the sixty numbers in play, then deals cards from them until the set passes a limit on
 * repeats. RandomBalls fills totalBalls_ in column blocks of eighteen, whose first twelve entries
 * are the used balls; DealCards picks from those blocks, so RandomBalls has to run first. The
 * sorted used_ and notUsed_ are copies that play no part in the dealing.
 */
#include "bingo/common/math/CardSetDealer.h"

#include <algorithm>
#include <numeric>

namespace BingoMath {

template <int32_t Cards>
CardSetDealer<Cards>::CardSetDealer(IRngGenerator& rng)
    : m_Rng(&rng),
      used_(GameUsedBallCount),
      notUsed_(GameNotUsedBallCount),
      cards_(static_cast<size_t>(TotalCardCount * TotalCardCell)) {}

template <int32_t Cards>
const std::vector<uint32_t>& CardSetDealer<Cards>::ShuffleCardNumbers() {
    RandomBalls();
    do {
        DealCards();
    } while (CheckSameNumberAppearCount() >= APPEAR_CONDITION);
    return cards_;
}

template <int32_t Cards>
void CardSetDealer<Cards>::RandomBalls() {
    std::array<int32_t, PreRowMaxBallCount> column{};
    for (int32_t c = 0; c < ReelX; ++c) {
        std::iota(column.begin(), column.end(), 0);
        m_Rng->ShuffleInPlace(column);
        // Column c holds 18c + 1 to 18c + 18: with c = 1 and column[k] = 5 the ball is 24.
        for (int32_t k = 0; k < PreRowMaxBallCount; ++k)
            totalBalls_[static_cast<size_t>(18 * c + k)] = static_cast<uint32_t>(18 * c + column[k] + 1);
    }
    for (int32_t c = 0; c < ReelX; ++c) {
        for (int32_t k = 0; k < PreRowBallCount; ++k)
            used_[static_cast<size_t>(12 * c + k)] = totalBalls_[static_cast<size_t>(18 * c + k)];
        for (int32_t k = 0; k < PreRowMaxBallCount - PreRowBallCount; ++k)
            notUsed_[static_cast<size_t>(6 * c + k)] = totalBalls_[static_cast<size_t>(18 * c + 12 + k)];
    }
    std::sort(used_.begin(), used_.end());
    std::sort(notUsed_.begin(), notUsed_.end());
}

template <int32_t Cards>
void CardSetDealer<Cards>::DealCards() {
    std::array<int32_t, PreRowBallCount> pick{};
    for (int32_t i = 0; i < TotalCardCount; ++i) {
        uint32_t* card = &cards_[static_cast<size_t>(i * TotalCardCell)];
        for (int32_t c = 0; c < ReelX; ++c) {
            std::iota(pick.begin(), pick.end(), 0);
            m_Rng->ShuffleInPlace(pick);
            for (int32_t j = 0; j < ReelY; ++j) card[3 * c + j] = totalBalls_[static_cast<size_t>(18 * c + pick[j])];
        }
        // The columns cover rising ranges, so sorting the whole card orders each column's three
        // numbers and leaves them in cells 3c to 3c + 2.
        std::sort(card, card + TotalCardCell);
    }
}

template <int32_t Cards>
int32_t CardSetDealer<Cards>::CheckSameNumberAppearCount(const std::vector<uint32_t>& cards) {
    std::array<int32_t, TotalBallCount + 1> seen{};
    int32_t repeats = 0;
    // A number counts at its ninth card and again at each further one, so a single number on
    // eleven cards gives 3, enough for a new deal. Numbers above 90 have no slot in seen and are
    // skipped.
    for (uint32_t n : cards)
        if (n <= static_cast<uint32_t>(TotalBallCount) && ++seen[n] >= LEAST_SAME_NUMBER_COUNT) ++repeats;
    return repeats;
}

template <int32_t Cards>
bool CardSetDealer<Cards>::RecoverCardSet(const std::vector<uint32_t>& used, const std::vector<uint32_t>& notUsed,
                                          const std::vector<uint32_t>& cards) {
    // All lengths are checked before the first copy, so a failure leaves the old set whole.
    // totalBalls_ is not restored; the next ShuffleCardNumbers draws it anew.
    if (used.size() < used_.size() || notUsed.size() < notUsed_.size() || cards.size() < cards_.size()) return false;
    std::copy_n(used.begin(), used_.size(), used_.begin());
    std::copy_n(notUsed.begin(), notUsed_.size(), notUsed_.begin());
    std::copy_n(cards.begin(), cards_.size(), cards_.begin());
    return true;
}

template class CardSetDealer<12>;
template class CardSetDealer<20>;

}  // namespace BingoMath
