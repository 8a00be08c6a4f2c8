#pragma once

#include "bingo/birrolet/math/SpinResultData.h"
#include "bingo/common/math/BonusResult.h"
#include "bingo/common/math/DynamicDistributionWeighting.h"
#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/math/PatternBingoCard.h"
#include "bingo/common/math/PayTable.h"

#include <array>
#include <cstdint>
#include <vector>

namespace MathDLL_QLV004 {

namespace Data {
using BonusResult = BingoMath::BonusResultT<35>;
}  // namespace Data

// The bonus game of a triggering card: eight rounds of 35 balls drawn from 58 numbers (the card's
// 15 and all but two of the others) on a fresh copy of the card, whose centre cells expand over
// their column when their number comes. Wins in hundredths of a credit.
class BonusGameObject {
public:
    static constexpr int32_t BONUS_ROUNDS = 8;
    static constexpr int32_t BONUS_DRAWN_BALL_NUM = 35;
    static constexpr int32_t BONUS_TOTAL_DRAWN_BALLS = BONUS_ROUNDS * BONUS_DRAWN_BALL_NUM;
    static constexpr int32_t BONUS_REMOVE_BALL_COUNT = 2;
    static constexpr std::array<int32_t, 5> m_ary_ExpendingIdx{1, 4, 7, 10, 13};

    BonusGameObject(const Data::SpinResultData& r_clsSpinResultData, BingoMath::IRngGenerator& rngGeneraotr,
                    const BingoMath::DynamicDistributionWeighting& r_dynamicRTP, const BingoMath::PayTable& payTable);

    const std::array<Data::BonusResult, 8>& ary_EachRoundBonusResult() const { return m_ary_udcGetBounsResult; }
    // Draws the 280 balls; returns the sum of the eight round wins.
    int32_t GetBonusResult(const BingoMath::PatternBingoCard& card);
    // Replays 280 given balls (35 per round); any other count plays nothing and returns 0.
    int32_t GetBonusResult(const BingoMath::PatternBingoCard& card, const std::vector<int32_t>& r_ary_iBallNumbers);
    // The bonus pool of the last drawn bonus (58 numbers).
    const std::vector<int32_t>& DealingBallPool() const { return m_vec_iDealingBallPool; }
    static bool IsOverBallRanger(const std::vector<int32_t>& balls) { return balls.size() != BONUS_DRAWN_BALL_NUM; }

private:
    void ClearBallsAndCard(const BingoMath::PatternBingoCard& source);
    // Marks, expands and scores round `round` from m_vec_iDrawnBalls.
    void PlayRound(int32_t round);

    std::vector<int32_t> m_vec_iDealingBallPool;
    std::vector<int32_t> m_vec_iDrawnBalls;
    std::array<Data::BonusResult, 8> m_ary_udcGetBounsResult{};
    BingoMath::PatternBingoCard m_cBonusCard;
    BingoMath::IRngGenerator* m_Rng;
    std::vector<uint32_t> perm_;
};

}  // namespace MathDLL_QLV004
