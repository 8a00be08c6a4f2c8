#include "bingo/common/math/HalfOpenRange2.h"
#include "bingo/common/tests/InterfaceOnlySource.h"
#include "bingo/quenmoor/math/BzRng.h"
#include "bingo/quenmoor/math/DistributionWeightingAlgorithm.h"
#include "bingo/quenmoor/math/SeededRng.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <utility>
#include <vector>

using namespace MathDLL_QLV003;
using MathDLL_QLV003::RandomAlgorithm::DistributionWeightingAlgorithm;

TEST(QuenmoorWeightTable, ColumnsSumToTheBaseAndRowsSplitThirtyBalls) {
    const WeightTable& table = DynamicDistributionWeighting::QuenmoorTable();
    ASSERT_EQ(table.rows.size(), 104u);
    for (size_t s = 0; s < 4; ++s) {
        int64_t sum = 0;
        for (const auto& row : table.rows) sum += row.weight[s];
        EXPECT_EQ(sum, DistributionWeightingAlgorithm::WEIGHTING_BASE) << "set " << s;
    }
    for (const auto& row : table.rows) {
        EXPECT_EQ(row.distribution[0] + row.distribution[1] + row.distribution[2] + row.distribution[3], 30);
        EXPECT_TRUE(std::is_sorted(row.distribution.rbegin(), row.distribution.rend()));
    }
}

TEST(QuenmoorWeightTable, RtpSetsAndRowBoundaries) {
    struct {
        int32_t asked, set, rtp;
    } sets[] = {{88, 0, 88}, {90, 1, 90}, {91, 1, 90}, {92, 2, 92}, {94, 3, 94}, {0, 1, 90}};
    for (const auto& c : sets) {
        DynamicDistributionWeighting w(c.asked);
        EXPECT_EQ(w.iRTPSetNumber(), c.set) << c.asked;
        EXPECT_EQ(w.iGameRTP(), c.rtp) << c.asked;
    }
    Rng::SeededRng rng(1);
    DynamicDistributionWeighting rtp88(88), rtp92(92);
    DistributionWeightingAlgorithm dealer88(rng, rtp88), dealer92(rng, rtp92);
    struct {
        const DistributionWeightingAlgorithm& dealer;
        int32_t draw, row;
    } draws[] = {
        {dealer88, 1, 0},
        {dealer88, 460212, 0},
        {dealer88, 460213, 1},
        {dealer88, 460212 + 176099, 1},
        {dealer88, 460212 + 176100, 2},
        {dealer92, 420012, 0},
        {dealer92, 420013, 1},
        {dealer88, 2000000, 103},
        {dealer92, 1999999, 102},
    };
    for (const auto& d : draws) EXPECT_EQ(d.dealer.RowOf(d.draw), d.row) << d.draw;

    WeightTable broken = DynamicDistributionWeighting::QuenmoorTable();
    broken.rows[5].weight[1] += 1;
    DynamicDistributionWeighting brokenRtp(90, broken);
    EXPECT_THROW(DistributionWeightingAlgorithm(rng, brokenRtp), std::invalid_argument);
}

