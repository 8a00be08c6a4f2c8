// Mirazel's pay table and card: the seventeen patterns, what a card wins and may still win, and
// its share of the next extra ball's price.
#include "bingo/common/math/CardMarkTable.h"
#include "bingo/common/tests/MarkTableCases.h"
#include "bingo/host/MissionSystem.h"
#include "bingo/mirazel/math/MathGameFeature_QLV009.h"
#include "bingo/mirazel/math/tests/MirazelMathTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <utility>
#include <vector>

using MathDLL_QLV009::MathGameFeature_QLV009;
using MathDLL_QLV009::Data::PatternBingoCard;
using mirazeltest::NumberAt;
using mirazeltest::TestCard;

TEST(MirazelPayTable, SeventeenPatternsWithTheirCodesAndPrizes) {
    const struct {
        int32_t code, prize;
    } expected[] = {{18724, 3},   {9362, 3},    {4681, 3},    {5393, 3},    {17492, 3},   {2920, 8},
                    {21525, 8},   {29127, 40},  {6105, 75},   {28086, 100}, {14043, 100}, {23405, 100},
                    {20284, 100}, {20348, 200}, {30167, 300}, {31599, 750}, {32767, 1500}};
    MathGameFeature_QLV009::InitPattern();
    const auto& table = MathGameFeature_QLV009::ary_PBPayCombo();
    ASSERT_EQ(table.size(), 17u);
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].iID, static_cast<int32_t>(i));
        EXPECT_EQ(table[i].iPatternCode, expected[i].code) << table[i].sName;
        EXPECT_EQ(table[i].iPrize, expected[i].prize) << table[i].sName;
        EXPECT_TRUE(table[i].bFlag);
    }
    // A pattern lies only inside patterns of higher id.
    for (size_t p = 0; p < table.size(); ++p)
        for (size_t q = 0; q < table.size(); ++q)
            if (p != q && (table[p].iPatternCode & table[q].iPatternCode) == table[p].iPatternCode) {
                EXPECT_LT(p, q);
            }
    EXPECT_EQ(MathGameFeature_QLV009::PickMultiPerGame(), (std::array<uint32_t, 10>{}));
}

TEST(MirazelCard, WonPatternsAreReducedToTheLargestAndPaidAtTheBet) {
    struct Case {
        const char* mask;
        std::vector<int32_t> won;
        int32_t prize;
    };
    const Case cases[] = {
        {"100100100100100", {0}, 3},    {"110110110110110", {9}, 100}, {"111111111111111", {16}, 1500},
        {"111101101101111", {15}, 750}, {"000000000000000", {}, 0},
    };
    for (const Case& c : cases) {
        TestCard t(4);
        t.Score(c.mask);
        EXPECT_EQ(t.card.vec_iWonPatternID(), c.won) << c.mask;
        EXPECT_EQ(t.card.iTotalWon(), c.prize * 4 * 100) << c.mask;
    }
}

TEST(MirazelCard, AFullCardRaisesTheBingoMissionOncePerScoring) {
    int32_t bingos = 0;
    const Tormelis::MissionSystem::Event::Handler handler = [&bingos](BingoProtocol::GameType type) {
        if (type == BingoProtocol::GameType::Mirazel) ++bingos;
    };
    Tormelis::MissionSystem::_bingo().Add(handler);
    TestCard t;
    t.Score("111111111111111");
    t.Score("111111111111111");
    t.Score("111111111111110");
    Tormelis::MissionSystem::_bingo().Remove(handler);
    EXPECT_EQ(bingos, 2);
}

TEST(MirazelCard, PossiblePatternsGiveCellBallAndCoverFiguresAndTheCredit) {
    TestCard t(2);
    // The top row and the centre cells of columns B to G.
    t.Score("110110110110100");
    EXPECT_EQ(t.card.vec_iWonPatternID(), (std::vector<int32_t>{0}));
    EXPECT_EQ(t.card.vec_iPossiblePatternID(), (std::vector<int32_t>{9, 4}));
    EXPECT_EQ(t.card.vec_iPossiblePatternPos(), (std::vector<int32_t>{13, 8}));
    EXPECT_EQ(t.card.ary_iCellPossible()[13], 100);
    EXPECT_EQ(t.card.ary_iCellPossible()[8], 3);
    EXPECT_EQ(t.card.ary_iBallPossibles()[NumberAt(13) - 1], 100);
    EXPECT_EQ(t.card.ary_iBallPossibles()[NumberAt(8) - 1], 3);
    EXPECT_EQ(t.card.iTotalPossible(), 103 * 2 * 100);
    EXPECT_EQ(t.card.iTotalPossibleDeductedCover(), 100);
    t.card.CalculateExtraBallCredit(20);
    EXPECT_EQ(t.card.dExtraBallCredit(), engine::Decimal::Parse("5.556"));
    EXPECT_EQ(t.card.iExtraBallCredit(), 6);
    EXPECT_NEAR(t.card.dRemainingMoney(), 0.444 * 100 * 2, 1e-9);
}

