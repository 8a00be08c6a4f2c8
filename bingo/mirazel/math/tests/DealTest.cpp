// Mirazel's card sets and rounds from a seeded source: 60 usable and 30 dead balls, twenty cards
// on the usable ones, the weighted split of the dealt balls, free balls and dead balls by level.
#include "bingo/common/tests/InterfaceOnlySource.h"
#include "bingo/mirazel/math/BzRng.h"
#include "bingo/mirazel/math/DistributioBINGORowWithowsAlgorithm.h"
#include "bingo/mirazel/math/DynamicDistributionWeighting.h"
#include "bingo/mirazel/math/EmulatorPickExtraBall.h"
#include "bingo/mirazel/math/FreeBallAlgorithm.h"
#include "bingo/mirazel/math/PickExtraBallManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

using namespace MathDLL_QLV009;
using RandomAlgorithm::DistributioBINGORowWithowsAlgorithm;
using RandomAlgorithm::DynamicDistributionWeighting;

TEST(MirazelRange, DrawsExcludeTheUpperBoundAndRunUpFromTheLowerOne) {
    // A fixed seed makes the draws repeat from run to run, so a failure here can be reproduced.
    Rng::SeededRng rng(5);
    EXPECT_EQ(rng.GenRanNumRange2(0, 0), 0u);
    // A negative upper bound yields 0, unlike a lower but non-negative one, which still spans a
    // range as the 6, 3 case below shows.
    EXPECT_EQ(rng.GenRanNumRange2(5, -1), 0u);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(rng.GenRanNumRange2(1, 2), 1u);
        const uint32_t v = rng.GenRanNumRange2(3, 6);
        EXPECT_TRUE(v >= 3 && v <= 5) << v;
        const uint32_t r = rng.GenRanNumRange2(6, 3);
        // With the bounds reversed, the distance between them is still the width: 6 and 3 give
        // three values counted up from the first argument, 6 to 8, not 3 to 5.
        EXPECT_TRUE(r >= 6 && r <= 8) << r;
        EXPECT_EQ(rng.GenRanNumRange(1), 0u);
    }
    // An empty range gives its bound rather than dividing by zero.
    EXPECT_EQ(rng.GenRanNumRange2(25, 25), 25u);
    Rng::BzRng live;
    for (int i = 0; i < 50; ++i) {
        const uint32_t v = live.GenRanNumRange2(20, 30);
        EXPECT_TRUE(v >= 20 && v <= 29) << v;
        const double u = live.GenRanNumUniform();
        EXPECT_LT(u, 1.0);
        // The uniform draw moves in steps of a hundredth, so a hundred times its value must be a
        // whole number but for floating-point error.
        EXPECT_NEAR(u * 100, std::round(u * 100), 1e-9);
    }
}

// The range rule a caller reads to draw a range from the stream itself: the same draws, and the
// same draws left after, as the source's call.
TEST(MirazelRange, TheInlineRangeRuleDrawsAsTheSourcesCall) {
    // Both sources share a seed, so any difference between the two ways of drawing shows up as a
    // differing number.
    Rng::SeededRng called(11), inlined(11);
    const int32_t extent = inlined.InlineRange2Extent();
    ASSERT_GE(extent, 0);
    ASSERT_NE(inlined.InlineDraws(), nullptr);
    for (int i = 0; i < 500; ++i) {
        // The bounds stay ascending and non-empty. For i = 10, low is 4 and high is 375, so the
        // inline side draws from 371 plus the extent and adds 4 back.
        const int32_t low = 1 + i % 7, high = low + 1 + (i * 37) % 100000;
        ASSERT_EQ(called.GenRanNumRange2(low, high),
                  static_cast<uint32_t>(low) + inlined.InlineDraws()->Range(high - low + extent))
            << low << ".." << high;
    }
    // Equal values alone could hide an extra draw at the end; one more draw from each shows both
    // streams stand at the same place.
    EXPECT_EQ(called.GenRanNumRange(1000), inlined.GenRanNumRange(1000));
}