TEST(QuenmoorDealing, EveryNumberOnExactlyOneCardColumnsAscending) {
    Rng::SeededRng seeded(7);
    Rng::BzRng secure;
    DynamicDistributionWeighting rtp(90);
    for (Rng::IRngGenerator* rng :
         {static_cast<Rng::IRngGenerator*>(&seeded), static_cast<Rng::IRngGenerator*>(&secure)}) {
        DistributionWeightingAlgorithm dealer(*rng, rtp);
        for (int round = 0; round < 50; ++round) {
            const std::vector<uint32_t>& numbers = dealer.ShuffleCardNumbers();
            ASSERT_EQ(numbers.size(), 60u);
            std::vector<uint32_t> sorted(numbers);
            std::sort(sorted.begin(), sorted.end());
            for (uint32_t i = 0; i < 60; ++i) ASSERT_EQ(sorted[i], i + 1);
            for (size_t card = 0; card < 4; ++card)
                for (size_t col = 0; col < 5; ++col)
                    for (size_t row = 0; row < 3; ++row) {
                        const uint32_t v = numbers[card * 15 + col * 3 + row];
                        ASSERT_EQ((v - 1) / 12, col);
                        if (row > 0) {
                            ASSERT_LT(numbers[card * 15 + col * 3 + row - 1], v);
                        }
                    }
            // The deal: 30 balls and the 30 others in extra order, together 1..60, with every
            // card's share a row of the table.
            dealer.ShuffleBalls();
            std::vector<int32_t> all(dealer.NormalBallPool());
            all.insert(all.end(), dealer.ExtraBallPool().begin(), dealer.ExtraBallPool().end());
            ASSERT_EQ(dealer.NormalBallPool().size(), 30u);
            std::sort(all.begin(), all.end());
            for (int32_t i = 0; i < 60; ++i) ASSERT_EQ(all[static_cast<size_t>(i)], i + 1);
            std::array<int32_t, 4> share{};
            for (int32_t ball : dealer.NormalBallPool())
                for (size_t card = 0; card < 4; ++card)
                    if (std::find(numbers.begin() + card * 15, numbers.begin() + card * 15 + 15,
                                  static_cast<uint32_t>(ball)) != numbers.begin() + card * 15 + 15)
                        ++share[card];
            std::sort(share.rbegin(), share.rend());
            bool isRow = false;
            for (const auto& row : rtp.Table().rows) isRow = isRow || row.distribution == share;
            ASSERT_TRUE(isRow);
        }
    }
}

TEST(QuenmoorRng, RangeBoundsAndPermutations) {
    Rng::BzRng secure;
    Rng::SeededRng seeded(3);
    for (Rng::IRngGenerator* rng :
         {static_cast<Rng::IRngGenerator*>(&secure), static_cast<Rng::IRngGenerator*>(&seeded)}) {
        EXPECT_EQ(rng->GenRanNumRange(1), 0u);
        EXPECT_EQ(rng->GenRanNumRange2(0, 0), 0u);
        EXPECT_EQ(rng->GenRanNumRange2(7, 0), 0u);
        EXPECT_EQ(rng->GenRanNumRange2(5, 5), 5u);
        std::set<uint32_t> seen;
        for (int i = 0; i < 200; ++i) {
            const uint32_t v = rng->GenRanNumRange2(2, 4);
            ASSERT_TRUE(v >= 2 && v <= 4);
            seen.insert(v);
            const double u = rng->GenRanNumUniform();
            ASSERT_TRUE(u >= 0 && u <= 0.99 + 1e-12);
        }
        EXPECT_EQ(seen.size(), 3u);
        std::vector<uint32_t> perm{9, 9};
        EXPECT_TRUE(rng->GenShuffleArray(perm, 0));
        EXPECT_TRUE(perm.empty());
        rng->GenShuffleArray(perm, 1);
        EXPECT_EQ(perm, std::vector<uint32_t>{0});
        rng->GenShuffleArray(perm, 30);
        std::vector<uint32_t> sorted(perm);
        std::sort(sorted.begin(), sorted.end());
        for (uint32_t i = 0; i < 30; ++i) ASSERT_EQ(sorted[i], i);
    }
    // The same seed replays the same draws.
    Rng::SeededRng a(42), b(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.GenRanNumRange(1000000), b.GenRanNumRange(1000000));
}

// Reordering in place takes the draws a permutation of that length takes, in the same order,
// including the half word an odd shuffle leaves for the next one.
TEST(QuenmoorRng, InPlaceShuffleMatchesThePermutationDrawForDraw) {
    Rng::SeededRng byPermutation(77), inPlace(77);
    for (int32_t n : {4, 15, 15, 1, 2, 3, 29, 31, 0, 30, 7}) {
        std::vector<int32_t> values(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i) values[static_cast<size_t>(i)] = 100 + i;
        std::vector<uint32_t> perm;
        byPermutation.GenShuffleArray(perm, n);
        std::vector<int32_t> expected;
        for (uint32_t p : perm) expected.push_back(values[p]);
        inPlace.ShuffleInPlace(values);
        ASSERT_EQ(values, expected) << n;
        ASSERT_EQ(inPlace.GenRanNumRange(1000), byPermutation.GenRanNumRange(1000)) << n;
    }
    // A source with only the permutation reorders the same way through the shared default.
    Rng::BzRng secure;
    std::vector<int32_t> values{5, 6, 7, 8, 9};
    secure.ShuffleInPlace(values);
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<int32_t>{5, 6, 7, 8, 9}));
}

