#include "bingo/common/math/FreeBallChance.h"
#include "bingo/halvane/math/BzRng.h"
#include "bingo/halvane/math/MaintainRateExtraBallCreditCalculator.h"
#include "bingo/halvane/math/MathBaseObject.h"
#include "bingo/halvane/math/tests/HalvaneMathTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>

using namespace MathDLL_QLV005;
using Core::MaintainRateExtraBallCreditCalculator;
using engine::Decimal;

namespace {
struct Pricing {
    halvanetest::ScriptedRng script;
    MaintainRateExtraBallCreditCalculator calculator{script, 90};
    std::array<int32_t, 60> possible{};

    // Pool balls 1.. with the given values.
    explicit Pricing(std::vector<int32_t> values) {
        std::vector<int32_t> pool;
        for (size_t i = 0; i < values.size(); ++i) {
            pool.push_back(static_cast<int32_t>(i) + 1);
            possible[i] = values[i];
        }
        calculator.SetExtraBalls(pool);
    }
};
}  // namespace

TEST(HalvanePrice, GroupsTheUndrawnBallsAndPricesTheirExpectedWin) {
    const struct {
        std::vector<int32_t> values;
        int32_t top, total;
        const char* price;
        std::vector<int32_t> a, b, c;
    } cases[] = {
        // H = 100 / 2: W = 1/2, meanC 75, meanB 20: (1.25 + 1.6666 + 9.6666) / 0.9.
        {{0, 20, 50, 100}, 4, 170, "13.981", {1}, {2}, {3, 4}},
        // A top below the ratio gives H = 0: every ball is in C and the price is the total's share.
        {{1, 0, 0}, 1, 1200, "44.444", {}, {}, {1, 2, 3}},
        // No B: W = 0 and only the lucky share is priced.
        {{0, 100}, 2, 100, "3.704", {1}, {}, {2}},
    };
    for (const auto& c : cases) {
        Pricing p(c.values);
        p.calculator.SetGroupRatio(2);
        EXPECT_EQ(p.calculator.GetCreditAndDetermineGroup(c.top, p.possible, 0, c.total), Decimal::Parse(c.price));
        EXPECT_EQ(p.calculator.GroupA(), c.a);
        EXPECT_EQ(p.calculator.GroupB(), c.b);
        EXPECT_EQ(p.calculator.GroupC(), c.c);
    }
    Pricing drawn({0, 20, 50, 100});
    EXPECT_TRUE(drawn.calculator.RemoveExtraBallByNumber(3, std::vector<int32_t>{1, 2, 4}));
    EXPECT_FALSE(drawn.calculator.RemoveExtraBallByNumber(3, std::vector<int32_t>{1, 2, 4}));
    drawn.calculator.GetCreditAndDetermineGroup(4, drawn.possible, 0, 170);
    EXPECT_EQ(drawn.calculator.GroupC(), std::vector<int32_t>{4});
    EXPECT_EQ(drawn.calculator.GetCreditAndDetermineGroup(0, drawn.possible, 0, 170), Decimal());
    // A number the pool holds twice stays in it until both are taken.
    Pricing twice({0, 0, 50, 100});
    twice.calculator.SetExtraBalls(std::vector<int32_t>{3, 4, 3});
    EXPECT_TRUE(twice.calculator.RemoveExtraBallByNumber(3, std::vector<int32_t>{4, 3}));
    twice.calculator.GetCreditAndDetermineGroup(4, twice.possible, 0, 150);
    EXPECT_EQ(twice.calculator.GroupC(), (std::vector<int32_t>{3, 4}));
    EXPECT_TRUE(twice.calculator.RemoveExtraBallByNumber(3, std::vector<int32_t>{4}));
    twice.calculator.GetCreditAndDetermineGroup(4, twice.possible, 0, 150);
    EXPECT_EQ(twice.calculator.GroupC(), std::vector<int32_t>{4});
}

