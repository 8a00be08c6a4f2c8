#pragma once

#include "bingo/quenmoor/model/PBCard.h"

#include <array>
#include <cstdint>
#include <vector>

namespace RIZori::Quenmoor {

// A card for one bonus-game round. The numbers locked by earlier rounds start marked; what they
// complete before the round's first ball is kept as the round's start wins.
class PBBonusCard : public PBCard {
public:
    // Number of the marker ball that evaluates the locked cells of a round.
    static constexpr int32_t CHECK_LOCK_CELL_BALL_NUMBER = 0;

    PBBonusCard(int32_t r_iCardID, const std::vector<RIZori::PBPattern>& r_vec_cPatterns);

    void ScanPatternByBall(const PBBall* cBall) override;
    void Init() override;
    bool IsHitNormalBallJackpot(int32_t, int32_t) const override { return false; }

    // With fewer than 15 numbers nothing changes; otherwise the first 15 are the numbers by cell.
    void SetCardNumber(const std::vector<int32_t>& r_ary_uiCardNumbers);
    void MarkNumberFromCollectBalls(const std::vector<int32_t>& r_ary_iLockedBallNumbers);

    const std::vector<int32_t>& vec_iStartWonPatternID() const { return vec_iStartWonPatternID_; }
    const std::vector<int32_t>& vec_iStartWonPatternPay() const { return vec_iStartWonPatternPay_; }
    void Setvec_iStartWonPatternID(std::vector<int32_t> v) { vec_iStartWonPatternID_ = std::move(v); }
    void Setvec_iStartWonPatternPay(std::vector<int32_t> v) { vec_iStartWonPatternPay_ = std::move(v); }
    const std::array<CellState, 15>& ary_StartCellState() const { return m_ary_StartCellState; }

private:
    void InitialStartCellState() { m_ary_StartCellState.fill(CellState::None); }

    std::array<CellState, 15> m_ary_StartCellState{};
    std::vector<int32_t> vec_iStartWonPatternID_;
    std::vector<int32_t> vec_iStartWonPatternPay_;
};

}  // namespace RIZori::Quenmoor
