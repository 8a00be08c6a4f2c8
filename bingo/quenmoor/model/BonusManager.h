#pragma once

#include "bingo/common/PatternBonusManager.h"
#include "bingo/quenmoor/model/BonusGameData.h"
#include "bingo/quenmoor/model/BonusResultSet.h"
#include "bingo/quenmoor/model/PBPattern.h"

#include <array>
#include <cstdint>
#include <vector>

namespace RIZori::Quenmoor {

// The model's bonus-game holder: per triggering card its eight round wins (hundredths of a
// credit) and 8 x 30 balls; each round is replayed with the last balls of every earlier round
// locked, and the progress record keeps the scene's ball positions and win as well.
class BonusManager : public RIZori::PatternBonusManager<BonusResultSet, BonusGameData> {
public:
    // The last balls of a round that stay marked in every later round.
    static constexpr int32_t kLockedPerRound = 3;

    explicit BonusManager(const std::vector<RIZori::PBPattern>& r_vec_cPatterns = PBPattern::patterns())
        : PatternBonusManager(r_vec_cPatterns) {}

    // Round r starts with the last three balls of every earlier round marked.
    void SetAllBonusRoundBallNumbers(int32_t r_iCardID, const std::vector<int32_t>& r_ary_iBallNumbers) override;
    void CollectLastBalls(const std::array<int32_t, IBonusResultSet::kBallsPerRound>& ary_TempNumbers);

    const std::vector<int32_t>& BonusGameDataBallData() const { return m_clsBonusGameData->RecoverBallData(); }
    void SetBonusGameDataBallData(std::vector<int32_t> v) { m_clsBonusGameData->SetRecoverBallData(std::move(v)); }
    int32_t BonusCurrentWon() const { return m_clsBonusGameData->BonusCurrentWon(); }
    void SetBonusCurrentWon(int32_t v) { m_clsBonusGameData->SetBonusCurrentWon(v); }

private:
    std::vector<int32_t> m_vec_iLockedNumberPool;
};

}  // namespace RIZori::Quenmoor
