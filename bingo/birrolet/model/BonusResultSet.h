#pragma once

#include "bingo/birrolet/model/IBonusResultSet.h"
#include "bingo/birrolet/model/PBBonusCard.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace RIZori::Birrolet {

// One card's bonus game replayed round by round, each round on its own expanding card, so the
// bonus scene shows every ball with the same cell states, patterns and pays as the base game.
class BonusResultSet : public IBonusResultSet {
public:
    BonusResultSet(int32_t r_iCardID, const std::vector<RIZori::PBPattern>& r_vec_cPatterns);

    const PBBonusCard* GetEachRoundDataByRound(int32_t r_iRoundIdx) const override;
    std::array<int32_t, kRounds> GetEachRoundWon() const override;
    const std::array<int32_t, kBallsPerRound>* GetEachRoundNumbersByRound(int32_t r_iRoundIdx) const override;
    int32_t TotalWon() const override { return TotalWon_; }

    // Every round card reset; the round numbers stay.
    void InitAllResults();
    void SetBonusCardNumbers(const std::vector<int32_t>& r_ary_CardNumbers);
    // Replays round 0 to 7 from its 35 numbers; any other round or count is ignored.
    void SetBonusRoundNumbers(int32_t r_iRoundIdx, const std::vector<int32_t>& r_ary_iBallNumbers);
    int32_t iCardID() const { return iCardID_; }
    void SetiCardID(int32_t id) { iCardID_ = id; }
    void SetTotalWon(int32_t v) { TotalWon_ = v; }

    static bool IsOverBonusRoundRaange(int32_t r) { return r < 0 || r >= kRounds; }
    static bool NotEqualBonusBallCount(int32_t n) { return n != kBallsPerRound; }
    static bool IsIllegalCardNumberCount(int32_t n) { return n < 1 || n > 15; }

private:
    std::vector<std::unique_ptr<PBBonusCard>> m_ary_clsBonusCards;
    std::array<PBBall, kBallsPerRound> m_ary_clsBalls{};
    std::array<std::array<int32_t, kBallsPerRound>, kRounds> m_ary2_iEachRoundBallNumbers{};
    int32_t iCardID_ = -1;
    int32_t TotalWon_ = 0;
};

}  // namespace RIZori::Birrolet