TEST(HalvanePrice, TheFastPriceIsTheDecimalPriceToTheThousandth) {
    Rng::SeededRng rng(7);
    for (int32_t round = 0; round < 3000; ++round) {
        Pricing p({});
        std::vector<int32_t> pool;
        int32_t total = 0;
        for (int32_t b = 1; b <= 60; ++b) {
            if (rng.GenRanNumRange(2) == 0) pool.push_back(b);
            const auto v = static_cast<int32_t>(rng.GenRanNumRange(4) == 0 ? rng.GenRanNumRange(2200) : 0);
            p.possible[static_cast<size_t>(b - 1)] = v;
            total += v;
        }
        if (pool.empty()) continue;
        p.calculator.SetExtraBalls(pool);
        p.calculator.SetGroupRatio(2 + static_cast<int32_t>(rng.GenRanNumRange(3)));
        const int32_t top = pool[rng.GenRanNumRange(static_cast<int32_t>(pool.size()))];
        p.possible[static_cast<size_t>(top - 1)] += 1 + static_cast<int32_t>(rng.GenRanNumRange(3000));
        const auto n = static_cast<int32_t>(rng.GenRanNumRange(10));
        const Decimal exact = p.calculator.GetCreditAndDetermineGroup(top, p.possible, n, total);
        const auto groups = std::array{p.calculator.GroupA(), p.calculator.GroupB(), p.calculator.GroupC()};
        EXPECT_EQ(p.calculator.GetCreditThousandthsAndDetermineGroup(top, p.possible, n, total),
                  (exact * Decimal(1000)).ToInt64())
            << round;
        // Told which balls may be worth something (some worth 0 among them), it groups the same.
        uint64_t mayGain = 0;
        for (size_t b = 0; b < 60; ++b)
            if (p.possible[b] != 0 || rng.GenRanNumRange(8) == 0) mayGain |= uint64_t{1} << b;
        EXPECT_EQ(p.calculator.GetCreditThousandthsAndDetermineGroup(top, p.possible, n, total, mayGain),
                  (exact * Decimal(1000)).ToInt64())
            << round;
        EXPECT_EQ((std::array{p.calculator.GroupA(), p.calculator.GroupB(), p.calculator.GroupC()}), groups) << round;
    }
}

namespace {
// A pool of `left` balls for a draw: ball 1 the best (1000), then the rest of C (600 each), B (100
// each) and A (0 each), priced at ratio 2 as the extra ball after 30 - left bought.
struct DrawPool {
    int32_t left, c, b;
    std::array<int32_t, 60> possible{};
    std::vector<int32_t> pool;
    DrawPool(int32_t leftBalls, int32_t inC, int32_t inB) : left(leftBalls), c(inC), b(inB) {
        for (int32_t ball = 1; ball <= left; ++ball) {
            pool.push_back(ball);
            possible[static_cast<size_t>(ball - 1)] = ball == 1 ? 1000 : ball <= c ? 600 : ball <= c + b ? 100 : 0;
        }
    }
    void Price(MaintainRateExtraBallCreditCalculator& calculator) const {
        calculator.SetExtraBalls(pool);
        calculator.SetGroupRatio(2);
        int32_t total = 0;
        for (int32_t v : possible) total += v;
        calculator.GetCreditAndDetermineGroup(1, possible, 30 - left, total);
    }
    char GroupOf(int32_t ball) const { return ball <= c ? 'C' : ball <= c + b ? 'B' : 'A'; }
};
}  // namespace

