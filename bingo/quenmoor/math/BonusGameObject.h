#pragma once

#include "bingo/common/math/BonusResult.h"
#include "bingo/quenmoor/math/DynamicDistributionWeighting.h"
#include "bingo/quenmoor/math/IRngGenerator.h"
#include "bingo/quenmoor/math/PBBall.h"
#include "bingo/quenmoor/math/PatternBingoCard.h"
#include "bingo/quenmoor/math/PayTable.h"
#include "bingo/quenmoor/math/SpinResultData.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace MathDLL_QLV003 {

namespace Data {
using BonusResult = BingoMath::BonusResultT<30>;
}  // namespace Data

// The bonus game of a triggering card: eight rounds of 30 balls on a copy of the card; the last
// three balls of each round stay marked for the later rounds. Wins are in hundredths of a credit.
class BonusGameObject {
public:
    static constexpr int32_t BONUS_MAX_ROUND = 10;
    static constexpr int32_t BONUS_ROUNDS = 8;
    static constexpr int32_t BONUS_DRAWN_BALL_NUM = 30;
    static constexpr int32_t BONUS_EACH_ROUND_LOCK_COUNT = 3;
    static constexpr int32_t BONUS_TOTAL_DRAWN_BALLS = BONUS_ROUNDS * BONUS_DRAWN_BALL_NUM;
    static constexpr int32_t BONUS_REDUCE_BALL_COUNT_LIMIT =
        BONUS_EACH_ROUND_LOCK_COUNT * (BONUS_MAX_ROUND - BONUS_ROUNDS);

    BonusGameObject(const Data::SpinResultData& r_clsSpinResultData, Rng::IRngGenerator& rngGeneraotr,
                    const DynamicDistributionWeighting& r_dynamicRTP, const PayTable& payTable,
                    int32_t reduceDrawBallCount);

    const std::array<Data::BonusResult, 8>& ary_EachRoundBonusResult() const { return m_ary_udcGetBounsResult; }
    // Draws the 240 balls; returns the sum of the eight round wins.
    int32_t GetBonusResult(const Data::PatternBingoCard& r_cCard);
    // Replays 240 given balls (30 per round); fewer than 240 plays nothing and returns 0.
    int32_t GetBonusResult(const Data::PatternBingoCard& r_cCard, const std::vector<int32_t>& r_ary_iBallNumbers);

private:
    void ClearBallsAndCard(const Data::PatternBingoCard& source);
    void PlayRound(int32_t round);
    void MarkLocked();
    void LockAndScore(int32_t round);

    std::array<PBBall, 30> m_vec_clsBonusBalls{};
    std::vector<int32_t> m_vec_iDealingBallPool;
    std::vector<int32_t> m_vec_iDrawnBalls;
    std::vector<int32_t> m_vec_iSelectWildBallPool;
    std::array<Data::BonusResult, 8> m_ary_udcGetBounsResult{};
    std::unique_ptr<Data::PatternBingoCard> m_cBonusCard;
    Rng::IRngGenerator* m_Rng;
    const Data::SpinResultData* m_refSpinResultData;
    const DynamicDistributionWeighting* m_dynamicRTP;
    const PayTable* payTable_;
    int32_t reduceDrawBallCount_;
    std::vector<uint32_t> perm_;
};

}  // namespace MathDLL_QLV003