TEST(MirazelWeighting, EveryRateGetsTheSetOf90AndOnlyTheColumnsThatAddUpBuildADealer) {
    // 17 matches none of the usual rates and still gets column 1.
    for (double rate : {88.0, 90.0, 92.0, 94.0, 17.0}) {
        const DynamicDistributionWeighting w(rate);
        EXPECT_EQ(w.iGameRTP(), 90.0);
        EXPECT_EQ(w.ary_iWeight(), DynamicDistributionWeighting::Column(1));
    }
    EXPECT_EQ(DynamicDistributionWeighting::ColumnSum(0), 958516);
    EXPECT_EQ(DynamicDistributionWeighting::ColumnSum(1), 1210013);
    EXPECT_EQ(DynamicDistributionWeighting::ColumnSum(2), 1008414);
    EXPECT_EQ(DynamicDistributionWeighting::ColumnSum(3), 1020066);
    Rng::SeededRng rng(1);
    // Set 2 is left out because its sum fails the dealer's constructor check, which is tested
    // separately below.
    for (int32_t set : {0, 1, 3}) {
        const auto w = DynamicDistributionWeighting::OfSet(set);
        EXPECT_NO_THROW(DistributioBINGORowWithowsAlgorithm(rng, w)) << set;
    }
    const auto w92 = DynamicDistributionWeighting::OfSet(2);
    // The exception is caught by hand because its text matters too: it has to name the set, the
    // sum found and the sum wanted.
    try {
        DistributioBINGORowWithowsAlgorithm dealer(rng, w92);
        FAIL() << "the set of 92 built a dealer";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("The weight doesn't match"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("set 92 adds up to 1008414, not 973416"), std::string::npos) << e.what();
    }
}

TEST(MirazelDealer, TheRowOfADrawAndItsRanges) {
    Rng::SeededRng rng(2);
    const DynamicDistributionWeighting w(90);
    const DistributioBINGORowWithowsAlgorithm dealer(rng, w);
    // Rows cover consecutive runs of draws counted from 1, with both ends included. Row 0 takes 1
    // to 155000, so 155001 is the first draw of row 1.
    EXPECT_EQ(dealer.RowOf(1), 0);
    EXPECT_EQ(dealer.RowOf(155000), 0);
    EXPECT_EQ(dealer.RowOf(155001), 1);
    EXPECT_EQ(dealer.RowOf(1210012), 23);
    // The last row is a single draw wide and ends exactly on the column's sum, 1210013, so every
    // draw from 1 to the sum has a row.
    EXPECT_EQ(dealer.Table()[24].Low, 1210013);
    EXPECT_EQ(dealer.Table()[24].High, 1210013);
    // The two parts of a split add up to the thirty balls dealt; the first part is the count from
    // columns 0, 2 and 4, as the card set test below checks.
    EXPECT_EQ(dealer.Table()[6].Distributions, (std::array<int32_t, 2>{12, 18}));
}

