#include "bingo/common/math/NearestOfRatio.h"
#include "bingo/quenmoor/math/MathBaseObject.h"
#include "bingo/quenmoor/math/MathBaseObjectHasMaintainRate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace MathDLL_QLV003;
using engine::Decimal;

TEST(QuenmoorExtraBallPrice, PlainPriceRoundsThePerBetCreditUpBeforeTheBet) {
    const auto price = MathBaseObject::PlainPrice(Decimal::Parse("7.407"), 2);
    EXPECT_EQ(price.uiExtraballCredit, 1600u);  // 8 credits per bet, not ceil(14.814) = 15
    EXPECT_NEAR(price.dExtraballCreditTrue, 1481.4, 1e-9);
    EXPECT_NEAR(price.dRemainMoney, 118.6, 1e-9);
    EXPECT_EQ(MathBaseObject::PlainPrice(Decimal(), 5).uiExtraballCredit, 0u);
}

TEST(QuenmoorExtraBallPrice, MaintainRatePriceOverTheBallsLeft) {
    struct Case {
        int64_t sum;
        int32_t bonusCards, n, rtp;
        uint32_t bet, credit;
        float diffPB;
    } cases[] = {
        // Gains 200 + 100, no bonus: Y = 30000 / 2790 = 10.7527, three bets: ceil(32.258) = 33 credits.
        {300, 0, 0, 90, 3, 3300, 30.0f / 31.0f},
        // After 11 extra balls the horizons are 19 and 20 balls: 30000 / 1800 = 16.67 -> 17.
        {300, 0, 11, 90, 1, 1700, 19.0f / 20.0f},
        // A possible SuperSquare: its bonus value (1066) is left out: 40000 / 2790 = 14.34 -> 15.
        {1466, 1, 0, 90, 1, 1500, static_cast<float>((400.0 / 1466.0) * (30.0 / 31.0))},
    };
    for (const Case& c : cases) {
        const auto r = MathBaseObjectHasMaintainRate::PriceOf(c.sum, c.bonusCards, 1066, Decimal(), c.n, c.rtp, c.bet);
        EXPECT_TRUE(r.recomputed);
        EXPECT_EQ(r.price.uiExtraballCredit, c.credit) << c.sum;
        EXPECT_NEAR(MathBaseObjectHasMaintainRate::Factor(r.factor).value(), c.diffPB, 1e-6) << c.sum;
        EXPECT_NEAR(r.price.dRemainMoney, c.credit - r.price.dExtraballCreditTrue, 1e-9);
    }
    const auto first = MathBaseObjectHasMaintainRate::PriceOf(300, 0, 1066, Decimal(), 0, 90, 3);
    EXPECT_NEAR(first.price.dExtraballCreditTrue, 3225.806451612903, 1e-9);
    // Nothing possible: the cards' own credits are the price and the factor is kept.
    const auto none = MathBaseObjectHasMaintainRate::PriceOf(0, 0, 1066, Decimal::Parse("1.25"), 3, 90, 2);
    EXPECT_FALSE(none.recomputed);
    EXPECT_EQ(none.price.uiExtraballCredit, 300u);
}

TEST(QuenmoorExtraBallPrice, DecimalAndDoubleDisagreeAndDecimalIsCharged) {
    // 1800 / 2700 is 0.666...67 in decimal (28 places); three bets make 2.000...01, one credit
    // more than the same steps in double arithmetic give.
    const int64_t sum = 18;
    const int32_t n = 1, rtp = 90;
    const uint32_t bet = 3;
    const auto r = MathBaseObjectHasMaintainRate::PriceOf(sum, 0, 1066, Decimal(), n, rtp, bet);
    const double inDouble = std::ceil(sum * 100.0 / (rtp * (31.0 - n)) * bet) * 100;
    EXPECT_EQ(inDouble, 200.0);
    EXPECT_EQ(r.price.uiExtraballCredit, 300u);
    // The plain price sums the cards' credits: 9.031 + 1.162 + 1.807 is 12 exactly in decimal,
    // 12.000000000000002 in double, which would charge 13 credits.
    const Decimal total = Decimal::Parse("9.031") + Decimal::Parse("1.162") + Decimal::Parse("1.807");
    EXPECT_EQ(MathBaseObject::PlainPrice(total, 1).uiExtraballCredit, 1200u);
    EXPECT_EQ(std::ceil(9.031 + 1.162 + 1.807), 13.0);
}

TEST(QuenmoorExtraBallPrice, DeferredPriceChargesAndReadsAsTheDecimalOne) {
    // The live pricing leaves the decimal to be read later and takes the ceiling in integers
    // where that is exact; both must give what the decimal steps give, whole quotients included
    // (sum 18, bet 3 above).
    for (int64_t sum : {1, 18, 27, 300, 1466, 2790, 55800, 1234567})
        for (int32_t bonusCards : {0, 1})
            for (int32_t n : {0, 1, 11, 12})
                for (int32_t rtp : {88, 90, 94})
                    for (uint32_t bet : {1u, 3u, 7u, 100u}) {
                        const auto eager =
                            MathBaseObjectHasMaintainRate::PriceOf(sum, bonusCards, 1066, Decimal(), n, rtp, bet);
                        const auto deferred = MathBaseObjectHasMaintainRate::PriceOf(sum, bonusCards, 1066, Decimal(),
                                                                                     n, rtp, bet, false);
                        ASSERT_EQ(deferred.price.uiExtraballCredit, eager.price.uiExtraballCredit)
                            << sum << " " << n << " " << bet;
                        ASSERT_TRUE(deferred.price.whole.has_value());
                        EXPECT_EQ(deferred.price.whole->Value().ToDouble() * 100, eager.price.dExtraballCreditTrue);
                    }
}

