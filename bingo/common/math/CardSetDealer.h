#pragma once

#include "bingo/common/math/IRngGenerator.h"

#include <array>
#include <cstdint>
#include <vector>

namespace BingoMath {

// The card set of a title of Cards fifteen-cell cards over 1..90. Each column of eighteen numbers
// keeps twelve random ones for the cards (the used balls) and six that stand on no card; each card
// takes three used numbers of every column, ascending. A set where a number stands on nine cards or
// more too often is dealt again from the same balls. A title's dealer adds how it deals a round.
template <int32_t Cards>
class CardSetDealer {
public:
    static constexpr int32_t TotalCardCount = Cards;
    static constexpr int32_t TotalCardCell = 15;
    static constexpr int32_t TotalBallCount = 90;
    static constexpr int32_t GameUsedBallCount = 60;
    static constexpr int32_t GameNotUsedBallCount = 30;
    static constexpr int32_t PreRowBallCount = 12;
    static constexpr int32_t PreRowMaxBallCount = 18;
    static constexpr int32_t ReelX = 5;
    static constexpr int32_t ReelY = 3;
    static constexpr int32_t LEAST_SAME_NUMBER_COUNT = 9;
    static constexpr int32_t APPEAR_CONDITION = 3;

    // The source outlives the dealer.
    explicit CardSetDealer(IRngGenerator& rng);

    // A new ball set and its cards (card i at 15 i .. 15 i + 14); the same array every time.
    const std::vector<uint32_t>& ShuffleCardNumbers();
    // Takes a recorded set (60 used, 30 not-used and 15 numbers a card); false, and nothing taken,
    // when a list is short.
    bool RecoverCardSet(const std::vector<uint32_t>& used, const std::vector<uint32_t>& notUsed,
                        const std::vector<uint32_t>& cards);
    // How many times a number reached its ninth card or more over the set.
    int32_t CheckSameNumberAppearCount() const { return CheckSameNumberAppearCount(cards_); }
    // The same over any list of card numbers.
    static int32_t CheckSameNumberAppearCount(const std::vector<uint32_t>& cards);

    const std::vector<uint32_t>& GameUsedBalls() const { return used_; }
    const std::vector<uint32_t>& GameNotUsedBalls() const { return notUsed_; }
    const std::vector<uint32_t>& CardNumbers() const { return cards_; }

protected:
    IRngGenerator* m_Rng;

private:
    void RandomBalls();
    void DealCards();

    std::array<uint32_t, TotalBallCount> totalBalls_{};
    std::vector<uint32_t> used_, notUsed_, cards_;
};

extern template class CardSetDealer<12>;
extern template class CardSetDealer<20>;
using TwentyCardSetDealer = CardSetDealer<20>;

}  // namespace BingoMath