TEST(MirazelDealer, ACardSetIsTwentyCardsOnSixtyUsableBallsAndRoundsDealThirtyOfThem) {
    Rng::SeededRng rng(20261229);
    const DynamicDistributionWeighting w(90);
    DistributioBINGORowWithowsAlgorithm dealer(rng, w);
    for (int32_t set = 0; set < 40; ++set) {
        // The card shuffle comes first because it settles which balls are usable; the ball shuffle
        // further down then splits those same sixty.
        const std::vector<uint32_t>& cards = dealer.ShuffleCardNumbers();
        const auto& used = dealer.GameUsedBalls();
        const auto& dead = dealer.GameNotUsedBalls();
        ASSERT_TRUE(std::is_sorted(used.begin(), used.end()));
        ASSERT_TRUE(std::is_sorted(dead.begin(), dead.end()));
        // A merged set of 90 with ends 1 and 90 means no ball is missing. Together with the 60 and
        // 30 counted by column below, it also means none is both usable and dead.
        std::set<uint32_t> all(used.begin(), used.end());
        all.insert(dead.begin(), dead.end());
        ASSERT_EQ(all.size(), 90u);
        EXPECT_EQ(*all.begin(), 1u);
        EXPECT_EQ(*all.rbegin(), 90u);
        std::array<int32_t, 5> usedPerColumn{}, deadPerColumn{};
        // Columns are 18 numbers wide, and subtracting 1 puts the edges right: 18 falls in column
        // 0, 19 in column 1 and 90 in column 4.
        for (uint32_t b : used) ++usedPerColumn[(b - 1) / 18];
        for (uint32_t b : dead) ++deadPerColumn[(b - 1) / 18];
        EXPECT_EQ(usedPerColumn, (std::array<int32_t, 5>{12, 12, 12, 12, 12}));
        EXPECT_EQ(deadPerColumn, (std::array<int32_t, 5>{6, 6, 6, 6, 6}));
        std::array<int32_t, 91> seen{};
        for (int32_t card = 0; card < 20; ++card) {
            // Cards lie end to end in one flat list, fifteen numbers each, so card 3 takes
            // positions 45 to 59.
            const std::vector<uint32_t> numbers(cards.begin() + 15 * card, cards.begin() + 15 * card + 15);
            EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
            // Sorted order still permits equal neighbours, so distinctness needs its own check.
            EXPECT_EQ(std::set<uint32_t>(numbers.begin(), numbers.end()).size(), 15u);
            for (int32_t cell = 0; cell < 15; ++cell) {
                const uint32_t n = numbers[static_cast<size_t>(cell)];
                // A card is stored column by column, three cells each: cell 7 belongs to column 2
                // and must hold a number from 37 to 54.
                EXPECT_EQ(static_cast<int32_t>((n - 1) / 18), cell / 3);
                EXPECT_TRUE(std::binary_search(used.begin(), used.end(), n));
                ++seen[n];
            }
        }
        // Twenty cards have 300 cells over sixty balls, five uses a ball on average. Uses past the
        // eighth are limited across the whole set: one ball may appear ten times, or two balls
        // nine times, but not both.
        int32_t beyondEighth = 0;
        for (int32_t count : seen) {
            EXPECT_LE(count, 10);
            beyondEighth += std::max(0, count - 8);
        }
        EXPECT_LE(beyondEighth, 2);

        dealer.ShuffleBalls();
        const auto& dealt = dealer.NormalBallPool();
        const auto& pool = dealer.ExtraBallPool();
        ASSERT_EQ(dealt.size(), 30u);
        ASSERT_EQ(pool.size(), 30u);
        std::set<uint32_t> round(dealt.begin(), dealt.end());
        round.insert(pool.begin(), pool.end());
        // Thirty dealt and thirty pooled balls can only make up all sixty usable ones if the two
        // lists share none.
        EXPECT_EQ(round, std::set<uint32_t>(used.begin(), used.end()));
        const int32_t fromBNO = static_cast<int32_t>(std::count_if(dealt.begin(), dealt.end(), [](int32_t b) {
            const int32_t c = (b - 1) / 18;
            return c == 0 || c == 2 || c == 4;
        }));
        // The row drawn for this round dictates how many dealt balls come from the first, third
        // and fifth columns.
        EXPECT_EQ(fromBNO, dealer.Table()[static_cast<size_t>(dealer.LastRow())].Distributions[0]);
        // Row 24 answers to the single draw 1210013, which this seed isn't expected to hit in
        // forty rounds.
        EXPECT_NE(dealer.LastRow(), 24);
    }
}

