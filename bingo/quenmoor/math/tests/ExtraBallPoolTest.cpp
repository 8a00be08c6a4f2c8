#include "bingo/quenmoor/math/MaintainRateExtraBallCredit.h"
#include "bingo/quenmoor/math/tests/MathTestSupport.h"

#include <gtest/gtest.h>

using namespace MathDLL_QLV003;
using engine::Decimal;

TEST(QuenmoorExtraBallPool, SortsThePoolAroundTheBestBallAndPricesIt) {
    quenmoortest::ScriptedRng rng;
    DynamicDistributionWeighting rtp(90);
    MaintainRateExtraBallCredit pool(rng, rtp);
    pool.AddExtraBallToList({5, 6, 7, 8, 9});
    std::array<int32_t, 60> all{};
    all[4] = 100;             // ball 5, the best
    all[5] = 50;              // exactly half of it: C
    all[6] = 49;              // just below: B
    all[7] = 100;             // as much as the best, but not it: nowhere
    rng.ranges.push_back(0);  // cut rate 2
    pool.RandomCutRateForVectorC();
    pool.CalculateExtraBall(5, all, 0, 299);
    EXPECT_EQ(pool.C(), (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(pool.B(), (std::vector<int32_t>{7}));
    EXPECT_EQ(pool.A(), (std::vector<int32_t>{9}));
    EXPECT_EQ(pool.W(), Decimal(1) / Decimal(2));
    // (avg C / 30 / 2 + (1 - 1/30) * W * avg B + top / 30 / 2) / 0.9
    const Decimal R(30), two(2), F = Decimal(90) / Decimal(100);
    const Decimal expected = (Decimal::FromDouble(75.0) / R / two +
                              (Decimal(1) - Decimal(1) / R) * pool.W() * Decimal(49) + Decimal(100) / R / two) /
                             F;
    EXPECT_EQ(pool.ExtraBallCredit(), expected);

    // A best ball of 0 changes nothing, even after the pool lost a ball.
    pool.RemoveBallNumber(9);
    pool.CalculateExtraBall(0, all, 1, 0);
    EXPECT_EQ(pool.A(), (std::vector<int32_t>{9}));
    EXPECT_EQ(pool.ExtraBallCredit(), expected);

    // Only the best ball has a value: W 0, and the price is its value over the balls left.
    std::array<int32_t, 60> one{};
    one[5] = 60;
    pool.CalculateExtraBall(6, one, 11, 60);
    EXPECT_EQ(pool.C(), (std::vector<int32_t>{6}));
    EXPECT_EQ(pool.A(), (std::vector<int32_t>{5, 7, 8}));
    EXPECT_TRUE(pool.W().IsZero());
    EXPECT_EQ(pool.ExtraBallCredit(), (Decimal(60) / Decimal(19) / two + Decimal(60) / Decimal(19) / two) / F);
    pool.RemoveBallNumber(42);  // not in the pool: logged, nothing changes
    EXPECT_EQ(pool.ary_iGetVecExtraBallArray(), (std::vector<int32_t>{5, 6, 7, 8}));
}
