#include "bingo/quenmoor/math/DynamicDistributionWeighting.h"
#include "bingo/quenmoor/math/FreeBallAlgorithm.h"
#include "bingo/quenmoor/math/tests/MathTestSupport.h"

#include <gtest/gtest.h>

using namespace MathDLL_QLV003;
using quenmoortest::ScriptedRng;

namespace {
struct FreeBallFixture {
    ScriptedRng rng;
    DynamicDistributionWeighting rtp{90};
    FreeBallAlgorithm freeBall{rng, rtp};
    Data::SpinResultData play;

    // One paid ball whose rounding surplus fills the tier's pool.
    void Feed(double surplus, uint32_t bet) {
        play.Bet = bet;
        play.ExtraBallState = NextExtralType::Normal;
        freeBall.AddRemainingCreditIntoPool(surplus, play);
    }
    bool Ask(uint32_t credit, double exact, double u) {
        play.uiExtraballCredit = credit;
        play.SetdExtraballCreditTrue(exact);
        play.ExtraBallState = NextExtralType::Normal;
        rng.uniforms.push_back(u);
        freeBall.GetFreeBall(1, play);
        return play.ExtraBallState == NextExtralType::FreeBall;
    }
};
}  // namespace

TEST(QuenmoorFreeBall, PriceZeroIsFreeAndEmptyPoolsGiveNothing) {
    FreeBallFixture f;
    f.play.Bet = 1;
    EXPECT_TRUE(f.Ask(0, 0, 0.0));
    f.rng.uniforms.clear();
    EXPECT_FALSE(f.Ask(1100, 1100, 0.0));  // pools at 0, even at the likeliest price
}

TEST(QuenmoorFreeBall, BellAroundElevenBetsAndTheFullPool) {
    FreeBallFixture f;
    f.Feed(100, 1);  // prepare 90, random 60
    EXPECT_DOUBLE_EQ(f.freeBall.PreparePools()[0], 90.0);
    EXPECT_DOUBLE_EQ(f.freeBall.RandomPools()[0], 60.0);
    // 11 bets: p = 0.5, so free exactly when u < 0.5.
    EXPECT_TRUE(f.Ask(1100, 1000, 0.49));
    EXPECT_DOUBLE_EQ(f.freeBall.PreparePools()[0], 90.0 - 900.0);  // the exact cost leaves the pool
    EXPECT_DOUBLE_EQ(f.freeBall.RandomPools()[0], 60.0);           // the random share waits for the next feed
    f.Feed(2000, 1);
    EXPECT_FALSE(f.Ask(1100, 1000, 0.50));
    // 15 bets: p = 0.5 e^-0.8 = 0.2247.
    EXPECT_TRUE(f.Ask(1500, 1500, 0.22));
    f.Feed(5000, 1);
    EXPECT_FALSE(f.Ask(1500, 1500, 0.23));
    // Other tiers keep their own pools: bet 4 is tier 1, still empty.
    f.play.Bet = 4;
    EXPECT_FALSE(f.Ask(4400, 4400, 0.0));
    // A prepare pool above 20 prices gives the ball free whatever the draw.
    FreeBallFixture g;
    g.Feed(100000, 1);  // prepare 90000
    EXPECT_TRUE(g.Ask(4000, 4000, 0.99));
    // A surplus of a free ball does not feed the pool.
    FreeBallFixture h;
    h.play.Bet = 1;
    h.play.ExtraBallState = NextExtralType::FreeBall;
    h.freeBall.AddRemainingCreditIntoPool(100, h.play);
    EXPECT_DOUBLE_EQ(h.freeBall.PreparePools()[0], 0.0);
}