// A card from a broken record may hold a number outside 1..90: a pattern lacking its cell gains at
// that cell, and by number nowhere; no other cell or number takes the gain, and a clearing leaves
// none behind.
TEST(MirazelCard, ACellWhoseNumberIsOutsideTheBallsGainsByCellOnly) {
    for (const uint32_t bad : {0u, 91u, 200u}) {
        TestCard t(1);
        std::vector<uint32_t> numbers;
        for (int32_t cell = 0; cell < 15; ++cell) numbers.push_back(cell == 13 ? bad : NumberAt(cell));
        t.card.SetCardNumber(numbers.data(), numbers.size());
        t.Score("110110110110100");
        EXPECT_EQ(t.card.ary_iCellPossible()[13], 100) << bad;
        EXPECT_EQ(t.card.ary_iCellPossible()[8], 3) << bad;
        EXPECT_EQ(t.card.ary_iCellPossible()[14], 0) << bad;
        std::array<int32_t, 90> byNumber{};
        byNumber[NumberAt(8) - 1] = 3;
        EXPECT_EQ(t.card.ary_iBallPossibles(), byNumber) << bad;
        t.card.ClearMark();
        EXPECT_EQ(t.card.ary_iCellPossible(), (std::array<int32_t, 15>{})) << bad;
        EXPECT_EQ(t.card.ary_iBallPossibles(), (std::array<int32_t, 90>{})) << bad;
    }
}

// Every mark mask, against the plain figures from the pay table: the won patterns reduced to the
// largest, the possible ones (one cell short) reduced likewise, and the possible total less what
// the won patterns inside each possible one pay. Masks winning nothing take the walk without
// cover look-ups.
TEST(MirazelCard, EveryMaskScoresAsThePlainPatternWalk) {
    const auto& rows = MathGameFeature_QLV009::ary_PBPayCombo();
    const auto inside = [&](size_t p, size_t q) {
        return p != q && (rows[p].iPatternCode & rows[q].iPatternCode) == rows[p].iPatternCode &&
               rows[p].iPatternCode != rows[q].iPatternCode;
    };
    const auto reduce = [&](const std::vector<size_t>& set) {
        std::vector<size_t> kept;
        for (size_t p : set)
            if (std::none_of(set.begin(), set.end(), [&](size_t q) { return inside(p, q); })) kept.push_back(p);
        return kept;
    };
    TestCard t;
    int32_t withWins = 0, withoutWins = 0;
    for (int32_t code = 0; code < (1 << 15); ++code) {
        std::string mask(15, '0');
        for (int32_t cell = 0; cell < 15; ++cell)
            if ((code >> (14 - cell) & 1) != 0) mask[static_cast<size_t>(cell)] = '1';
        t.Score(mask);
        std::vector<size_t> won, possible;
        for (size_t p = 0; p < rows.size(); ++p) {
            const int32_t missing = rows[p].iPatternCode & ~code;
            if (missing == 0) won.push_back(p);
            if (missing != 0 && (missing & (missing - 1)) == 0) possible.push_back(p);
        }
        won = reduce(won);
        possible = reduce(possible);
        int32_t wonUnits = 0, possibleUnits = 0, net = 0;
        for (size_t w : won) wonUnits += rows[w].iPrize;
        for (size_t p : possible) {
            possibleUnits += rows[p].iPrize;
            net += rows[p].iPrize;
            for (size_t w : won)
                if (inside(w, p)) net -= rows[w].iPrize;
        }
        (won.empty() ? withoutWins : withWins) += possible.empty() ? 0 : 1;
        ASSERT_EQ(t.card.iTotalWon(), wonUnits * 100) << mask;
        ASSERT_EQ(t.card.iTotalPossible(), possibleUnits * 100) << mask;
        ASSERT_EQ(t.card.iTotalPossibleDeductedCover(), net) << mask;
        ASSERT_EQ(t.card.vec_iPossiblePatternID().size(), possible.size()) << mask;
    }
    // Both walks are reached.
    EXPECT_GT(withWins, 0);
    EXPECT_GT(withoutWins, 0);
}

