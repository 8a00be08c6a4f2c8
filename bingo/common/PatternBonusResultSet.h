#pragma once

#include "bingo/base/PBBall.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBPattern.h"
#include "bingo/base/PBUtil.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace RIZori {

// One card's bonus game replayed round by round, each round on its own bonus card, so the bonus
// scene shows every ball with the same cell states, patterns and pays as the base game. A title
// gives its bonus card and the interface the scene reads (TInterface, which fixes kRounds and
// kBallsPerRound).
template <class TBonusCard, class TInterface>
class PatternBonusResultSet : public TInterface {
public:
    static constexpr int32_t kRounds = TInterface::kRounds;
    static constexpr int32_t kBallsPerRound = TInterface::kBallsPerRound;

    PatternBonusResultSet(int32_t r_iCardID, const std::vector<PBPattern>& r_vec_cPatterns) : iCardID_(r_iCardID) {
        for (int32_t round = 0; round < kRounds; ++round)
            m_ary_clsBonusCards.push_back(std::make_unique<TBonusCard>(round, r_vec_cPatterns));
        InitAllResults();
    }

    // The card of round 0 to 7; null (with an error line) for any other index.
    const TBonusCard* GetEachRoundDataByRound(int32_t r_iRoundIdx) const override {
        if (IsOverBonusRoundRaange(r_iRoundIdx)) {
            PBDebug::LogError("Round index error");
            return nullptr;
        }
        return m_ary_clsBonusCards[static_cast<size_t>(r_iRoundIdx)].get();
    }
    std::array<int32_t, kRounds> GetEachRoundWon() const override {
        std::array<int32_t, kRounds> won{};
        for (size_t r = 0; r < won.size(); ++r) won[r] = m_ary_clsBonusCards[r]->iTotalWon();
        return won;
    }
    const std::array<int32_t, kBallsPerRound>* GetEachRoundNumbersByRound(int32_t r_iRoundIdx) const override {
        if (IsOverBonusRoundRaange(r_iRoundIdx)) {
            PBDebug::LogError("Round index error");
            return nullptr;
        }
        return &m_ary2_iEachRoundBallNumbers[static_cast<size_t>(r_iRoundIdx)];
    }
    int32_t TotalWon() const override { return TotalWon_; }

    // Every round card reset; the round numbers stay.
    void InitAllResults() {
        for (auto& card : m_ary_clsBonusCards) card->Init();
        m_ary_clsBalls.fill(PBBall{});
        TotalWon_ = 0;
    }
    void SetBonusCardNumbers(const std::vector<int32_t>& r_ary_CardNumbers) {
        if (IsIllegalCardNumberCount(static_cast<int32_t>(r_ary_CardNumbers.size()))) return;
        for (auto& card : m_ary_clsBonusCards) card->SetCardNumber(r_ary_CardNumbers);
    }
    // Replays round 0 to 7 from its numbers; any other round or count is ignored.
    void SetBonusRoundNumbers(int32_t r_iRoundIdx, const std::vector<int32_t>& r_ary_iBallNumbers) {
        if (IsOverBonusRoundRaange(r_iRoundIdx) ||
            NotEqualBonusBallCount(static_cast<int32_t>(r_ary_iBallNumbers.size())))
            return;
        auto& numbers = m_ary2_iEachRoundBallNumbers[static_cast<size_t>(r_iRoundIdx)];
        std::copy(r_ary_iBallNumbers.begin(), r_ary_iBallNumbers.end(), numbers.begin());
        TBonusCard& card = *m_ary_clsBonusCards[static_cast<size_t>(r_iRoundIdx)];
        for (int32_t i = 0; i < kBallsPerRound; ++i) {
            PBBall& ball = m_ary_clsBalls[static_cast<size_t>(i)];
            PBUtil::ClassifyBallNumber(numbers[static_cast<size_t>(i)], 0, i, ball);
            card.FillBallToCheck(ball);
        }
        card.CheckAllPattern();
        TotalWon_ += card.iTotalWon();
    }
    int32_t iCardID() const { return iCardID_; }
    void SetiCardID(int32_t id) { iCardID_ = id; }

    static bool IsOverBonusRoundRaange(int32_t r) { return r < 0 || r >= kRounds; }
    static bool NotEqualBonusBallCount(int32_t n) { return n != kBallsPerRound; }
    static bool IsIllegalCardNumberCount(int32_t n) { return n < 1 || n > 15; }

protected:
    std::vector<std::unique_ptr<TBonusCard>> m_ary_clsBonusCards;

private:
    std::array<PBBall, kBallsPerRound> m_ary_clsBalls{};
    std::array<std::array<int32_t, kBallsPerRound>, kRounds> m_ary2_iEachRoundBallNumbers{};
    int32_t iCardID_ = -1;
    int32_t TotalWon_ = 0;
};

}  // namespace RIZori
