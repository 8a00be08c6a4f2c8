// The extra-ball price: the rate price of a round with something possible, and the manager's
// maintain-rate credit, in decimals.

#include "bingo/common/tests/ScriptedRng.h"
#include "bingo/fennick/math/MaintainRateExtraBallCredit.h"
#include "bingo/fennick/math/MathBaseObject.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using engine::Decimal;
using MathDLL_QLV007::MaintainRateExtraBallCredit;

namespace {

// A manager whose pool is balls 1 to 30, with the given gains at their numbers.
struct PricedPool {
    bingotest::ScriptedRng rng;
    MaintainRateExtraBallCredit manager{rng};
    std::array<int32_t, 90> gains{};
    PricedPool() {
        std::vector<int32_t> pool;
        for (int32_t b = 1; b <= 30; ++b) pool.push_back(b);
        manager.AddExtraBallToList(pool);
    }
};

}  // namespace

TEST(FennickPrice, TheRatePriceIsRoundedUpToWholeCredits) {
    const Decimal p = MathDLL_QLV007::MathBaseObject::RatePrice(Decimal(11800), 90, 0);
    EXPECT_EQ(p.ToString(), "4.229390681003584229390681004");
    EXPECT_EQ(Decimal::Ceiling(p), Decimal(5));
    // Exactly whole: no remainder to round.
    EXPECT_EQ(MathDLL_QLV007::MathBaseObject::RatePrice(Decimal(10800), 90, 1), Decimal(4));
}

TEST(FennickPrice, TheMaintainRateCreditWeighsTheThreeVectors) {
    PricedPool p;
    p.manager.SetCutRate(2);
    p.gains[0] = 100;   // the top ball
    p.gains[1] = 60;    // C: at least half the top gain
    p.gains[2] = 10;    // B
    p.gains[40] = 500;  // not in the pool: no vector
    p.manager.CalculateExtraBall(1, p.gains, 0, 115);
    EXPECT_EQ(p.manager.C(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(p.manager.B(), (std::vector<int32_t>{3}));
    EXPECT_EQ(p.manager.A().size(), 27u);
    EXPECT_EQ(p.manager.W().ToString(), "0.0357142857142857142857142857");
    EXPECT_EQ(p.manager.dGetExtraBallCredit().ToString(), "3.716931216931216931216931217");
    EXPECT_FALSE(p.manager.BothNull());
}

TEST(FennickPrice, TheCreditFromTheTotalAloneAndItsEdges) {
    struct Case {
        const char* what;
        std::vector<std::pair<int32_t, int32_t>> gains;  // ball, gain
        int32_t cut, top, n, total;
        const char* credit;
        bool bothNull;
    };
    std::vector<std::pair<int32_t, int32_t>> allC;
    for (int32_t b = 1; b <= 30; ++b) allC.push_back({b, 100});
    const std::vector<Case> cases{
        {"only C balls", allC, 2, 1, 0, 115, "4.259259259259259259259259259", true},
        {"nothing possible", {{1, 0}}, 2, 1, 0, 0, "0", true},
    };
    for (const Case& c : cases) {
        PricedPool p;
        p.manager.SetCutRate(c.cut);
        for (auto [ball, gain] : c.gains) p.gains[static_cast<size_t>(ball - 1)] = gain;
        p.manager.CalculateExtraBall(c.top, p.gains, c.n, c.total);
        EXPECT_EQ(p.manager.dGetExtraBallCredit().ToString(), c.credit) << c.what;
        EXPECT_EQ(p.manager.BothNull(), c.bothNull) << c.what;
    }
}

TEST(FennickPrice, BallsJoinTheirVectorByTheCut) {
    PricedPool p;
    p.manager.SetCutRate(3);
    p.gains[0] = 90;  // top
    p.gains[1] = 30;  // exactly top / cut: C
    p.gains[2] = 29;  // B
    p.gains[3] = 90;  // the top gain on another ball: no vector
    p.manager.CalculateExtraBall(1, p.gains, 0, 300);
    EXPECT_EQ(p.manager.C(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(p.manager.B(), (std::vector<int32_t>{3}));
    EXPECT_EQ(p.manager.A().size(), 26u);
    // No top ball: nothing changes, not even the credit.
    const Decimal before = p.manager.dGetExtraBallCredit();
    p.gains.fill(0);
    p.manager.CalculateExtraBall(0, p.gains, 1, 0);
    EXPECT_EQ(p.manager.dGetExtraBallCredit(), before);
    EXPECT_EQ(p.manager.C().size(), 2u);
}

TEST(FennickPrice, ThePoolOfARecordedGameIsItsSelectedBallsNotDealt) {
    bingotest::ScriptedRng rng;
    MaintainRateExtraBallCredit manager(rng);
    BingoMath::udcGameInfo info(15);
    for (uint32_t k = 0; k < 60; ++k) info.ary_uiSelectedBalls[k] = 60 - k;
    info.SetDealingBalls({60, 3, 59, 7});
    manager.RecoverExtraBall(info);
    ASSERT_EQ(manager.Pool().size(), 56u);
    EXPECT_EQ(manager.Pool().front(), 58);
    EXPECT_EQ(manager.Pool().back(), 1);
    manager.RemoveBallNumber(91);
    EXPECT_EQ(manager.Pool().size(), 56u);
}
