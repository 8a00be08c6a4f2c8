// Fennick's dealer over seeded deals: cards from the game balls only, plays split between the two
// column groups by the weighted table, and the repeat rule of a card deal.

#include "bingo/common/tests/InterfaceOnlySource.h"
#include "bingo/common/tests/ScriptedRng.h"
#include "bingo/fennick/math/BzRng.h"
#include "bingo/fennick/math/DistributioBINGORowWithowsAlgorithm.h"
#include "bingo/fennick/math/Utility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <vector>

using MathDLL_QLV007::Utility;
using Dealer = MathDLL_QLV007::RandomAlgorithm::DistributioBINGORowWithowsAlgorithm;

TEST(FennickDealer, CardsHoldThreeGameBallsOfEachColumnAscending) {
    MathDLL_QLV007::Rng::SeededRng rng(51);
    Dealer dealer(rng);
    for (int32_t deal = 0; deal < 200; ++deal) {
        const std::vector<uint32_t> cards = dealer.ShuffleCardNumbers();
        const std::set<uint32_t> used(dealer.GameUsedBalls().begin(), dealer.GameUsedBalls().end());
        ASSERT_EQ(used.size(), 60u);
        ASSERT_EQ(dealer.GameNotUsedBalls().size(), 30u);
        for (uint32_t n : dealer.GameNotUsedBalls()) ASSERT_EQ(used.count(n), 0u);
        for (int32_t c = 0; c < 5; ++c)
            ASSERT_EQ(std::count_if(used.begin(), used.end(),
                                    [c](uint32_t n) { return Utility::ColumnOf(static_cast<int32_t>(n)) == c; }),
                      12);
        ASSERT_EQ(cards.size(), 180u);
        for (int32_t k = 0; k < 12; ++k) {
            const auto card = cards.begin() + 15 * k;
            ASSERT_TRUE(std::is_sorted(card, card + 15));
            for (int32_t cell = 0; cell < 15; ++cell) {
                ASSERT_EQ(used.count(card[cell]), 1u) << "an out-of-play number on a card";
                ASSERT_EQ(Utility::ColumnOf(static_cast<int32_t>(card[cell])), cell / 3);
            }
        }
        ASSERT_LT(Dealer::CheckSameNumberAppearCount(cards), Dealer::APPEAR_CONDITION);
    }
}

TEST(FennickDealer, APlayDealsThirtyGameBallsSplitBetweenTheGroups) {
    MathDLL_QLV007::Rng::SeededRng rng(52);
    Dealer dealer(rng);
    dealer.ShuffleCardNumbers();
    const std::set<int32_t> used(dealer.GameUsedBalls().begin(), dealer.GameUsedBalls().end());
    std::set<int32_t> firstCounts;
    for (int32_t play = 0; play < 2000; ++play) {
        dealer.ShuffleBalls();
        const auto& dealt = dealer.NormalBallPool();
        const auto& extra = dealer.ExtraBallPool();
        ASSERT_EQ(dealt.size(), 30u);
        ASSERT_EQ(extra.size(), 30u);
        std::set<int32_t> all(dealt.begin(), dealt.end());
        all.insert(extra.begin(), extra.end());
        ASSERT_EQ(all, used);
        const auto& group1 = Dealer::BINGO_DISTRIBUTION_TABLE_GROUP1[dealer.IdxForBingoDistributionTable()];
        const auto g1 = std::count_if(dealt.begin(), dealt.end(), [&](int32_t n) {
            return std::find(group1.begin(), group1.end(), Utility::ColumnOf(n)) != group1.end();
        });
        ASSERT_EQ(g1, dealer.ary_iDrawBallWeightForUnitTestUse()[0]);
        ASSERT_GE(g1, 6);
        firstCounts.insert(static_cast<int32_t>(g1));
    }
    // The weight lies on 12 to 16 and 21 to 24 from group 1.
    for (int32_t g : firstCounts) EXPECT_TRUE((g >= 12 && g <= 16) || (g >= 21 && g <= 24)) << g;
    EXPECT_TRUE(firstCounts.count(12) && firstCounts.count(24));
}

TEST(FennickDealer, TheLastSplitAndTheLastRowCanBeDrawn) {
    bingotest::ScriptedRng rng;
    Dealer dealer(rng);
    // The game balls are the first twelve numbers of each column (the scripted permutations are
    // the identity); the cards are not dealt.
    BingoMath::udcGameInfo info(15);
    for (uint32_t k = 0; k < 60; ++k) info.ary_uiSelectedBalls[k] = 18 * (k / 12) + k % 12 + 1;
    info.ary_uiNoneSelectedBalls.assign(30, 0);
    info.ary_iCardNumbers.assign(180, 0);
    dealer.RecoverData(info);
    rng.ranges = {9, Dealer::WEIGHTING_BASE - 1};
    dealer.ShuffleBalls();
    EXPECT_EQ(dealer.IdxForBingoDistributionTable(), 9u);
    EXPECT_EQ(dealer.ary_iDrawBallWeightForUnitTestUse(), (std::array<int32_t, 2>{30, 0}));
    for (int32_t n : dealer.NormalBallPool()) EXPECT_GE(Utility::ColumnOf(n), 2) << n;
}

TEST(FennickDealer, ADealWithThreeRepeatsIsDealtAgain) {
    struct Case {
        std::vector<std::pair<uint32_t, int32_t>> numbers;  // number, cards holding it
        int32_t repeats;
    };
    for (const Case& c : {Case{{{5, 9}, {6, 10}}, 3}, Case{{{7, 11}}, 3}, Case{{{8, 8}, {9, 9}}, 1}}) {
        // Every other cell holds one of 70 other numbers, each fewer than nine times.
        std::vector<uint32_t> cards(180);
        for (size_t i = 0; i < cards.size(); ++i) cards[i] = 20 + static_cast<uint32_t>(i % 70);
        size_t at = 0;
        for (auto [number, count] : c.numbers)
            for (int32_t k = 0; k < count; ++k) cards[at++] = number;
        EXPECT_EQ(Dealer::CheckSameNumberAppearCount(cards), c.repeats);
    }
}

// A dealer shuffling inline from the source's stream deals as one drawing through its calls:
// the same balls in the same order, and the same draws left after.
TEST(FennickDealer, AStreamedDealerDealsAsOneDrawingThroughTheSourcesCalls) {
    MathDLL_QLV007::Rng::SeededRng streamed(7), inner(7);
    bingotest::InterfaceOnlySource throughCalls(inner);
    ASSERT_NE(streamed.InlineDraws(), nullptr);
    ASSERT_EQ(throughCalls.InlineDraws(), nullptr);
    Dealer a(streamed), b(throughCalls);
    for (int round = 0; round < 400; ++round) {
        if (round % 50 == 0) {
            ASSERT_EQ(a.ShuffleCardNumbers(), b.ShuffleCardNumbers());
        }
        a.ShuffleBalls();
        b.ShuffleBalls();
        ASSERT_EQ(a.IdxForBingoDistributionTable(), b.IdxForBingoDistributionTable()) << round;
        ASSERT_EQ(a.NormalBallPool(), b.NormalBallPool()) << round;
        ASSERT_EQ(a.ExtraBallPool(), b.ExtraBallPool()) << round;
        ASSERT_EQ(streamed.GenRanNumRange(1000), throughCalls.GenRanNumRange(1000)) << round;
    }
}