TEST(MirazelCard, FromTheTenthExtraBallNothingIsPossible) {
    TestCard t;
    t.Score("110110110110100", 10);
    EXPECT_EQ(t.card.iTotalPossible(), 0);
    EXPECT_EQ(t.card.ary_iCellPossible(), (std::array<int32_t, 15>{}));
    EXPECT_EQ(t.card.ary_iBallPossibles(), (std::array<int32_t, 90>{}));
    // Listed as found, unreduced.
    EXPECT_EQ(t.card.vec_iPossiblePatternID(), (std::vector<int32_t>{1, 4, 9}));
}

TEST(MirazelCard, ThePriceShareIsTheNetPossiblePerBallLeftOverTheReturn) {
    // One pattern worth 3 one ball away, nothing won, a pool of 30: 300 / 2700 credits.
    TestCard t;
    t.Score("100100100100000");
    ASSERT_EQ(t.card.vec_iPossiblePatternID(), (std::vector<int32_t>{0}));
    t.card.CalculateExtraBallCredit(30);
    EXPECT_EQ(t.card.dExtraBallCredit(), engine::Decimal::Parse("0.111"));
    EXPECT_EQ(t.card.iExtraBallCredit(), 1);
    // Nothing possible: no credit, and a whole credit above it.
    t.Score("000000000000000");
    t.card.CalculateExtraBallCredit(30);
    EXPECT_EQ(t.card.CreditThousandths(), 0);
    EXPECT_EQ(t.card.iExtraBallCredit(), 1);
}

// A card priced at the bet it was scored at takes its whole credits from its prize units; priced
// at another bet, from its possible total less what is covered at that bet. Both are the plain
// figure: the possible total less the covered pays at the bet priced, per bet unit, in whole credits.
TEST(MirazelCard, ThePriceShareIsThePlainFigureAtTheBetScoredAndAtAnother) {
    const char* masks[] = {"100100100100000", "111000111000110", "110110110110100",
                           "111101101101110", "101010000010100", "111111111111110"};
    int32_t priced = 0;
    for (const char* mask : masks)
        for (uint32_t scoredAt : {1u, 2u, 3u, 7u})
            for (uint32_t pricedAt : {1u, 2u, 3u, 7u})
                for (int32_t n : {1, 17, 30, 32}) {
                    TestCard t(scoredAt);
                    t.Score(mask);
                    t.bet = pricedAt;
                    t.card.CalculateExtraBallCredit(n);
                    const int32_t total = t.card.iTotalPossible();
                    const int32_t units = total / static_cast<int32_t>(scoredAt * 100);
                    const int32_t covered = units - t.card.iTotalPossibleDeductedCover();
                    const auto bet = static_cast<int32_t>(pricedAt);
                    const int64_t whole = (total - bet * covered * 100) / bet / 100 * 100;
                    const int64_t den = static_cast<int64_t>(n) * static_cast<int64_t>(t.rtp.iGameRTP());
                    const int64_t expected = whole > 0 ? PatternBingoCard::RoundHalfEven(whole * 1000, den) : 0;
                    EXPECT_EQ(t.card.CreditThousandths(), expected)
                        << mask << " scored at " << scoredAt << " priced at " << pricedAt << " over " << n;
                    priced += expected > 0;
                }
    EXPECT_GT(priced, 100);
}

TEST(MirazelCard, RoundingIsHalfToEvenInThousandths) {
    struct Case {
        int64_t num, den, thousandths;
    };
    const Case cases[] = {{5, 2, 2}, {7, 2, 4}, {12345600, 1000000, 12}, {-5, 2, -2}, {1, 3, 0}, {2, 3, 1}};
    for (const Case& c : cases) EXPECT_EQ(PatternBingoCard::RoundHalfEven(c.num, c.den), c.thousandths) << c.num;
}

TEST(MirazelCard, MarksAndIndexes) {
    EXPECT_EQ(PatternBingoCard::ConvertValueToIdx(0x4000), 0);
    EXPECT_EQ(PatternBingoCard::ConvertValueToIdx(1), 14);
    EXPECT_EQ(PatternBingoCard::ConvertValueToIdx(3), -1);
    TestCard t;
    BingoMath::PBBall none;
    t.card.FillBallToCheck(none);
    EXPECT_EQ(t.card.iMatchCount(), 0);
    // A ball shown twice counts twice and marks once.
    BingoMath::PBBall ball;
    ball.m_iBallNumber = 19;
    ball.m_iColumnID = 1;
    t.card.FillBallToCheck(ball);
    t.card.FillBallToCheck(ball);
    EXPECT_EQ(t.card.iMatchCount(), 2);
    EXPECT_EQ(t.card.CalculateCode(), 1 << (14 - 3));
    // Fewer than 15 numbers change nothing.
    const uint32_t few[3] = {5, 6, 7};
    t.card.SetCardNumber(few, 3);
    EXPECT_EQ(t.card.ary_iCardNumber()[0], 1);
}

