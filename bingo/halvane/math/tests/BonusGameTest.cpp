/*
 * Tests the ticket-drawing bonus from three sides: one fully scripted round with exact results,
 * 20000 seeded rounds checked for invariants and odds, and direct calls on the score tables and
 * range helpers. Each round goes through GetBonusResult, which returns one result per level
 * played. The display of unopened balls is then read back from the same bonus object, so it has to
 * be read before the next round is drawn.
 */
#include "bingo/halvane/math/BzRng.h"
#include "bingo/halvane/math/HalvaneBonusGameObject.h"
#include "bingo/halvane/math/tests/HalvaneMathTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

using namespace MathDLL_QLV005;
using Core::HalvaneBonusGameObject;

TEST(HalvaneBonus, ALevelThatEndsShowsItsOpenedScoresAndHidesTheOtherSpecialBall) {
    halvanetest::ScriptedRng rng;
    HalvaneBonusGameObject bonus(rng);
    // No level-up (61), setting 1, five balls opened, hiding place 8, top score into ticket 8.
    rng.ranges = {60, 0, 0, 2, 3};
    // Each entry picks a ticket from setting 1's table. The first five, 2, 0, 6, 4 and 8, pick 20,
    // 15, 50, 25 and 80, which the bet of 2 doubles to 40, 30, 100, 50 and 160, or 380 in total.
    rng.permutations = {{2, 0, 6, 4, 8, 9, 1, 5, 3, 7}};
    const auto results = bonus.GetBonusResult(2);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].DrawLotSettingID(), 1);
    EXPECT_EQ(results[0].ScoreSequence(), (std::vector<int64_t>{40, 30, 100, 50, 160}));
    EXPECT_EQ(results[0].TotalScore(), 380);
    EXPECT_EQ(results[0].ToString(), "40_30_100_50_160*380*False");
    const auto& texts = bonus.GetArrayLevelRandomNotOpenBall();
    // These scores are not multiplied by the bet. The five opened tickets come first, then -1, and
    // the 0 sits at hiding place 8, counted from zero. Ticket 8 would have shown 20 but shows the
    // top score, 200.
    EXPECT_EQ(texts[0], "20_15_50_25_80_-1_100_15_0_200_50_25");
    EXPECT_FALSE(texts[1].has_value());
    EXPECT_FALSE(texts[2].has_value());
}

TEST(HalvaneBonus, EveryLevelPlayedLeadsOnButTheLastAndTheThirdPaysItsLevelUp) {
    Rng::SeededRng rng(17);
    HalvaneBonusGameObject bonus(rng);
    // Indexed by the number of levels played, 1 to 3, so the size assertions in the loop must come
    // before the increment.
    std::array<int32_t, 4> levelsPlayed{};
    for (int32_t round = 0; round < 20000; ++round) {
        const auto results = bonus.GetBonusResult(3);
        ASSERT_GE(results.size(), 1u);
        ASSERT_LE(results.size(), 3u);
        ++levelsPlayed[results.size()];
        for (size_t level = 0; level < results.size(); ++level) {
            const auto& result = results[level];
            const bool last = level + 1 == results.size();
            // The draw stops at the first level that does not lead on; the third may do either.
            if (!last || level < 2) {
                EXPECT_EQ(result.LevelUpResult().IsLevelUp, !last);
            }
            const int64_t opened =
                std::accumulate(result.ScoreSequence().begin(), result.ScoreSequence().end(), int64_t{0});
            // Opened scores already include the bet, but this payout does not, hence the factor of
            // 3 below. Leading on from the third level adds 1000 * 3 = 3000.
            const int64_t payout = result.LevelUpResult().IsLevelUp ? bonus.QueryLevelupPayout(int32_t(level)) : 0;
            EXPECT_EQ(result.TotalScore(), opened + payout * 3);
            EXPECT_GE(result.ScoreSequence().size(), level == 0 ? 5u : 1u);
            // The level's top score shows once among the unopened balls when no ticket carried it.
            const auto& slots = bonus.LevelRandomNotOpenBall(int32_t(level));
            const int32_t top = HalvaneBonusGameObject::EACH_LEVEL_BIG_WIN_PAY_TABLE[level];
            const auto& tickets = bonus.QueryDrawLotsScoresSetting(int32_t(level), result.DrawLotSettingID());
            const size_t k = result.ScoreSequence().size();
            // With all ten tickets opened, no unopened one is left to carry the top score.
            if (std::find(tickets.begin(), tickets.end(), top) == tickets.end() && k < 10) {
                EXPECT_EQ(std::count(slots.begin(), slots.end(), top), 1);
                EXPECT_EQ(std::count(slots.begin(), slots.begin() + long(k), top), 0);
            }
            EXPECT_TRUE(bonus.GetArrayLevelRandomNotOpenBall()[level].has_value());
        }
    }
    // Leading on with 60 / 99, then 40 / 99, then 20 / 99.
    EXPECT_NEAR(levelsPlayed[1] / 20000.0, 39.0 / 99, 0.015);
    // Reaching the third level takes two successes, about 0.245; the third level's own 20 / 99
    // does not affect this count.
    EXPECT_NEAR(levelsPlayed[3] / 20000.0, (60.0 / 99) * (40.0 / 99), 0.015);
}

TEST(HalvaneBonus, TablesAndMisuse) {
    halvanetest::ScriptedRng rng;
    HalvaneBonusGameObject bonus(rng);
    EXPECT_EQ(bonus.QueryDrawLotsScoresSetting(0, 1), (std::vector<int32_t>{15, 15, 20, 20, 25, 25, 50, 50, 80, 100}));
    EXPECT_EQ(bonus.QueryDrawLotsScoresSetting(2, 3).back(), 800);
    EXPECT_EQ(bonus.QueryLevelupPayout(2), 1000);
    EXPECT_THROW(bonus.QueryDrawLotsScoresSetting(0, 4), std::logic_error);
    try {
        bonus.IsLevelUp(3);
        FAIL() << "level 3 was played";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Level should be >= 0 or < 3");
    }
    EXPECT_THROW(bonus.QueryLevelupPayout(-1), std::out_of_range);
    const std::vector<int32_t> scores{1, 2}, counts{1};
    EXPECT_THROW(Data::DrawLotsSetting(1, 1, scores, counts), std::invalid_argument);
    // Counts become consecutive inclusive ranges starting at 1: 3, 5, 2 gives 1 to 3, 4 to 8 and 9
    // to 10.
    const auto ranges = Data::MakingRanges(std::vector<int32_t>{3, 5, 2});
    ASSERT_EQ(ranges.size(), 3u);
    EXPECT_EQ(ranges[1].ToString(), "[4 - 8]");
    EXPECT_TRUE(ranges[1].ContainsValue(4));
    EXPECT_FALSE(ranges[1].ContainsValue(9));
    EXPECT_EQ(ranges[2].Maximum, 10);
}
