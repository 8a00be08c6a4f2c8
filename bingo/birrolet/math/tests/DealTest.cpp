/*
 * Tests the dealing side of the math: the weight table behind each RTP setting, the cards and
 * balls dealt from it, wild extra balls, the bounds of random draws and the upkeep of the ball
 * pool. The tests on MathBaseObject follow the order of a game: cards first, then the cards in
 * play, the deal and the extra balls one at a time. The last test works on the dealers directly,
 * using StepLog to record the order of the steps and two equally seeded dealers to compare
 * results.
 */
#include "BirroletMathTestSupport.h"

#include "bingo/birrolet/math/BzRng.h"
#include "bingo/birrolet/math/MathBaseObject.h"
#include "bingo/birrolet/math/MathObjectFactory.h"
#include "bingo/common/math/AbstractRandomAlgorithm.h"
#include "bingo/common/math/DistributionWeightingAlgorithm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace birrolettest;
using MathDLL_QLV004::DynamicDistributionWeighting;
using MathDLL_QLV004::MathBaseObject;

TEST(BirroletDeal, TheRtpSettingPicksItsWeightColumnAndTheDrawRangesCoverTwoMillion) {
    const struct {
        // The last two cases are settings without a column of their own; both fall back to set 1,
        // the column of 90.
        int32_t setting, set, rtp;
    } cases[] = {{88, 0, 88}, {90, 1, 90}, {92, 2, 92}, {94, 3, 94}, {95, 1, 90}, {-1, 1, 90}};
    for (const auto& c : cases) {
        const DynamicDistributionWeighting rtp(c.setting);
        EXPECT_EQ(rtp.iRTPSetNumber(), c.set) << c.setting;
        EXPECT_EQ(rtp.iGameRTP(), c.rtp) << c.setting;
        MathDLL_QLV004::Rng::SeededRng rng(1);
        BingoMath::DistributionWeightingAlgorithm dealer(rng, rtp);  // throws unless the column sums up
        EXPECT_EQ(dealer.RowOf(1), 0);
        // The largest draw below 2000000 lands on row 102, although the 104 rows run up to index
        // 103.
        EXPECT_EQ(dealer.RowOf(1999999), 102);
        EXPECT_EQ(dealer.WeightSettings().back().High, 2000000);
    }
    const auto& rows = DynamicDistributionWeighting::BirroletTable().rows;
    ASSERT_EQ(rows.size(), 104u);
    // The four numbers of a row share out the 30 balls of a deal among the four cards, so each row
    // has to add up to exactly 30.
    for (const auto& row : rows)
        EXPECT_EQ(row.distribution[0] + row.distribution[1] + row.distribution[2] + row.distribution[3], 30);
    EXPECT_EQ(rows[0].weight, (std::array<int32_t, 4>{445459, 421059, 408059, 373259}));
}

TEST(BirroletDeal, ThirtyBallsMarkThirtyCellsAndThePoolHoldsTheThirtyUnmarked) {
    MathDLL_QLV004::Rng::SeededRng rng(3);
    DynamicDistributionWeighting rtp(90);
    MathBaseObject math(rng, rtp, 90.0, -1, 1, 100, 200);
    const std::vector<uint32_t> cards = math.GetChangeCardInfo();
    // The four cards of 15 cells share no number, so together they hold each number from 1 to 60
    // once. This is what lets the test count marks below: one ball can mark one cell only.
    ASSERT_EQ(std::set<uint32_t>(cards.begin(), cards.end()).size(), 60u);
    // Columns hold twelve numbers each. Card cell 19 is cell 4 of the second card, in column 1, so
    // its number must lie between 13 and 24.
    for (size_t i = 0; i < 60; ++i) EXPECT_EQ((cards[i] - 1) / 12, (i % 15) / 3) << "column of card cell " << i;
    auto& r = math.SpinResult();
    r.ary_PickCards.fill(true);
    for (int round = 0; round < 50; ++round) {
        math.GetSpinResult();
        int32_t marks = 0;
        for (const auto& card : math.vec_cCards()) marks += card.iMatchCount();
        // 30 balls on 60 distinct cells give 30 marks, however the drawn row spreads them over the
        // cards.
        EXPECT_EQ(marks, 30);
        EXPECT_EQ(r.vec_iDealingBall.size(), 30u);
        const std::vector<int32_t> pool = math.GetRemainBall();
        ASSERT_EQ(pool.size(), 30u);
        for (int32_t ball : pool)
            EXPECT_EQ(std::find(r.vec_iDealingBall.begin(), r.vec_iDealingBall.end(), ball), r.vec_iDealingBall.end());
    }
}

