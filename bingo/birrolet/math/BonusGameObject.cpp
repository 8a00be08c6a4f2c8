/*
 * Plays the bonus game's rounds on one card and adds up what they win. One GetBonusResult draws
 * the balls from the random generator, the other takes them from a given list; both reset card and
 * results first, fill m_vec_iDrawnBalls for each round and leave marking and scoring to PlayRound.
 * The card's numbers stay for all rounds, while its marks are cleared before each.
 */
#include "bingo/birrolet/math/BonusGameObject.h"

#include <algorithm>

namespace MathDLL_QLV004 {

// Keeps only a pointer to the generator, so the generator has to outlive this object.
BonusGameObject::BonusGameObject(const Data::SpinResultData& r_clsSpinResultData,
                                 BingoMath::IRngGenerator& rngGeneraotr,
                                 const BingoMath::DynamicDistributionWeighting& r_dynamicRTP,
                                 const BingoMath::PayTable& payTable)
    : m_cBonusCard(r_clsSpinResultData, r_dynamicRTP, payTable), m_Rng(&rngGeneraotr) {
    m_vec_iDealingBallPool.reserve(60);
    m_vec_iDrawnBalls.reserve(BONUS_DRAWN_BALL_NUM);
}

void BonusGameObject::ClearBallsAndCard(const BingoMath::PatternBingoCard& source) {
    m_cBonusCard.Init();
    std::array<uint32_t, 15> numbers{};
    for (size_t i = 0; i < numbers.size(); ++i) numbers[i] = static_cast<uint32_t>(source.ary_iCardNumber()[i]);
    m_cBonusCard.SetCardNumber(numbers.data(), numbers.size());
    m_vec_iDrawnBalls.clear();
    for (auto& result : m_ary_udcGetBounsResult) result.Init();
    m_vec_iDealingBallPool.clear();
    for (int32_t b = 1; b <= 60; ++b) m_vec_iDealingBallPool.push_back(b);
}

void BonusGameObject::PlayRound(int32_t round) {
    // Marks from the round before would otherwise count towards this round's patterns.
    m_cBonusCard.ClearMark();
    const auto& numbers = m_cBonusCard.ary_iCardNumber();
    for (int32_t ball : m_vec_iDrawnBalls) {
        m_cBonusCard.MarkNumber(ball);
        // A centre number marks its whole column; the cells it adds are not matched by a ball.
        for (int32_t cell : m_ary_ExpendingIdx) {
            if (numbers[static_cast<size_t>(cell)] != ball) continue;
            // The cells beside the centre are its neighbours by index: a centre at 4 would expand
            // 3 and 5.
            m_cBonusCard.ExpandCell(cell - 1);
            m_cBonusCard.ExpandCell(cell + 1);
        }
    }
    // Checked once all balls are marked and columns expanded, so the win covers the finished card.
    m_cBonusCard.CheckAllPattern(12);
    Data::BonusResult& result = m_ary_udcGetBounsResult[static_cast<size_t>(round)];
    std::copy(m_vec_iDrawnBalls.begin(), m_vec_iDrawnBalls.end(), result.m_ary_iRoundDrawnBall.begin());
    result.m_iRoundTTLWin = m_cBonusCard.iTotalWon();
}

int32_t BonusGameObject::GetBonusResult(const BingoMath::PatternBingoCard& card) {
    ClearBallsAndCard(card);
    // The pool: the card's numbers and all but two of the others, the card's numbers last.
    const auto& numbers = card.ary_iCardNumber();
    // With 15 different card numbers this leaves 45 balls; two removals make 43, and adding the
    // card's numbers back gives a pool of 58.
    std::erase_if(m_vec_iDealingBallPool,
                  [&](int32_t b) { return std::find(numbers.begin(), numbers.end(), b) != numbers.end(); });
    // The range shrinks with the pool, 45 and then 44, so no ball is picked twice. These picks
    // come before the shuffles, and changing that order would change the result for the same
    // random sequence.
    for (int32_t i = 0; i < BONUS_REMOVE_BALL_COUNT; ++i)
        m_vec_iDealingBallPool.erase(m_vec_iDealingBallPool.begin() +
                                     m_Rng->GenRanNumRange(static_cast<int32_t>(m_vec_iDealingBallPool.size())));
    m_vec_iDealingBallPool.insert(m_vec_iDealingBallPool.end(), numbers.begin(), numbers.end());
    int32_t total = 0;
    for (int32_t round = 0; round < BONUS_ROUNDS; ++round) {
        // Every round draws 35 different numbers of the same pool.
        m_Rng->GenShuffleArray(perm_, static_cast<int32_t>(m_vec_iDealingBallPool.size()));
        m_vec_iDrawnBalls.clear();
        // The shuffled array holds positions in the pool, so its first 35 entries name 35
        // different balls.
        for (int32_t k = 0; k < BONUS_DRAWN_BALL_NUM && k < static_cast<int32_t>(perm_.size()); ++k)
            m_vec_iDrawnBalls.push_back(m_vec_iDealingBallPool[perm_[static_cast<size_t>(k)]]);
        PlayRound(round);
        total += m_ary_udcGetBounsResult[static_cast<size_t>(round)].m_iRoundTTLWin;
    }
    return total;
}

int32_t BonusGameObject::GetBonusResult(const BingoMath::PatternBingoCard& card, const std::vector<int32_t>& balls) {
    ClearBallsAndCard(card);
    // A list of any other length plays no round and returns 0, with card and results already
    // reset.
    if (balls.size() != static_cast<size_t>(BONUS_TOTAL_DRAWN_BALLS)) return 0;
    int32_t total = 0;
    for (int32_t round = 0; round < BONUS_ROUNDS; ++round) {
        // Each round takes the next block of 35: round 0 reads entries 0 to 34, round 1 entries 35
        // to 69.
        const auto begin = balls.begin() + round * BONUS_DRAWN_BALL_NUM;
        m_vec_iDrawnBalls.assign(begin, begin + BONUS_DRAWN_BALL_NUM);
        PlayRound(round);
        total += m_ary_udcGetBounsResult[static_cast<size_t>(round)].m_iRoundTTLWin;
    }
    return total;
}

}  // namespace MathDLL_QLV004