TEST(MirazelFreeBall, APriceOfZeroIsFreeAnEmptyPoolGivesNothingAndPoolsFillByBetRange) {
    Rng::SeededRng rng(3);
    const DynamicDistributionWeighting w(90);
    FreeBallAlgorithm free(rng, w);
    Data::SpinResultData r;
    r.Bet = 1;
    r.uiExtraballCredit = 0;
    free.GetFreeBall(1, r);
    EXPECT_EQ(r.ExtraBallState, BingoMath::NextExtralType::FreeBall);
    r.ExtraBallState = BingoMath::NextExtralType::Normal;
    // At bet 1 this price sits at the top of the bell tested below, where the chance is one half,
    // so the price itself is not what rules the ball out.
    r.uiExtraballCredit = 1100;
    free.GetFreeBall(1, r);
    EXPECT_EQ(r.ExtraBallState, BingoMath::NextExtralType::Normal);
    // A bought ball's surplus feeds its bet range; a free one only resets the random pool.
    r.Bet = 5;
    free.AddRemainingCreditIntoPool(50, r);
    // Bet 5 falls in range 1, and nine tenths of the surplus goes in: 50 adds 45.
    EXPECT_DOUBLE_EQ(free.PreparePools()[1], 45);
    EXPECT_DOUBLE_EQ(free.RandomPools()[1], 30);
    r.ExtraBallState = BingoMath::NextExtralType::FreeBall;
    free.AddRemainingCreditIntoPool(50, r);
    EXPECT_DOUBLE_EQ(free.PreparePools()[1], 45);
    EXPECT_DOUBLE_EQ(free.TotalPools()[1], 45);
    // A pool worth more than twenty prices gives the ball and pays for it.
    r.ExtraBallState = BingoMath::NextExtralType::Normal;
    r.Bet = 1;
    r.uiExtraballCredit = 100;
    r.SetdExtraballCreditTrue(40);
    // Twenty prices of 100 make 2000, so 2001 is just past the threshold. The ball then costs the
    // pool nine tenths of its true credit of 40, which is 36.
    free.SetPools(0, 1, 2001);
    free.GetFreeBall(1, r);
    EXPECT_EQ(r.ExtraBallState, BingoMath::NextExtralType::FreeBall);
    EXPECT_DOUBLE_EQ(free.PreparePools()[0], 2001 - 36);
    for (auto [bet, range] : {std::pair{3u, 0}, {4u, 1}, {7u, 1}, {8u, 2}, {20u, 2}})
        EXPECT_EQ(FreeBallAlgorithm::BetLevel(bet), range) << bet;
}

// The chance is kept per whole-credit price for the bet last asked: every answer is the bell's,
// across bet changes, prices between whole credits and prices past those kept.
TEST(MirazelFreeBall, ARandomDrawGivesTheBallBelowTheBellsChanceAtEveryPriceAndBet) {
    struct Case {
        uint32_t bet, price;
    };
    // Repeated prices with other bets between them would expose a chance left over from an earlier
    // bet. 1150 and 3350 fall between whole credits, and the prices from 25500 up are so far from
    // the peak that the chance is zero.
    const Case cases[] = {{1, 1100}, {1, 900},  {1, 1100}, {2, 1100},  {2, 2200},  {1, 2200},  {0, 1000},
                          {1, 1150}, {3, 3300}, {3, 3350}, {1, 25500}, {1, 25600}, {1, 99900}, {2, 1300}};
    // The twin predicts each draw, which works only while every call to GetFreeBall takes exactly
    // one draw, even when the chance is zero.
    Rng::SeededRng rng(11), twin(11);
    const DynamicDistributionWeighting w(90);
    FreeBallAlgorithm free(rng, w);
    Data::SpinResultData r;
    r.SetdExtraballCreditTrue(0);  // a free ball takes nothing from the pool
    int32_t given = 0, refused = 0;
    for (int32_t pass = 0; pass < 40; ++pass)
        for (const Case c : cases) {
            r.Bet = c.bet;
            r.uiExtraballCredit = c.price;
            r.ExtraBallState = BingoMath::NextExtralType::Normal;
            // Pools are refilled before each case so that earlier ones have no effect; the zero
            // keeps the pool from giving the ball outright, leaving it to the draw.
            free.SetPools(FreeBallAlgorithm::BetLevel(c.bet), 1, 0);
            free.GetFreeBall(1, r);
            const double u = twin.InlineDraws()->Range(100) * 0.01;
            // A bet of 0 counts as 1, which avoids dividing by zero. Price 1000 then gives d = -1
            // and a chance of about 0.476.
            const double bet = c.bet == 0 ? 1.0 : static_cast<double>(c.bet);
            const double d = static_cast<double>(c.price) / 100.0 / bet - 11.0;
            const bool expected = u < 0.5 * std::exp(-0.05 * d * d);
            EXPECT_EQ(r.ExtraBallState == BingoMath::NextExtralType::FreeBall, expected)
                << "bet " << c.bet << " price " << c.price << " pass " << pass;
            (expected ? given : refused) += 1;
        }
    // Of the 560 draws, a fair number must go each way, or the comparison above would prove
    // little.
    EXPECT_GT(given, 50);
    EXPECT_GT(refused, 50);
}