TEST(BirroletDeal, AWildTurnLeavesThePoolAndTheCountForThePlayersChoice) {
    // Wild turns come on the wild interval while the extra RTP is above 90: a range of 1 to 2
    // makes the second extra ball wild.
    MathDLL_QLV004::Rng::SeededRng rng(11);
    DynamicDistributionWeighting rtp(90);
    MathBaseObject math(rng, rtp, 95.0, -1, 1, 1, 2);
    math.GetChangeCardInfo();
    auto& r = math.SpinResult();
    r.ary_PickCards.fill(true);
    math.GetSpinResult();
    bool sawWild = false;
    for (int ball = 0; ball < 12 && !sawWild; ++ball) {
        // Pool and count are read before the pick, as they are the state a wild turn must leave
        // untouched.
        const std::vector<int32_t> pool = math.GetRemainBall();
        const int32_t count = math.iExtraBallCount();
        if (math.PickExtraBall()) {
            sawWild = true;
            EXPECT_EQ(math.GetRemainBall(), pool);
            EXPECT_EQ(math.iExtraBallCount(), count);
            // After a wild turn the caller supplies the ball: the flag and the number have to be
            // set before CalculateExtraBallResult, which then deals that number, takes it out of
            // the pool and raises the count.
            r.HasWild = true;
            r.WildBallNumber = pool.back();
            math.CalculateExtraBallResult();
            EXPECT_EQ(math.iExtraBallCount(), count + 1);
            EXPECT_EQ(r.vec_iDealingBall.back(), pool.back());
            EXPECT_EQ(math.GetRemainBall().size(), pool.size() - 1);
        } else {
            // The flag is cleared on an ordinary turn so that the calculation does not take it for
            // a wild one.
            r.HasWild = false;
            math.CalculateExtraBallResult();
        }
    }
    EXPECT_TRUE(sawWild);
}

TEST(BirroletDeal, AnEmptyWildRangeIsRefusedAndHalfOpenDrawsStayInRange) {
    MathDLL_QLV004::Rng::SeededRng rng(5);
    DynamicDistributionWeighting rtp(90);
    // Equal bounds leave no room for a draw, so the constructor keeps 100 and 200. SetWildRange
    // refuses the reversed pair 40 and 20 in the same way and leaves the bounds as they were,
    // while 20 and 40 replaces them.
    MathBaseObject math(rng, rtp, 95.0, -1, 1, 30, 30);
    EXPECT_EQ(math.LowerWildBound(), 100);
    EXPECT_EQ(math.HigherWildBound(), 200);
    math.SetWildRange(40, 20);
    EXPECT_EQ(math.LowerWildBound(), 100);
    math.SetWildRange(20, 40);
    EXPECT_EQ(math.LowerWildBound(), 20);
    EXPECT_EQ(math.HigherWildBound(), 40);

    EXPECT_EQ(rng.GenRanNumRange2(5, 0), 0u);
    // The upper bound is excluded, yet equal bounds return that number instead of failing. With 1
    // and 3 only 1 and 2 can come.
    EXPECT_EQ(rng.GenRanNumRange2(7, 7), 7u);
    for (int i = 0; i < 2000; ++i) {
        const uint32_t v = rng.GenRanNumRange2(1, 3);
        EXPECT_TRUE(v == 1 || v == 2) << v;
    }
    MathDLL_QLV004::Rng::BzRng live;
    for (int i = 0; i < 200; ++i) EXPECT_LT(live.GenRanNumRange2(1, 2000000), 2000000u);
    EXPECT_EQ(live.GenRanNumRange2(9, 9), 9u);
}