// The draw is lucky when a fraction in whole hundredths is below one over the balls left, and
// then the best ball on a coin of 0..49; else a ball of B when a second such fraction is below W.
TEST(HalvanePrice, TheDrawComparesWholeHundredthsWithOneOverTheBallsLeftAndW) {
    const struct {
        int32_t left, c, b;
        double u, u2;  // u2 unused when u is lucky
        char group;    // 'W': the wild ball, 'C', 'B' or 'A'
    } cases[] = {
        // 30 balls: 1 / 30 lies between 0.03 and 0.04.
        {30, 2, 1, 0.03, 0, 'W'},
        {30, 2, 1, 0.04, 0.03, 'B'},  // W = 1 / 28
        {30, 2, 1, 0.04, 0.04, 'A'},
        // 25 balls: 0.04 is 1 / 25 itself, not below it.
        {25, 1, 12, 0.03, 0, 'W'},
        {25, 1, 12, 0.04, 0.49, 'B'},  // W = 1 / 2
        {25, 1, 12, 0.04, 0.50, 'A'},
        // 21 balls: 0.04 is below 1 / 21; W = 2 / 3 lies between 0.66 and 0.67.
        {21, 3, 12, 0.04, 0, 'W'},
        {21, 3, 12, 0.05, 0.66, 'B'},
        {21, 3, 12, 0.05, 0.67, 'A'},
        // No ball of A: W = 1; none of B: W = 0.
        {30, 1, 29, 0.99, 0.99, 'B'},
        {30, 1, 0, 0.50, 0.00, 'A'},
    };
    for (const auto& c : cases) {
        const DrawPool pool(c.left, c.c, c.b);
        halvanetest::ScriptedRng script;
        MaintainRateExtraBallCreditCalculator calculator(script, 90);
        pool.Price(calculator);
        script.uniforms = {c.u, c.u2};
        // The coin (the best ball), or the index into the group drawn from.
        script.ranges = {0};
        const int32_t ball = calculator.PickExtraBallNumber(pool.pool);
        const char group = calculator.IsWildBall() ? 'W' : pool.GroupOf(ball);
        EXPECT_EQ(group, c.group) << c.left << " balls, u " << c.u << ", u2 " << c.u2;
        // A lucky draw takes one fraction, the others two.
        EXPECT_EQ(script.uniforms.size(), c.group == 'W' || c.group == 'C' ? 1u : 0u) << c.left << " " << c.u;
    }
}

// Over a seeded stream each outcome comes as often as those hundredths give: on the first extra
// ball (30 left) with W = 1 / 28 the wild ball comes 2.00 % of the time and a ball of B 3.84 %
// (drawn exactly, 1.67 % and 3.45 %).
TEST(HalvanePrice, TheDrawsOutcomesComeAsOftenAsTheirHundredthsGive) {
    const struct {
        int32_t left, c, b;
        double lucky, wild, inB;  // percent of the draws
    } cases[] = {
        {30, 2, 1, 4.00, 2.00, 3.84},    // 1 / 30 -> 0.04, W = 1 / 28 -> 0.04
        {27, 3, 8, 4.00, 2.00, 32.64},   // 1 / 27 -> 0.04, W = 1 / 3 -> 0.34
        {25, 1, 12, 4.00, 2.00, 48.00},  // 1 / 25 and W = 1 / 2 are whole hundredths
        {21, 1, 1, 5.00, 2.50, 4.75},    // 1 / 21 -> 0.05, W = 1 / 20
        {21, 1, 20, 5.00, 2.50, 95.00},  // W = 1
    };
    const int32_t draws = 400000;
    for (const auto& c : cases) {
        const DrawPool pool(c.left, c.c, c.b);
        Rng::SeededRng rng(17 + static_cast<uint64_t>(c.left));
        MaintainRateExtraBallCreditCalculator calculator(rng, 90);
        pool.Price(calculator);
        int32_t lucky = 0, wild = 0, inB = 0;
        for (int32_t i = 0; i < draws; ++i) {
            const char group = pool.GroupOf(calculator.PickExtraBallNumber(pool.pool));
            lucky += group == 'C';
            wild += calculator.IsWildBall();
            inB += group == 'B';
        }
        // About three standard errors of each share; the exact fractions lie outside them.
        EXPECT_NEAR(100.0 * lucky / draws, c.lucky, 0.1) << c.left << " balls";
        EXPECT_NEAR(100.0 * wild / draws, c.wild, 0.08) << c.left << " balls";
        EXPECT_NEAR(100.0 * inB / draws, c.inB, 0.25) << c.left << " balls";
    }
}

