// Free extra balls from the pools of paid prices' remainders.

#include "bingo/common/tests/InterfaceOnlySource.h"
#include "bingo/common/tests/ScriptedRng.h"
#include "bingo/fennick/math/BzRng.h"
#include "bingo/fennick/math/FreeBallAlgorithm.h"

#include <gtest/gtest.h>

using MathDLL_QLV007::SpinResultData;
using MathDLL_QLV007::RandomAlgorithm::FreeBallAlgorithm;

namespace {
// Builds a quote whose true credit is 30 below its price. The 30.0 makes the subtraction a double,
// so a price of 0 gives -30 instead of wrapping around as unsigned.
SpinResultData Offer(uint32_t bet, uint32_t price) {
    SpinResultData r;
    r.Bet = bet;
    r.uiExtraballCredit = price;
    r.SetdExtraballCreditTrue(price - 30.0);
    return r;
}
bool IsFree(const SpinResultData& r) { return r.ExtraBallState == BingoMath::NextExtralType::FreeBall; }
}  // namespace

TEST(FennickFreeBall, BetLevels) {
    struct Case {
        uint32_t bet;
        int32_t level;
    };
    // The cases mark the edges of the three levels, which pick the pool a bet uses: 3 is still
    // level 0, 4 and 7 are level 1, and 8 starts level 2.
    for (const Case& c : {Case{1, 0}, Case{3, 0}, Case{4, 1}, Case{7, 1}, Case{8, 2}, Case{100, 2}})
        EXPECT_EQ(FreeBallAlgorithm::BetLevel(c.bet), c.level) << c.bet;
}

TEST(FennickFreeBall, APriceOfZeroIsFreeWhateverThePools) {
    bingotest::ScriptedRng rng;
    FreeBallAlgorithm free(rng);
    SpinResultData r = Offer(1, 0);
    free.GetFreeBall(1, r);
    EXPECT_TRUE(IsFree(r));
    EXPECT_EQ(free.PreparePools()[0], 0);
}

TEST(FennickFreeBall, NoBallIsFreeWhileTheRandomPoolIsEmpty) {
    bingotest::ScriptedRng rng;
    FreeBallAlgorithm free(rng);
    // The arguments are level, prepared pool and random pool. The huge prepared pool shows that it
    // cannot make a ball free by itself, and it must come out unchanged.
    free.SetPools(0, 1e9, 0);
    SpinResultData r = Offer(1, 1100);
    rng.uniforms = {0.0};
    free.GetFreeBall(1, r);
    EXPECT_FALSE(IsFree(r));
    EXPECT_EQ(free.PreparePools()[0], 1e9);
}

TEST(FennickFreeBall, AtElevenBetsHalfOfTheDrawsAreFree) {
    int32_t frees = 0;
    for (int32_t u = 0; u < 100; ++u) {
        // A fresh algorithm for each draw keeps the payment for one free ball from changing the
        // odds of the next.
        bingotest::ScriptedRng rng;
        FreeBallAlgorithm free(rng);
        // Bet 5 is level 1, so that pool is filled. The price of 5500 is eleven times 100 * bet. A
        // free ball takes the true credit of 5470 at 0.9, or 4923, leaving 105077 of 110000.
        free.SetPools(1, 20 * 5500, 1);
        SpinResultData r = Offer(5, 5500);
        rng.uniforms = {u * 0.01};
        free.GetFreeBall(1, r);
        if (IsFree(r)) {
            ++frees;
            // Paid out of the prepared pool at the title's return.
            EXPECT_DOUBLE_EQ(free.PreparePools()[1], 20 * 5500 - 5470 * 0.9);
        }
    }
    EXPECT_EQ(frees, 50);
}

TEST(FennickFreeBall, RefillsAddTheRemainderOfPaidBallsOnly) {
    bingotest::ScriptedRng rng;
    FreeBallAlgorithm free(rng);
    SpinResultData paid = Offer(2, 500);
    free.AddRemainingCreditIntoPool(77.0, paid);
    // 77 * 0.9 = 69.3 goes into the prepared pool, and the random pool becomes two thirds of that,
    // 46.2.
    EXPECT_DOUBLE_EQ(free.PreparePools()[0], 69.3);
    EXPECT_DOUBLE_EQ(free.RandomPools()[0], 69.3 * 2 / 3);
    // A free ball adds nothing but recomputes the random pool.
    free.SetPools(0, -3, 10);
    paid.ExtraBallState = BingoMath::NextExtralType::FreeBall;
    free.AddRemainingCreditIntoPool(77.0, paid);
    EXPECT_DOUBLE_EQ(free.PreparePools()[0], -3);
    // The random pool is replaced, not added to: the 10 set above gives way to -3 * 2 / 3 = -2,
    // and a negative pool is not raised to zero.
    EXPECT_DOUBLE_EQ(free.RandomPools()[0], -2);
}

// Quotes drawn inline from the seeded source's stream are the quotes drawn through its calls: the
// same balls free, the same pools, and the same draws left after.
TEST(FennickFreeBall, StreamedQuotesAreTheQuotesDrawnThroughTheSourcesCalls) {
    MathDLL_QLV007::Rng::SeededRng streamed(11), inner(11);
    bingotest::InterfaceOnlySource throughCalls(inner);
    FreeBallAlgorithm a(streamed), b(throughCalls);
    // Every level gets a non-empty random pool, since a priced ball cannot be free without one.
    for (int32_t level = 0; level < FreeBallAlgorithm::BET_LEVEL; ++level) {
        a.SetPools(level, 4000, 1);
        b.SetPools(level, 4000, 1);
    }
    int32_t frees = 0;
    for (int32_t quote = 0; quote < 600; ++quote) {
        // Bets run from 1 to 9 and so reach all three levels, while prices run from 0 to 22 times
        // 100 * bet.
        const auto bet = static_cast<uint32_t>(1 + quote % 9);
        const auto price = static_cast<uint32_t>(100 * bet * (quote % 23));
        SpinResultData ra = Offer(bet, price), rb = Offer(bet, price);
        a.GetFreeBall(1, ra);
        b.GetFreeBall(1, rb);
        ASSERT_EQ(IsFree(ra), IsFree(rb)) << quote;
        frees += IsFree(ra) ? 1 : 0;
        // Compared after each quote because the pools carry over, so one difference would alter
        // later quotes.
        ASSERT_EQ(a.PreparePools(), b.PreparePools()) << quote;
    }
    // Both outcomes must occur for the comparison to mean anything. The 27 quotes with price 0 are
    // free by themselves.
    EXPECT_GT(frees, 0);
    EXPECT_LT(frees, 600);
    // An equal next draw shows that both sources were advanced by the same amount.
    EXPECT_EQ(streamed.GenRanNumRange(1000), throughCalls.GenRanNumRange(1000));
}
