#include "BirroletMathTestSupport.h"

#include "bingo/birrolet/math/FreeBallAlgorithm.h"
#include "bingo/birrolet/math/MathBaseObject.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace birrolettest;
using MathDLL_QLV004::MathBaseObject;
using MathDLL_QLV004::NextExtralType;

TEST(BirroletExtraBallPrice, TheGamePriceLeavesOutTheBonusAndDividesByOneBallMore) {
    struct Case {
        const char* what;
        int64_t netPossible;
        int32_t bonusCards, rtp, n;
        uint32_t bet;
        uint32_t price;  // hundredths
        float ratio;     // 0: none set
    };
    const Case cases[] = {
        // One bottom line possible: 2 units over 31 balls at 90 %, rounded up to one credit.
        {"one line", 2, 0, 90, 0, 1, 100, 2700.0f / 2790.0f},
        {"nothing possible", 0, 0, 90, 0, 1, 0, 0},
        // The only possible pay is the bonus game's value: free, and no possible ball is favoured.
        {"only the bonus", 1178, 1, 90, 0, 1, 0, 0},
        // 3000 units over 28 balls at 94 %: 113.98... a bet, 569.9... for five, charged 570.
        {"three extra balls in, bet 5", 3000, 0, 94, 3, 5, 57000, 27.0f / 28.0f},
    };
    for (const Case& c : cases) {
        const MathBaseObject::Price p = MathBaseObject::GamePrice(c.netPossible, c.bonusCards, c.rtp, c.n, c.bet);
        EXPECT_EQ(p.uiExtraballCredit, c.price) << c.what;
        EXPECT_FLOAT_EQ(p.diffPB, c.ratio) << c.what;
    }
}

TEST(BirroletExtraBallPrice, TheChargedPriceInWholeNumbersIsTheDecimalOnesCeiling) {
    int32_t compared = 0;
    for (int64_t net = 0; net <= 6000; net += 7)
        for (int32_t bonus = 0; bonus <= 2; ++bonus)
            for (int32_t rtp : {88, 90, 92, 94})
                for (int32_t n = 0; n <= 11; ++n)
                    for (uint32_t bet = 1; bet <= 5; ++bet) {
                        if (bonus > 0 && net < 1178 * bonus) continue;
                        ASSERT_EQ(MathBaseObject::ChargedPrice(net, bonus, rtp, n, bet),
                                  MathBaseObject::GamePrice(net, bonus, rtp, n, bet).uiExtraballCredit)
                            << net << " " << bonus << " " << rtp << " " << n << " " << bet;
                        ++compared;
                    }
    EXPECT_GT(compared, 400000);
}

// Decimal keeps the per-bet price 1.6666666666666666666666666667 to 28 places, and three bets of
// it are just above 5: charged as 6 credits. The double quotient makes it 5 exactly.
TEST(BirroletExtraBallPrice, AWholePriceIsChargedAsDecimalRoundsItNotAsDoubleDoes) {
    const MathBaseObject::Price p = MathBaseObject::GamePrice(42, 0, 90, 3, 3);
    EXPECT_EQ(p.q.ToString(), "1.6666666666666666666666666667");
    EXPECT_EQ(p.uiExtraballCredit, 600u);
    EXPECT_EQ(MathBaseObject::ChargedPrice(42, 0, 90, 3, 3), 600u);
    const double inDouble = 42.0 * 100 / (90.0 * 28) * 3;
    EXPECT_EQ(std::ceil(inDouble) * 100, 500.0);
}

// The exact price is worked in Decimal and turned into a double only at the end: the double
// quotient disagrees in its last digit, and with it what the rounding up feeds the free balls.
TEST(BirroletExtraBallPrice, TheExactPriceIsTheDecimalQuotientNotTheDoubleOne) {
    const MathBaseObject::Price p = MathBaseObject::GamePrice(2, 0, 90, 0, 1);
    const double inDouble = 2.0 * 100 / (90.0 * 31) * 1 * 100;
    EXPECT_EQ(p.q.ToString(), "0.0716845878136200716845878136");
    EXPECT_EQ(p.dExtraballCreditTrue, 7.168458781362007);
    EXPECT_NE(p.dExtraballCreditTrue, inDouble);
    EXPECT_EQ(p.dRemainMoney, 100 - 7.168458781362007);
}

TEST(BirroletExtraBallPrice, ACardPricesItsNetPossiblePayOverTheBallsLeftRoundedUp) {
    TestCard t;
    t.Score("000000000000111");                 // no pattern one ball away
    EXPECT_EQ(t.card.iExtraBallCredit(), 100);  // always one unit above the price, also at 0
    t.Score("001001001001000");                 // the bottom line short of its last cell
    EXPECT_EQ(t.card.TotalPossibleNet(), 2);
    EXPECT_EQ(t.card.dExtraBallCredit().ToString(), "0.074");
    EXPECT_EQ(t.card.iExtraBallCredit(), 100);
    // A bonus pattern still possible is valued at the bonus game's average pay.
    t.Score("101111111111111");
    EXPECT_EQ(t.card.TotalPossibleNet(), 1500 - 125 + 1178);
}

TEST(BirroletFreeBall, PaidBallsFeedTheirBetLevelsPoolAndAFreeBallDrawsOnIt) {
    ScriptedRng rng;
    MathDLL_QLV004::DynamicDistributionWeighting rtp(90);
    MathDLL_QLV004::FreeBallAlgorithm free(rng, rtp);
    MathDLL_QLV004::Data::SpinResultData play;
    play.Bet = 1;
    const MathBaseObject::Price p = MathBaseObject::GamePrice(2, 0, 90, 0, 1);
    play.uiExtraballCredit = p.uiExtraballCredit;
    play.SetdExtraballCreditTrue(p.dExtraballCreditTrue);

    // The ball bought at 100 hundredths paid 92.83 above its price: 90 % of that is set aside.
    free.AddRemainingCreditIntoPool(p.dRemainMoney, play);
    EXPECT_NEAR(free.PreparePools()[0], 83.548387, 1e-6);
    EXPECT_NEAR(free.RandomPools()[0], 55.698925, 1e-6);
    EXPECT_EQ(free.PreparePools()[1], 0.0);

    // The next ball at 100 is free for u below 0.557.
    rng.uniforms = {0.56, 0.55};
    free.GetFreeBall(2, play);
    EXPECT_EQ(play.ExtraBallState, NextExtralType::Normal);
    free.GetFreeBall(2, play);
    EXPECT_EQ(play.ExtraBallState, NextExtralType::FreeBall);
    EXPECT_NEAR(free.PreparePools()[0], 83.548387 - 7.168458781362007 * 90 / 100, 1e-6);

    // A free ball feeds nothing; the random pool is only worked out again.
    const double before = free.PreparePools()[0];
    free.AddRemainingCreditIntoPool(50.0, play);
    EXPECT_EQ(free.PreparePools()[0], before);
    EXPECT_DOUBLE_EQ(free.RandomPools()[0], before * 2 / 3);

    // A ball priced at nothing is free without a draw.
    play.ExtraBallState = NextExtralType::Normal;
    play.uiExtraballCredit = 0;
    free.GetFreeBall(3, play);
    EXPECT_EQ(play.ExtraBallState, NextExtralType::FreeBall);
}
