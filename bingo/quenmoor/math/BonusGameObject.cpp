/*
 * Plays a card's bonus game, from randomly drawn balls or from a given list, and returns the sum
 * of the round wins. Both ways reset the shared card, pool and results first; then each round
 * marks the balls locked so far, takes 30 balls, scores them and locks the last three. The locked
 * list grows from round to round, so rounds have to run in order.
 */
#include "bingo/quenmoor/math/BonusGameObject.h"

#include "bingo/quenmoor/math/Utility.h"

#include <algorithm>

namespace MathDLL_QLV003 {

// Apart from the reduction count only addresses are kept, so the objects passed in must outlive
// this one.
BonusGameObject::BonusGameObject(const Data::SpinResultData& r_clsSpinResultData, Rng::IRngGenerator& rngGeneraotr,
                                 const DynamicDistributionWeighting& r_dynamicRTP, const PayTable& payTable,
                                 int32_t reduceDrawBallCount)
    : m_Rng(&rngGeneraotr),
      m_refSpinResultData(&r_clsSpinResultData),
      m_dynamicRTP(&r_dynamicRTP),
      payTable_(&payTable),
      reduceDrawBallCount_(reduceDrawBallCount) {}

void BonusGameObject::ClearBallsAndCard(const Data::PatternBingoCard& source) {
    // One card serves every bonus game: Init and the numbers leave nothing of the last one.
    if (!m_cBonusCard)
        m_cBonusCard = std::make_unique<Data::PatternBingoCard>(*m_refSpinResultData, *m_dynamicRTP, *payTable_);
    m_cBonusCard->Init();
    std::array<uint32_t, 15> numbers{};
    for (size_t i = 0; i < 15; ++i) numbers[i] = static_cast<uint32_t>(source.ary_iCardNumber()[i]);
    m_cBonusCard->SetCardNumber(numbers.data(), numbers.size());
    m_vec_iDealingBallPool.clear();
    m_vec_iDrawnBalls.clear();
    m_vec_iSelectWildBallPool.clear();
    for (auto& result : m_ary_udcGetBounsResult) result.Init();
    for (int32_t b = 1; b <= 60; ++b) m_vec_iDealingBallPool.push_back(b);
}

// Starts a round with an empty drawn list and just the earlier rounds' locked balls marked; in
// round 0 there are none.
void BonusGameObject::MarkLocked() {
    m_vec_iDrawnBalls.clear();
    m_cBonusCard->ClearMark();
    for (auto& ball : m_vec_clsBonusBalls) ball.Init();
    // At most 21 locked balls (7 rounds of 3), so each has a record of its own.
    for (size_t k = 0; k < m_vec_iSelectWildBallPool.size(); ++k) {
        Utility::ClassifyBallNumber(m_vec_iSelectWildBallPool[k], 0, static_cast<int32_t>(k), m_vec_clsBonusBalls[k]);
        m_cBonusCard->FillBallToCheck(m_vec_clsBonusBalls[k]);
    }
}

// Needs all 30 drawn balls in place, since positions 27 to 29 are the ones locked.
void BonusGameObject::LockAndScore(int32_t round) {
    for (int32_t k = BONUS_DRAWN_BALL_NUM - BONUS_EACH_ROUND_LOCK_COUNT; k < BONUS_DRAWN_BALL_NUM; ++k) {
        const int32_t ball = m_vec_iDrawnBalls[static_cast<size_t>(k)];
        m_vec_iSelectWildBallPool.push_back(ball);
        // A locked ball leaves the pool so that no later round draws it again. A given list may
        // lock the same ball twice, so it can already be gone.
        auto it = std::find(m_vec_iDealingBallPool.begin(), m_vec_iDealingBallPool.end(), ball);
        if (it != m_vec_iDealingBallPool.end()) m_vec_iDealingBallPool.erase(it);
    }
    for (auto& ball : m_vec_clsBonusBalls) ball.Init();
    for (size_t k = 0; k < m_vec_iDrawnBalls.size(); ++k) {
        Utility::ClassifyBallNumber(m_vec_iDrawnBalls[k], 0, static_cast<int32_t>(k), m_vec_clsBonusBalls[k]);
        m_cBonusCard->FillBallToCheck(m_vec_clsBonusBalls[k]);
    }
    m_cBonusCard->CheckAllPattern(12);
    Data::BonusResult& result = m_ary_udcGetBounsResult[static_cast<size_t>(round)];
    std::copy(m_vec_iDrawnBalls.begin(), m_vec_iDrawnBalls.end(), result.m_ary_iRoundDrawnBall.begin());
    result.m_iRoundTTLWin = m_cBonusCard->iTotalWon();
}

int32_t BonusGameObject::GetBonusResult(const Data::PatternBingoCard& r_cCard) {
    ClearBallsAndCard(r_cCard);
    const int32_t c = reduceDrawBallCount_;
    // With 15 distinct card numbers from 1 to 60, a count of 6 sets those aside (45 left), erases
    // six others at random (39) and puts the card's back (54), so no card number is lost. After
    // seven rounds of locking 33 balls remain, enough for the last draw of 30. A count outside 1
    // to 6 keeps all 60.
    if (c >= 1 && c <= BONUS_REDUCE_BALL_COUNT_LIMIT) {
        const auto& numbers = r_cCard.ary_iCardNumber();
        auto onCard = [&](int32_t b) { return std::find(numbers.begin(), numbers.end(), b) != numbers.end(); };
        std::erase_if(m_vec_iDealingBallPool, onCard);
        for (int32_t i = 0; i < c; ++i)
            m_vec_iDealingBallPool.erase(m_vec_iDealingBallPool.begin() +
                                         m_Rng->GenRanNumRange(static_cast<int32_t>(m_vec_iDealingBallPool.size())));
        m_vec_iDealingBallPool.insert(m_vec_iDealingBallPool.end(), numbers.begin(), numbers.end());
    }
    int32_t total = 0;
    for (int32_t round = 0; round < BONUS_ROUNDS; ++round) {
        MarkLocked();
        // The permutation gives pool positions, not ball numbers, so it is made anew for the
        // pool's current size, three smaller after each round.
        m_Rng->GenShuffleArray(perm_, static_cast<int32_t>(m_vec_iDealingBallPool.size()));
        for (int32_t k = 0; k < BONUS_DRAWN_BALL_NUM; ++k)
            m_vec_iDrawnBalls.push_back(m_vec_iDealingBallPool[perm_[static_cast<size_t>(k)]]);
        LockAndScore(round);
        total += m_ary_udcGetBounsResult[static_cast<size_t>(round)].m_iRoundTTLWin;
    }
    return total;
}

int32_t BonusGameObject::GetBonusResult(const Data::PatternBingoCard& r_cCard, const std::vector<int32_t>& balls) {
    ClearBallsAndCard(r_cCard);
    // Tested after the reset, so a short list still leaves the round results reinitialised.
    if (balls.size() < static_cast<size_t>(BONUS_TOTAL_DRAWN_BALLS)) return 0;
    int32_t total = 0;
    for (int32_t round = 0; round < BONUS_ROUNDS; ++round) {
        MarkLocked();
        // Round 2, for instance, reads positions 60 to 89; balls past the first 240 are ignored.
        auto begin = balls.begin() + round * BONUS_DRAWN_BALL_NUM;
        m_vec_iDrawnBalls.assign(begin, begin + BONUS_DRAWN_BALL_NUM);
        LockAndScore(round);
        total += m_ary_udcGetBounsResult[static_cast<size_t>(round)].m_iRoundTTLWin;
    }
    return total;
}

}  // namespace MathDLL_QLV003