// A pricing told which balls' values moved since the last one (of the same values) moves only
// those balls and the ones that left the pool between its groups, while the threshold stands: it
// prices and groups as a pricing from scratch, and so does the pick after it.
TEST(HalvanePrice, APricingOfMovedBallsGroupsAsAPricingFromScratch) {
    struct Case {
        uint64_t seed;
        int32_t ratio;
        bool ballsLeave;
    };
    for (const Case c : {Case{2, 2, false}, Case{4, 3, true}, Case{6, 4, true}, Case{9, 2, true}}) {
        Rng::SeededRng values(c.seed), quickDraws(c.seed), freshDraws(c.seed);
        MaintainRateExtraBallCreditCalculator quick(quickDraws, 90);
        std::array<int32_t, 60> possible{};
        std::vector<int32_t> pool;
        uint64_t mayGain = 0;
        int32_t regrouped = 0;
        for (int32_t step = 0; step < 3000; ++step) {
            uint64_t moved = ~uint64_t{0};
            if (step % 12 == 0) {
                // A new pool: priced from scratch.
                pool.clear();
                for (int32_t b = 1; b <= 60; ++b)
                    if (values.GenRanNumRange(2) == 0) pool.push_back(b);
                quick.SetExtraBalls(pool);
                quick.SetGroupRatio(c.ratio);
            } else {
                // A few values move, in and out of the balls that may gain, and a ball may leave.
                moved = 0;
                for (int32_t m = static_cast<int32_t>(values.GenRanNumRange(6)); m > 0; --m) {
                    const auto b = static_cast<size_t>(values.GenRanNumRange(60));
                    possible[b] = values.GenRanNumRange(3) == 0 ? 0 : static_cast<int32_t>(values.GenRanNumRange(400));
                    mayGain =
                        values.GenRanNumRange(4) == 0 ? mayGain & ~(uint64_t{1} << b) : mayGain | uint64_t{1} << b;
                    moved |= uint64_t{1} << b;
                }
                if (c.ballsLeave && pool.size() > 2 && values.GenRanNumRange(2) == 0) {
                    const auto at = static_cast<size_t>(values.GenRanNumRange(static_cast<int32_t>(pool.size())));
                    const int32_t ball = pool[at];
                    pool.erase(pool.begin() + static_cast<ptrdiff_t>(at));
                    ASSERT_TRUE(quick.RemoveExtraBallByNumber(ball, pool));
                }
            }
            // The best ball keeps its value most steps, so the threshold mostly stands.
            const int32_t top = pool.empty() ? 0 : pool.front();
            if (top > 0 && step % 5 == 0) {
                possible[static_cast<size_t>(top - 1)] = 300 + static_cast<int32_t>(values.GenRanNumRange(200));
                mayGain |= uint64_t{1} << (top - 1);
                moved |= uint64_t{1} << (top - 1);
            }
            const int32_t total = static_cast<int32_t>(values.GenRanNumRange(3000));
            MaintainRateExtraBallCreditCalculator fresh(freshDraws, 90);
            fresh.SetExtraBalls(pool);
            fresh.SetGroupRatio(c.ratio);
            const int32_t n = step % 10;
            ASSERT_EQ(quick.GetCreditThousandthsAndDetermineGroup(top, possible, n, total, mayGain, moved),
                      fresh.GetCreditThousandthsAndDetermineGroup(top, possible, n, total, mayGain))
                << "seed " << c.seed << " step " << step;
            ASSERT_EQ((std::array{quick.GroupA(), quick.GroupB(), quick.GroupC()}),
                      (std::array{fresh.GroupA(), fresh.GroupB(), fresh.GroupC()}))
                << "seed " << c.seed << " step " << step;
            ASSERT_EQ(quick.ValueW(), fresh.ValueW()) << "seed " << c.seed << " step " << step;
            if (!pool.empty()) {
                ASSERT_EQ(quick.PickExtraBallNumber(pool), fresh.PickExtraBallNumber(pool))
                    << "seed " << c.seed << " step " << step;
            }
            regrouped += moved != ~uint64_t{0};
        }
        EXPECT_GT(regrouped, 2000);
    }
}

