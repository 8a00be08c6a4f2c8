#include "bingo/common/math/SeededStream.h"
#include "bingo/quenmoor/math/MaintainRateExtraBallCredit.h"
#include "bingo/quenmoor/math/Utility.h"
#include "bingo/quenmoor/math/tests/MathTestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <vector>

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

// Values outside the summed set count as 0, whatever the array holds there: the best ball's among
// them. Each case sorts and prices alike from the stale array and from the zeroed one.
TEST(QuenmoorExtraBallPool, EntriesOutsideTheSummedSetCountAsZero) {
    struct Case {
        int32_t top;
        uint64_t summed;  // bit b - 1 for ball b
    };
    const Case cases[] = {{5, 0b11110000}, {5, 0b01100000}, {6, 0b00010000}, {9, 0}};
    for (const Case& c : cases) {
        std::array<int32_t, 60> stale{}, zeroed{};
        for (size_t b = 0; b < 60; ++b) {
            stale[b] = 7 + static_cast<int32_t>(b);
            if ((c.summed >> b & 1) != 0) zeroed[b] = stale[b];
        }
        quenmoortest::ScriptedRng rng;
        DynamicDistributionWeighting rtp(90);
        MaintainRateExtraBallCredit fromStale(rng, rtp), fromZeroed(rng, rtp);
        fromStale.AddExtraBallToList({5, 6, 7, 8, 9});
        fromZeroed.AddExtraBallToList({5, 6, 7, 8, 9});
        fromStale.CalculateExtraBall(c.top, stale, c.summed, 2, 40);
        fromZeroed.CalculateExtraBall(c.top, zeroed, ~uint64_t{0}, 2, 40);
        EXPECT_EQ(fromStale.C(), fromZeroed.C()) << c.top << " " << c.summed;
        EXPECT_EQ(fromStale.B(), fromZeroed.B()) << c.top << " " << c.summed;
        EXPECT_EQ(fromStale.A(), fromZeroed.A()) << c.top << " " << c.summed;
        EXPECT_EQ(fromStale.ExtraBallCredit(), fromZeroed.ExtraBallCredit()) << c.top << " " << c.summed;
        uint64_t positiveStale = 0, valuedStale = 0, positiveZeroed = 0, valuedZeroed = 0;
        EXPECT_TRUE(fromStale.GainSets(positiveStale, valuedStale));
        EXPECT_TRUE(fromZeroed.GainSets(positiveZeroed, valuedZeroed));
        EXPECT_EQ(positiveStale, positiveZeroed);
        EXPECT_EQ(valuedStale, valuedZeroed);
    }
}

namespace {
// The k-th ball of a set by walking its balls one at a time, or 0 past its count.
int32_t PlainNthBall(uint64_t balls, uint32_t k) {
    for (; k > 0 && balls != 0; --k) balls &= balls - 1;
    return balls == 0 ? 0 : std::countr_zero(balls) + 1;
}
}  // namespace

// The draws' k-th ball of a set is the plain walk's, for every k of sets sparse, dense, one-byte
// and edge-bit, and for k past the set's count (no ball).
TEST(QuenmoorExtraBallPool, TheNthBallOfASetIsThePlainWalks) {
    std::vector<uint64_t> sets = {0,
                                  1,
                                  uint64_t{1} << 59,
                                  (uint64_t{1} << 60) - 1,
                                  0xFFull << 24,
                                  0x8000000000000001ull,
                                  ~uint64_t{0},
                                  0x0F00F00F00F00F00ull,
                                  0x5555555555555555ull};
    BingoMath::SeededStream stream(11);
    for (int i = 0; i < 500; ++i) sets.push_back(stream.NextUInt64() & stream.NextUInt64());
    for (uint64_t set : sets)
        for (uint32_t k : {64u, 1000u, ~0u})
            ASSERT_EQ(Utility::NthBall(set, k), PlainNthBall(set, k)) << set << " " << k;
    for (uint64_t set : sets)
        for (uint32_t k = 0; k < 66; ++k) ASSERT_EQ(Utility::NthBall(set, k), PlainNthBall(set, k)) << set << " " << k;
}