// Six cards (two groups of the table), with repeated and out-of-range numbers, against ball
// lists with repeats and strays: the table gives each card the marks and count of its own
// ball-by-ball marking, a ball drawn twice counted twice.
TEST(MirazelCard, MarkTableMarksAndCountsEveryCardAsBallByBall) {
    const auto [cards, lists] = bingotest::MarkTableCasesOnColumnsOf18();
    uint32_t bet = 1;
    MathDLL_QLV009::RandomAlgorithm::DynamicDistributionWeighting rtp{90};
    std::vector<PatternBingoCard> byBall(cards.size(), PatternBingoCard(&bet, rtp));
    BingoMath::CardMarkTable table;
    for (size_t c = 0; c < cards.size(); ++c) {
        byBall[c].Init();
        byBall[c].SetCardNumber(cards[c].data(), cards[c].size());
        ASSERT_TRUE(table.Add(byBall[c].ary_iCardNumber().data(), PatternBingoCard::kBalls));
    }
    for (size_t l = 0; l < lists.size(); ++l) {
        std::vector<std::pair<int32_t, int64_t>> marks(cards.size(), {-1, -1});
        table.MarkAll(lists[l].data(), lists[l].size(), [&](size_t k, int32_t code, int64_t count) {
            marks[k] = {code, count};
        });
        for (size_t c = 0; c < cards.size(); ++c) {
            byBall[c].ClearMark();
            byBall[c].MarkNumbers(lists[l]);
            EXPECT_EQ(marks[c].first, byBall[c].CalculateCode()) << "card " << c << ", list " << l;
            EXPECT_EQ(marks[c].second, byBall[c].iMatchCount()) << "card " << c << ", list " << l;
        }
    }
}
// Over every mark set scored at bet 1 and priced at that bet and another, over a few pool sizes,
// by the reciprocal and by a plain division alike: the credit is the net possible figure at the
// bet priced over the pool in thousandths rounded half to even (none at or below zero), and the
// whole credits are one above that figure's quotient truncated toward zero (below zero too).
TEST(MirazelCard, EveryMarkSetIsPricedAsThePlainFigureByEitherQuotient) {
    TestCard t;
    int32_t belowZero = 0;
    for (int32_t marks = 0; marks < (1 << 15); ++marks) {
        std::string mask(15, '0');
        for (int32_t cell = 0; cell < 15; ++cell)
            if ((marks >> cell & 1) != 0) mask[static_cast<size_t>(cell)] = '1';
        t.bet = 1;
        t.Score(mask);
        const int32_t total = t.card.iTotalPossible();
        const int32_t covered = total / 100 - t.card.iTotalPossibleDeductedCover();
        for (const int32_t bet : {1, 7}) {
            t.bet = static_cast<uint32_t>(bet);
            const int64_t whole = (total - bet * covered * 100) / bet / 100 * 100;
            belowZero += whole < 0;
            for (const int32_t n : {1, 17, 32}) {
                const int64_t den = static_cast<int64_t>(n) * static_cast<int64_t>(t.rtp.iGameRTP());
                const int64_t thousandths = whole > 0 ? PatternBingoCard::RoundHalfEven(whole * 1000, den) : 0;
                const auto credits = static_cast<int32_t>(1 + whole / den);
                for (const bool reciprocal : {true, false}) {
                    if (reciprocal)
                        t.card.CalculateExtraBallCredit(n);
                    else
                        t.card.CalculateExtraBallCredit(n, 0);
                    EXPECT_EQ(t.card.CreditThousandths(), thousandths) << mask << " at " << bet << " over " << n;
                    EXPECT_EQ(t.card.iExtraBallCredit(), credits) << mask << " at " << bet << " over " << n;
                }
            }
        }
    }
    EXPECT_GT(belowZero, 0);
}

// The best-number search gathers four gains of every card at a fixed length (a card with more
// is gathered apart): over every mark set the pay table leaves at most four gain cells, and some
// mark sets leave four.
TEST(MirazelCard, NoMarksLeaveMoreThanFourGainCells) {
    mirazeltest::TestCard t;
    size_t most = 0;
    for (int32_t marks = 0; marks < (1 << 15); ++marks) {
        std::string mask(15, '0');
        for (int32_t cell = 0; cell < 15; ++cell)
            if ((marks >> cell & 1) != 0) mask[static_cast<size_t>(cell)] = '1';
        t.Score(mask);
        if (t.card.iTotalPossible() > 0) most = std::max(most, t.card.GainCount());
        EXPECT_EQ(t.card.GainCount(), static_cast<size_t>(std::popcount(t.card.GainCells()))) << mask;
    }
    EXPECT_EQ(most, 4u);
}