// A pick right after its pricing takes the groups' sizes from the pricing; one after a ball left
// the pool (a wild ball taken) counts them in the pool again. Both draw as counting them afresh
// does: a calculator handed its pool again after the pricing counts afresh, from the same draws.
TEST(HalvanePrice, PicksAfterThePricingDrawAsCountingTheGroupsAfresh) {
    struct Case {
        uint64_t seed;
        bool ballLeft;
    };
    for (const Case c : {Case{3, false}, Case{5, true}, Case{8, false}, Case{13, true}}) {
        Rng::SeededRng values(c.seed);
        for (int32_t round = 0; round < 400; ++round) {
            std::vector<int32_t> pool;
            std::array<int32_t, 60> possible{};
            int32_t total = 0;
            for (int32_t b = 1; b <= 60; ++b) {
                if (values.GenRanNumRange(2) == 0) pool.push_back(b);
                const auto v = static_cast<int32_t>(values.GenRanNumRange(3) == 0 ? values.GenRanNumRange(900) : 0);
                possible[static_cast<size_t>(b - 1)] = v;
                total += v;
            }
            if (pool.size() < 2) continue;
            const int32_t top = pool[values.GenRanNumRange(static_cast<int32_t>(pool.size()))];
            possible[static_cast<size_t>(top - 1)] += 1 + static_cast<int32_t>(values.GenRanNumRange(2000));
            const uint64_t drawSeed = c.seed * 1000 + static_cast<uint64_t>(round);
            Rng::SeededRng quickDraws(drawSeed), freshDraws(drawSeed);
            MaintainRateExtraBallCreditCalculator quick(quickDraws, 90), fresh(freshDraws, 90);
            for (MaintainRateExtraBallCreditCalculator* calculator : {&quick, &fresh}) {
                calculator->SetExtraBalls(pool);
                calculator->SetGroupRatio(2 + static_cast<int32_t>(round % 3));
                calculator->GetCreditThousandthsAndDetermineGroup(top, possible, round % 9, total);
            }
            std::vector<int32_t> left = pool;
            if (c.ballLeft) {
                const auto at = static_cast<size_t>(values.GenRanNumRange(static_cast<int32_t>(left.size())));
                const int32_t ball = left[at];
                left.erase(left.begin() + static_cast<ptrdiff_t>(at));
                ASSERT_TRUE(quick.RemoveExtraBallByNumber(ball, left));
            }
            fresh.SetExtraBalls(left);
            ASSERT_EQ(quick.PoolNumbers(), fresh.PoolNumbers());
            for (int32_t pick = 0; pick < 3; ++pick)
                ASSERT_EQ(quick.PickExtraBallNumber(left), fresh.PickExtraBallNumber(left))
                    << "seed " << c.seed << " round " << round << " pick " << pick;
        }
    }
}

TEST(HalvanePrice, TheGroupRatioIsDrawnBelowItsUpperBoundAndSetWithinIt) {
    Rng::SeededRng rng(3);
    MaintainRateExtraBallCreditCalculator calculator(rng, 90);
    std::set<int32_t> seen;
    for (int32_t i = 0; i < 200; ++i) seen.insert(calculator.RandomGroupRatio());
    EXPECT_EQ(seen, (std::set<int32_t>{2, 3}));
    calculator.SetGroupRatio(4);
    EXPECT_EQ(calculator.GroupRatio(), 4);
    try {
        calculator.SetGroupRatio(5);
        FAIL() << "a ratio of 5 was taken";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Input group ratio:5 out of range.");
    }
    EXPECT_EQ(calculator.GroupRatio(), 4);
}

TEST(HalvanePrice, ThePlayerPaysWholeCreditsPerBet) {
    EXPECT_EQ(MathBaseObject::ChargedCredit(2500, 1), 300u);
    EXPECT_EQ(MathBaseObject::ChargedCredit(3000, 1), 300u);
    EXPECT_EQ(MathBaseObject::ChargedCredit(1, 3), 300u);
    EXPECT_EQ(MathBaseObject::ChargedCredit(0, 5), 0u);
}

// The free-ball chance is read from a table for the prices a round reaches: it must be the
// exponential's value for every price, tabled or not.
TEST(HalvanePrice, TheTabledFreeBallChanceIsTheExponentials) {
    for (int64_t i = -400; i <= 400; ++i) {
        // Read back, so the exponential here is the library's at run time, not a folded one.
        volatile int64_t at = i;
        const int64_t x = at;
        ASSERT_EQ(BingoMath::FreeBallChance(x), 0.5 * std::exp(-0.05 * static_cast<double>(x * x))) << x;
    }
}
