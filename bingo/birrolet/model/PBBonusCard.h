#pragma once

#include "bingo/birrolet/model/PBCard.h"

#include <array>
#include <cstdint>
#include <vector>

namespace RIZori::Birrolet {

// A card for one round of the bonus game. Its middle row expands: a ball on a middle cell marks
// its whole column, and once only one middle cell is left unhit that cell shows the full card's
// prize as squeezed. Balls of a round take positions 0 to 34.
class PBBonusCard : public PBCard {
public:
    static constexpr int32_t kBallsPerRound = 35;
    static constexpr std::array<int32_t, 5> ARY_EXPANDING_INDEX{1, 4, 7, 10, 13};

    PBBonusCard(int32_t r_iCardID, const std::vector<RIZori::PBPattern>& r_vec_cPatterns);

    void Init() override;
    void FillBallToCheck(const PBBall& cBall) override;
    bool IsHitNormalBallJackpot(int32_t, int32_t) const override { return false; }

    // With fewer than 15 numbers nothing changes; otherwise the first 15 are the numbers by cell.
    void SetCardNumber(const std::vector<int32_t>& r_ary_uiCardNumbers);
    using PBCard::SetCardNumber;
    void CheckExpending(const PBBall& cBall);
    bool IsRemainOnlyOneExpandingCell() const { return m_iReaminExpandingCellCount == 1; }
    // The first column whose middle cell is not hit yet; 0 when every one is.
    int32_t GetOnlyOneNotExpandingYetColumnIdx() const;
    void RelpaceTheFinalExpandingCellPossibleAndState(const PBBall& cBall);

    int32_t iReaminExpandingCellCount() const { return m_iReaminExpandingCellCount; }
    const std::array<bool, 5>& ary_bHasBeenExpandingColumn() const { return m_ary_bHasBeenExpandingColumn; }
    const std::array<bool, kBallsPerRound>& ary_bHasExpanding() const { return ary_bHasExpanding_; }
    const std::array<int32_t, kBallsPerRound>& ary_iExpandingCellIdx() const { return ary_iExpandingCellIdx_; }
    const std::array<int32_t, kBallsPerRound>& ary_iExpandingColumnIdx() const { return ary_iExpandingColumnIdx_; }

private:
    static bool InRound(int32_t seq) { return seq >= 0 && seq < kBallsPerRound; }

    int32_t m_iReaminExpandingCellCount = 5;
    std::array<bool, 5> m_ary_bHasBeenExpandingColumn{};
    std::array<bool, kBallsPerRound> ary_bHasExpanding_{};
    std::array<int32_t, kBallsPerRound> ary_iExpandingCellIdx_{};
    std::array<int32_t, kBallsPerRound> ary_iExpandingColumnIdx_{};
};

}  // namespace RIZori::Birrolet
