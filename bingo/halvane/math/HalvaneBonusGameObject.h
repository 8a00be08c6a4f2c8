#pragma once

#include "bingo/common/math/IRngGenerator.h"
#include "bingo/halvane/math/DrawLotsResult.h"
#include "bingo/halvane/math/DrawLotsSetting.h"
#include "bingo/halvane/math/Range.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace MathDLL_QLV005::Core {

// The battle bonus of a triggering card, decided whole in one call: up to three levels, each a
// round of 12 hidden balls (ten score balls, the level-up ball and the end ball). Per level it
// draws whether the level leads on, the score setting, how many balls are opened and what the
// unopened ones would have shown.
class HalvaneBonusGameObject {
public:
    static constexpr int32_t LEVEL_COUNT = 3;
    static constexpr int32_t DRAWLOTS_WEIGHT_BASE = 100;
    static constexpr int32_t DRAWLOTS_SAMPLED_COUNT_BASE = 1000;
    static constexpr int32_t EACH_ROUND_BALL_COUNT = 12;
    static constexpr int32_t EACH_ROUND_SCORE_COUNT = 10;
    static constexpr std::array<int32_t, 3> LEVEL_UP_PAY_TABLE{0, 0, 1000};
    static constexpr std::array<int32_t, 3> EACH_LEVEL_BIG_WIN_PAY_TABLE{200, 400, 800};
    static constexpr std::array<int32_t, 3> LEVEL_UP_PROBABILITY{60, 40, 20};

    explicit HalvaneBonusGameObject(BingoMath::IRngGenerator& rngGenerator);

    // The most one battle can pay, per bet unit: every level led on, each played with the setting
    // and the count of opened balls that its draws allow and that pay the most, with every
    // level-up payout.
    static int64_t MostScore();

    // One result per level played, level 0 first; only the last may fail to level up.
    std::vector<Data::DrawLotsResult> GetBonusResult(uint32_t bet);
    // The round texts of the last GetBonusResult: 12 values joined by "_" for each level played,
    // none for the others.
    const std::array<std::optional<std::string>, 3>& GetArrayLevelRandomNotOpenBall() const {
        return m_ary_sLevelRandomNotOpenBall;
    }
    // The level's round as displayed by the last GetBonusResult.
    const std::array<int32_t, 12>& LevelRandomNotOpenBall(int32_t level) const;
    // The tickets of the level's setting with that id; std::logic_error when no one setting has it.
    const std::vector<int32_t>& QueryDrawLotsScoresSetting(int32_t level, int32_t id) const;
    int32_t QueryLevelupPayout(int32_t level) const;
    const std::array<Data::DrawLotsSetting, 3>& DrawLotsSettings(int32_t level) const;

    // Each throws std::out_of_range for a level outside 0 to 2.
    Data::LevelUpResult IsLevelUp(int32_t level);
    const Data::DrawLotsSetting& GetDrawLotsSettingByLevel(int32_t level);
    // The opened scores (before the bet); writes the level's round display.
    std::vector<int32_t> GetRandomScores(const Data::DrawLotsSetting& setting, int32_t level, bool r_bIsLevelUp);

private:
    static void CheckLevel(int32_t level);
    void RandomNotOpenBallDisplay(int32_t lotCount, std::vector<int32_t> tickets, int32_t level, bool r_bIsLevelUp);
    void LevelRandomNotOpenBallArrayInit();

    BingoMath::IRngGenerator* m_Rng;
    std::vector<std::array<Data::DrawLotsSetting, 3>> m_ary2_DrawLotsSettings;
    std::array<std::vector<Data::Range<int32_t>>, 3> m_ary2_DrawLotsWeightRange;
    std::array<std::vector<Data::Range<int32_t>>, 3> m_ary2_SampledWeightRange;
    std::array<std::array<int32_t, 12>, 3> m_ary_iLevelRandomNotOpenBall{};
    std::array<std::optional<std::string>, 3> m_ary_sLevelRandomNotOpenBall;
};

}  // namespace MathDLL_QLV005::Core