namespace {

// A seeded source whose range draws are its own (always the top of the range), its shuffles
// the stream's.
class TopOfRangeSource : public Rng::SeededRng {
public:
    using SeededRng::SeededRng;
    uint32_t GenRanNumRange2(int32_t, int32_t high) override { return high < 1 ? 0 : static_cast<uint32_t>(high); }
};

// Deals from a dealer drawing its shuffles from the source's stream and from one drawing every
// draw through the interface, seeded alike: the balls, their order, the dealt cells and the
// draws left after must be the same.
template <class Source>
void ExpectTheStreamDealsAsTheInterface(int32_t setting) {
    SCOPED_TRACE(setting);
    DynamicDistributionWeighting rtp(setting);
    Source streamed(7), inner(7);
    bingotest::InterfaceOnlySource throughCalls(inner);
    ASSERT_NE(streamed.InlineDraws(), nullptr);
    ASSERT_EQ(throughCalls.InlineDraws(), nullptr);
    DistributionWeightingAlgorithm a(streamed, rtp), b(throughCalls, rtp);
    for (int round = 0; round < 400; ++round) {
        if (round % 50 == 0) {
            ASSERT_EQ(a.ShuffleCardNumbers(), b.ShuffleCardNumbers());
        }
        a.ShuffleBalls();
        b.ShuffleBalls();
        ASSERT_EQ(a.NormalBallPool(), b.NormalBallPool()) << round;
        ASSERT_EQ(a.ExtraBallPool(), b.ExtraBallPool()) << round;
        ASSERT_EQ(a.DealtCells(), b.DealtCells()) << round;
        ASSERT_EQ(streamed.GenRanNumRange(1000), throughCalls.GenRanNumRange(1000)) << round;
    }
}
}  // namespace

// A source's range rule, where it gives one, is the draw its GenRanNumRange2 makes from its stream
// (the dealer draws its weight row by it inline); a source built on the seeded one that draws its
// ranges otherwise gives none.
template <class Source>
void ExpectTheRangeRuleDrawsAsTheSource(int32_t expectedExtent) {
    Source source(11);
    ASSERT_EQ(source.InlineRange2Extent(), expectedExtent);
    if (expectedExtent < 0) return;
    for (const auto& [low, high] : std::vector<std::pair<int32_t, int32_t>>{
             {1, 2000000}, {1, 2}, {0, 1}, {3, 4}, {1, 100}, {5, 1000000}, {1, 1 << 30}}) {
        BingoMath::SeededStream copy = *source.InlineDraws();
        const uint32_t expected = static_cast<uint32_t>(low) + copy.Range(high - low + expectedExtent);
        ASSERT_EQ(source.GenRanNumRange2(low, high), expected) << low << ".." << high;
    }
}

TEST(QuenmoorDealing, ASourcesRangeRuleDrawsAsItsRangeCalls) {
    ExpectTheRangeRuleDrawsAsTheSource<Rng::SeededRng>(1);
    ExpectTheRangeRuleDrawsAsTheSource<BingoMath::HalfOpenRange2<Rng::SeededRng>>(0);
    ExpectTheRangeRuleDrawsAsTheSource<TopOfRangeSource>(-1);
    Rng::SeededRng inner(11);
    EXPECT_EQ(bingotest::InterfaceOnlySource(inner).InlineRange2Extent(), -1);
}

// The weight draw stays the source's own: a source drawing its ranges otherwise (half open, as
// Halvane's do, or always the top) deals the same rows inline as through its calls.
TEST(QuenmoorDealing, AStreamedDealerDealsAsOneDrawingThroughTheSourcesCalls) {
    for (int32_t setting : {88, 90, 94}) {
        ExpectTheStreamDealsAsTheInterface<Rng::SeededRng>(setting);
        ExpectTheStreamDealsAsTheInterface<BingoMath::HalfOpenRange2<Rng::SeededRng>>(setting);
        ExpectTheStreamDealsAsTheInterface<TopOfRangeSource>(setting);
    }
}