namespace {

// A dealer whose steps say when they run, and which deals a fixed pool.
class StepLog : public BingoMath::AbstractRandomAlgorithm {
public:
    // A virtual call inside a constructor reaches the class being constructed, so this runs the
    // Initial below and sets the card count to 4.
    explicit StepLog(BingoMath::IRngGenerator& rng) : AbstractRandomAlgorithm(rng) { Initial(); }
    void ShuffleBalls() override { m_vec_iExtraBalls = {7, 8, 9}; }
    bool RecoverData(const BingoMath::udcGameInfo&) override { return true; }
    std::vector<std::string> steps;

protected:
    void SetGameBalls() override { steps.push_back("SetGameBalls"); }
    void RandomBalls() override { steps.push_back("RandomBalls"); }
    void RandomCards() override { steps.push_back("RandomCards"); }
    void Initial() override { SetTotalCardCount(4); }
};

}  // namespace

// New cards take the game's balls, the columns' draw and then the cards, in this order, whichever
// dealer supplies the steps; through the dealer's interface Birrolet's shared dealer deals the same
// cards; the pool refuses an index outside it and a number not in it, and is replaced whole on a
// recovery.
TEST(BirroletDeal, CardsAreDealtInTheBasesOrderOfStepsAndThePoolKeepsToItsEntries) {
    MathDLL_QLV004::Rng::SeededRng rng(3);
    StepLog log(rng);
    BingoMath::IRandomCardAlgorithm& steps = log;
    steps.ShuffleCardNumbers();
    EXPECT_EQ(log.steps, (std::vector<std::string>{"SetGameBalls", "RandomBalls", "RandomCards"}));
    EXPECT_EQ(steps.TotalCardCount(), 4);

    DynamicDistributionWeighting rtp(90);
    // Two sources with the same seed yield the same numbers, so the dealers agree as long as both
    // make the same calls in the same order. That is why each shuffle below is done on both.
    MathDLL_QLV004::Rng::SeededRng direct(5), through(5);
    BingoMath::DistributionWeightingAlgorithm dealer(direct, rtp), other(through, rtp);
    BingoMath::IRandomCardAlgorithm& dealing = other;
    EXPECT_EQ(dealing.ShuffleCardNumbers(), dealer.ShuffleCardNumbers());
    EXPECT_EQ(dealing.TotalCardCount() * dealing.TotalCardCell(), 60);
    EXPECT_EQ(other.ReelX() * other.ReelY(), 15);
    dealing.ShuffleBalls();
    dealer.ShuffleBalls();
    EXPECT_EQ(dealing.ExtraBallPool(), dealer.ExtraBallPool());
    const std::vector<int32_t> pool = dealing.ExtraBallPool();
    ASSERT_EQ(pool.size(), 30u);
    // The pool's 30 entries have the indices 0 to 29; -1 and 30 are the nearest values outside on
    // either side.
    for (int32_t index : {-1, 30}) {
        EXPECT_FALSE(dealing.RemoveExtraBallByIndex(index)) << index;
        EXPECT_EQ(dealing.ExtraBallPool(), pool) << index;
    }
    dealing.RemoveExtraBallByNumber(dealing.NormalBallPool().front());  // dealt, so not in the pool
    EXPECT_EQ(dealing.ExtraBallPool(), pool);
    dealing.RemoveExtraBallByNumber(pool[4]);
    std::vector<int32_t> left = pool;
    left.erase(left.begin() + 4);
    EXPECT_EQ(dealing.ExtraBallPool(), left);
    // One ball has already gone, so 29 remain and 28 is the last valid index; removing it matches
    // the pop_back on the expected list.
    EXPECT_TRUE(dealing.RemoveExtraBallByIndex(28));
    left.pop_back();
    EXPECT_EQ(dealing.ExtraBallPool(), left);
    dealing.RecoverExtraBall({3, 1, 2});
    EXPECT_EQ(dealing.ExtraBallPool(), (std::vector<int32_t>{3, 1, 2}));
}