TEST(MirazelDeadBalls, TheRoundsPossibleWinAddsUpToTwoDeadBallsByLevel) {
    struct Case {
        std::vector<float> steps;
        int32_t added;
    };
    // Each possible win sets a level, and the count follows the highest level reached, not the
    // number of calls: 800 then 1200 ends at two, not three, and a later 800 takes nothing back.
    const Case cases[] = {{{799}, 0},       {{800}, 1},       {{1199}, 1},     {{1200}, 2},
                          {{800, 1200}, 2}, {{1200, 800}, 2}, {{800, 900}, 1}, {{1200, 5000, 9000}, 2}};
    // A replay's pool counts twenty balls more for the price, whatever joins it.
    for (const bool replay : {false, true})
        for (const Case& c : cases) {
            Rng::SeededRng rng(4);
            const SetDefaultValue settings;
            PickExtraBallManager live(rng, settings);
            EmulatorPickExtraBall replayed(rng, settings);
            PickExtraBallManager& pool = replay ? replayed : live;
            std::vector<int32_t> balls(30);
            for (int32_t i = 0; i < 30; ++i) balls[static_cast<size_t>(i)] = i + 1;
            std::vector<uint32_t> dead(30);
            // Dead balls are numbered from 61 so that they can be told apart from the live 1 to 30
            // once in the pool.
            for (uint32_t i = 0; i < 30; ++i) dead[i] = 61 + i;
            pool.AddExtraBallToList(balls, dead);
            for (float p : c.steps) pool.SetDeadBallToExtraBallList(p, 0);
            EXPECT_EQ(pool.iCurrentAddDeadBallToListCount(), c.added) << c.steps.back();
            // The replay's extra twenty exist in the count alone. After a win of 1200 it reports
            // 52, while the pool itself holds 32 balls.
            EXPECT_EQ(pool.iRemainExtraBallPoolCount(), 30 + c.added + (replay ? 20 : 0)) << replay;
            EXPECT_EQ(pool.Pool().size(), static_cast<size_t>(30 + c.added));
            // Balls are moved, not copied: what the pool gains, the dead list loses.
            EXPECT_EQ(pool.DeadBalls().size(), static_cast<size_t>(30 - c.added));
            // Added balls go behind the original thirty, so checking starts at index 30.
            for (size_t i = 30; i < pool.Pool().size(); ++i) EXPECT_GT(pool.Pool()[i], 60);
        }
}

// A dealer shuffling inline from the source's stream deals as one drawing through its calls:
// the same balls in the same order, and the same draws left after.
TEST(MirazelDealer, AStreamedDealerDealsAsOneDrawingThroughTheSourcesCalls) {
    Rng::SeededRng streamed(7), inner(7);
    // The wrapper offers no inline stream, which makes the second dealer draw through the source's
    // calls.
    bingotest::InterfaceOnlySource throughCalls(inner);
    ASSERT_NE(streamed.InlineDraws(), nullptr);
    ASSERT_EQ(throughCalls.InlineDraws(), nullptr);
    const DynamicDistributionWeighting w(90);
    DistributioBINGORowWithowsAlgorithm a(streamed, w), b(throughCalls, w);
    for (int round = 0; round < 400; ++round) {
        // Round 0 shuffles the cards before any balls are dealt, and a new set every fifty rounds
        // compares that path eight times.
        if (round % 50 == 0) {
            ASSERT_EQ(a.ShuffleCardNumbers(), b.ShuffleCardNumbers());
        }
        a.ShuffleBalls();
        b.ShuffleBalls();
        ASSERT_EQ(a.NormalBallPool(), b.NormalBallPool()) << round;
        ASSERT_EQ(a.ExtraBallPool(), b.ExtraBallPool()) << round;
        // Both sides take this extra draw, so they stay in step, and a difference in the number of
        // draws shows in the round where it happens.
        ASSERT_EQ(streamed.GenRanNumRange(1000), throughCalls.GenRanNumRange(1000)) << round;
    }
}