// The factor, the exact price's double and the B-or-A draw skip the decimal work where the
// integers decide; each must give what the decimal gives, bit for bit.
TEST(QuenmoorExtraBallPrice, ShortcutsGiveTheDecimalResults) {
    std::mt19937_64 random(7);
    auto pick = [&](int64_t low, int64_t high) { return std::uniform_int_distribution<int64_t>(low, high)(random); };
    for (int i = 0; i < 20000; ++i) {
        MathBaseObjectHasMaintainRate::FactorInputs f;
        f.sum = i % 50 == 0 ? -pick(1, 3000) : pick(1, i % 3 == 0 ? 60000 : 3000);
        f.counted = f.sum - 1066 * pick(0, 2);
        f.n = static_cast<int32_t>(pick(0, 12));
        f.rtp = static_cast<int32_t>(pick(80, 99));
        const Decimal R(f.rtp);
        const Decimal x = Decimal(f.sum * 100) / (R * Decimal(30 - f.n));
        const Decimal y = Decimal(f.counted * 100) / (R * Decimal(31 - f.n));
        const float expected = (y / x).ToFloat();
        EXPECT_EQ(MathBaseObjectHasMaintainRate::Factor(f).value(), expected) << f.sum << " " << f.counted;
        // The same at and beside a tie between two floats: counted / (2 sum) = 1 + 2^-24 (+ a hair).
        f = {int64_t{1} << 23, (int64_t{1} << 24) + 1 + i % 3, 29, f.rtp};
        const Decimal tieX = Decimal(f.sum * 100) / (Decimal(f.rtp) * Decimal(1));
        const Decimal tieY = Decimal(f.counted * 100) / (Decimal(f.rtp) * Decimal(2));
        EXPECT_EQ(MathBaseObjectHasMaintainRate::Factor(f).value(), (tieY / tieX).ToFloat()) << f.counted;

        const int64_t numerator = pick(1, i % 4 == 0 ? int64_t{1} << 40 : 500000) * 100;
        const auto denominator = static_cast<int32_t>(pick(1, 3100));
        const auto bet = static_cast<uint32_t>(pick(1, i % 5 == 0 ? 4000000 : 20));
        const auto price = Data::ExactPrice::Quotient(numerator, denominator, bet);
        EXPECT_EQ(price.ToDouble(), price.Value().ToDouble()) << numerator << " / " << denominator << " x " << bet;
    }
    for (int32_t b = 0; b <= 60; ++b)
        for (int32_t a = 0; a + b <= 60; ++a) {
            if (a + b == 0) continue;
            const Decimal w = MaintainRateExtraBallCredit::WOf(b, a);
            for (int k = 0; k < 100; ++k)
                ASSERT_EQ(MaintainRateExtraBallCredit::DrawBelowW(k * 0.01, b, a), Decimal::FromDouble(k * 0.01) < w)
                    << k << " " << b << " " << a;
            for (double u : {0.125, 0.3333333, 0.999999})
                EXPECT_EQ(MaintainRateExtraBallCredit::DrawBelowW(u, b, a), Decimal::FromDouble(u) < w);
        }
}

TEST(QuenmoorExtraBallPrice, RatioRoundingLeavesTiesToTheDecimal) {
    using BingoMath::NearestDoubleOfRatio;
    using BingoMath::NearestFloatOfRatio;
    EXPECT_EQ(NearestFloatOfRatio(1, 3).value(), 1.0f / 3.0f);
    EXPECT_EQ(NearestDoubleOfRatio(-2, 3).value(), -2.0 / 3.0);
    EXPECT_EQ(NearestDoubleOfRatio(0, 7).value(), 0.0);
    EXPECT_EQ(NearestFloatOfRatio(int64_t{1} << 40, 1).value(), 0x1p40f);
    // 1 + 2^-24 lies halfway between two floats, and a decimal of it a hair off either side.
    EXPECT_FALSE(NearestFloatOfRatio((1 << 24) + 1, 1 << 24).has_value());
    const BingoMath::Int128 two63 = BingoMath::Int128{1} << 63;
    EXPECT_FALSE(NearestFloatOfRatio(two63 + (BingoMath::Int128{1} << 39) + 1, two63).has_value());
    EXPECT_EQ(NearestFloatOfRatio((int64_t{1} << 50) + (int64_t{3} << 25), int64_t{1} << 50).value(), 1.0f + 0x1p-23f);
    EXPECT_FALSE(NearestDoubleOfRatio(1, 0).has_value());
}
