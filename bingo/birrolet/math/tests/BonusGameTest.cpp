/*
 * Checks the bonus game of eight rounds with 35 balls each, once with balls fixed by the test and
 * once with balls drawn from a seeded source. The fixed rounds name cells of the test card,
 * RoundOf turns them into ball numbers, and the wins are compared per round and in total. The
 * drawn games check the pool, the balls of each round and that the round wins add up.
 */
#include "BirroletMathTestSupport.h"

#include "bingo/birrolet/math/BonusGameObject.h"
#include "bingo/birrolet/math/BzRng.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace birrolettest;
using MathDLL_QLV004::BonusGameObject;

namespace {
// 35 balls: the given cells' numbers of the test card, filled up with numbers of no card cell.
std::vector<int32_t> RoundOf(std::initializer_list<int32_t> cells) {
    std::vector<int32_t> balls;
    for (int32_t cell : cells) balls.push_back(static_cast<int32_t>(NumberAt(cell)));
    std::set<int32_t> card;
    for (int32_t cell = 0; cell < 15; ++cell) card.insert(static_cast<int32_t>(NumberAt(cell)));
    // The card takes 15 of the numbers 1 to 60 and leaves 45, so even an empty cell list can be
    // filled up to 35 balls. RoundOf({7}) starts with 26, the number of cell 7, and goes on with
    // 4, 5, 6.
    for (int32_t n = 1; n <= 60 && balls.size() < 35; ++n)
        if (!card.count(n)) balls.push_back(n);
    return balls;
}
}  // namespace

// The centre cells expand over their column when their number comes: the door (the top row and
// both side columns) is won from seven numbers, every centre number marks the whole card.
TEST(BirroletBonusGame, CentreNumbersExpandTheirColumnAndEachRoundStartsUnmarked) {
    TestCard t(2);
    ScriptedRng rng;
    BonusGameObject bonus(t.play, rng, t.rtp, MathDLL_QLV004::MathGameFeature_QLV004::Table());
    struct Round {
        const char* what;
        std::vector<int32_t> balls;
        int32_t winUnits;
    };
    // The order matters: the round without card numbers follows the whole card, so marks left over
    // from the first round would show up as a win in the second.
    const Round rounds[] = {
        {"every centre number", RoundOf({1, 4, 7, 10, 13}), 1500},
        {"nothing of the card, after a whole card", RoundOf({}), 0},
        {"the top row", RoundOf({0, 3, 6, 9, 12}), 2},
        {"the centres of columns 1 and 3", RoundOf({4, 10}), 5},
        {"the door: the top row and the side centres", RoundOf({0, 3, 6, 9, 12, 1, 13}), 50},
        {"the anti-door: the bottom row and the side centres", RoundOf({2, 5, 8, 11, 14, 1, 13}), 50},
        {"the super square", RoundOf({0, 3, 6, 9, 12, 2, 5, 8, 11, 14, 1, 13}), 500},
        {"a centre number alone", RoundOf({7}), 0},
    };
    std::vector<int32_t> balls;
    int32_t total = 0;
    for (const Round& r : rounds) {
        ASSERT_EQ(r.balls.size(), 35u) << r.what;
        balls.insert(balls.end(), r.balls.begin(), r.balls.end());
        // A round pays its units times the bet of 2 times 100. The centres of columns 1 and 3 fill
        // both columns, worth 5 units or 1000; all eight rounds make 2107 units, so 421400.
        total += r.winUnits * 2 * 100;
    }
    EXPECT_EQ(bonus.GetBonusResult(t.card, balls), total);
    for (size_t k = 0; k < 8; ++k) {
        EXPECT_EQ(bonus.ary_EachRoundBonusResult()[k].m_iRoundTTLWin, rounds[k].winUnits * 2 * 100) << rounds[k].what;
        EXPECT_TRUE(std::equal(rounds[k].balls.begin(), rounds[k].balls.end(),
                               bonus.ary_EachRoundBonusResult()[k].m_ary_iRoundDrawnBall.begin()));
    }
    // The same balls on the same card replay the same bonus; any other count plays nothing.
    EXPECT_EQ(bonus.GetBonusResult(t.card, balls), total);
    // One ball fewer leaves 279, which no longer makes eight rounds of 35.
    balls.pop_back();
    EXPECT_EQ(bonus.GetBonusResult(t.card, balls), 0);
}

TEST(BirroletBonusGame, EightRoundsDrawDifferentBallsFromTheCardAndAllButTwoOtherNumbers) {
    TestCard t;
    MathDLL_QLV004::Rng::SeededRng rng(7);
    BonusGameObject bonus(t.play, rng, t.rtp, MathDLL_QLV004::MathGameFeature_QLV004::Table());
    for (int game = 0; game < 20; ++game) {
        const int32_t total = bonus.GetBonusResult(t.card);
        const std::vector<int32_t>& pool = bonus.DealingBallPool();
        // The 15 numbers of the card and 43 of the 45 others make 58.
        ASSERT_EQ(pool.size(), 58u);
        std::set<int32_t> inPool(pool.begin(), pool.end());
        for (int32_t cell = 0; cell < 15; ++cell) EXPECT_TRUE(inPool.count(static_cast<int32_t>(NumberAt(cell))));
        int32_t sum = 0;
        for (const auto& round : bonus.ary_EachRoundBonusResult()) {
            // The set drops repeats, so 35 entries prove that no ball came twice within the round.
            // Across rounds balls must recur, since 8 times 35 is far more than 58.
            std::set<int32_t> drawn(round.m_ary_iRoundDrawnBall.begin(), round.m_ary_iRoundDrawnBall.end());
            EXPECT_EQ(drawn.size(), 35u);
            for (int32_t ball : drawn) EXPECT_TRUE(inPool.count(ball)) << ball;
            sum += round.m_iRoundTTLWin;
        }
        EXPECT_EQ(sum, total);
    }
}
