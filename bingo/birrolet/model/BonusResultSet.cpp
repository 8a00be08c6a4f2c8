/*
 * Replays a card's bonus game with a separate PBBonusCard for each round. The card numbers go to
 * all round cards first; then SetBonusRoundNumbers feeds a round's balls to its card in drawing
 * order, checks the patterns and adds the win to the running total. The getters read the results
 * back from the round cards. InitAllResults clears cards and total before another game is
 * replayed.
 */
#include "bingo/birrolet/model/BonusResultSet.h"

#include "bingo/base/PBDebug.h"

#include <algorithm>

namespace RIZori::Birrolet {

BonusResultSet::BonusResultSet(int32_t r_iCardID, const std::vector<RIZori::PBPattern>& r_vec_cPatterns) : iCardID_(r_iCardID) {
    for (int32_t round = 0; round < kRounds; ++round) m_ary_clsBonusCards.push_back(std::make_unique<PBBonusCard>(round, r_vec_cPatterns));
    InitAllResults();
}

void BonusResultSet::InitAllResults() {
    for (auto& card : m_ary_clsBonusCards) card->Init();
    m_ary_clsBalls.fill(PBBall{});
    TotalWon_ = 0;
}

void BonusResultSet::SetBonusCardNumbers(const std::vector<int32_t>& r_ary_CardNumbers) {
    if (IsIllegalCardNumberCount(static_cast<int32_t>(r_ary_CardNumbers.size()))) return;
    for (auto& card : m_ary_clsBonusCards) card->SetCardNumber(r_ary_CardNumbers);
}

// Wrong rounds or ball counts are ignored without a log line. The win is added to TotalWon_, so
// replaying a round without InitAllResults in between would count it twice.
void BonusResultSet::SetBonusRoundNumbers(int32_t r_iRoundIdx, const std::vector<int32_t>& r_ary_iBallNumbers) {
    if (IsOverBonusRoundRaange(r_iRoundIdx) || NotEqualBonusBallCount(static_cast<int32_t>(r_ary_iBallNumbers.size()))) return;
    auto& numbers = m_ary2_iEachRoundBallNumbers[static_cast<size_t>(r_iRoundIdx)];
    std::copy(r_ary_iBallNumbers.begin(), r_ary_iBallNumbers.end(), numbers.begin());
    PBBonusCard& card = *m_ary_clsBonusCards[static_cast<size_t>(r_iRoundIdx)];
    for (int32_t i = 0; i < kBallsPerRound; ++i) {
        // One row of balls serves all rounds: each round overwrites all 35 entries, so afterwards
        // it holds the balls of the round replayed last.
        PBBall& ball = m_ary_clsBalls[static_cast<size_t>(i)];
        PBUtil::ClassifyBallNumber(numbers[static_cast<size_t>(i)], 0, i, ball);
        // Balls must go in by rising position, because the card builds the cell states of position
        // i from those of i - 1.
        card.FillBallToCheck(ball);
    }
    // Patterns are settled after the last ball, and the win is read only after that.
    card.CheckAllPattern();
    TotalWon_ += card.iTotalWon();
}

const PBBonusCard* BonusResultSet::GetEachRoundDataByRound(int32_t r_iRoundIdx) const {
    if (IsOverBonusRoundRaange(r_iRoundIdx)) {
        PBDebug::LogError("Round index error");
        return nullptr;
    }
    return m_ary_clsBonusCards[static_cast<size_t>(r_iRoundIdx)].get();
}

// Rounds not replayed since the last reset still have their entry, read from a freshly initialised
// card.
std::array<int32_t, IBonusResultSet::kRounds> BonusResultSet::GetEachRoundWon() const {
    std::array<int32_t, kRounds> won{};
    for (size_t r = 0; r < won.size(); ++r) won[r] = m_ary_clsBonusCards[r]->iTotalWon();
    return won;
}

const std::array<int32_t, IBonusResultSet::kBallsPerRound>* BonusResultSet::GetEachRoundNumbersByRound(int32_t r_iRoundIdx) const {
    if (IsOverBonusRoundRaange(r_iRoundIdx)) {
        PBDebug::LogError("Round index error");
        return nullptr;
    }
    return &m_ary2_iEachRoundBallNumbers[static_cast<size_t>(r_iRoundIdx)];
}

}  // namespace RIZori::Birrolet
