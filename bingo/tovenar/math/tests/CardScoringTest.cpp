#include "bingo/common/math/CardMarkTable.h"
#include "bingo/common/math/PatternHalves.h"
#include "bingo/common/tests/MarkTableCases.h"
#include "bingo/tovenar/math/MathGameFeature_QLV002.h"
#include "bingo/tovenar/math/PatternBingoCard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace MathDLL_QLV002;
using Data::PatternBingoCard;

namespace {

// The number at cell (column c, row r) of the test card: 18c + r + 1.
uint32_t NumberAt(int32_t cell) { return static_cast<uint32_t>(18 * (cell / 3) + cell % 3 + 1); }

struct TestCard {
    uint32_t bet;
    PatternBingoCard card{&bet};
    explicit TestCard(uint32_t b = 1) : bet(b) {
        card.Init();
        std::vector<uint32_t> numbers;
        for (int32_t cell = 0; cell < 15; ++cell) numbers.push_back(NumberAt(cell));
        card.SetCardNumber(numbers.data(), numbers.size());
    }
    // Marks the cells of the mask (cell 0 first) and scores after n extra balls.
    void Score(const std::string& mask, int32_t n = 0) {
        card.ClearMark();
        for (int32_t cell = 0; cell < 15; ++cell)
            if (mask[static_cast<size_t>(cell)] == '1') card.MarkNumber(static_cast<int32_t>(NumberAt(cell)));
        if (card.iMatchCount() > 3) card.CheckAllPattern(n);
    }
};

}  // namespace

TEST(TovenarPayTable, HoldsSixteenPatternsWithTheirCodesAndPrizes) {
    const auto& table = MathGameFeature_QLV002::ary_PBPayCombo();
    ASSERT_EQ(table.size(), 16u);
    const int32_t codes[] = {4681,  9362,  18724, 5393,  28679, 5977,  25814, 21845,
                             23405, 14043, 28086, 20284, 20348, 30167, 31599, 32767};
    const int32_t prizes[] = {3, 3, 3, 3, 8, 10, 40, 40, 100, 100, 100, 100, 200, 400, 800, 1500};
    for (size_t p = 0; p < table.size(); ++p) {
        EXPECT_EQ(table[p].iID, static_cast<int32_t>(p));
        EXPECT_EQ(table[p].iPatternCode, codes[p]) << table[p].sName;
        EXPECT_EQ(table[p].iPrize, prizes[p]) << table[p].sName;
        // No pattern lies inside a pattern of a lower id.
        for (size_t q = 0; q < p; ++q) EXPECT_NE(table[p].iPatternCode & table[q].iPatternCode, table[p].iPatternCode);
    }
    EXPECT_EQ(PatternBingoCard::ConvertValueToIdx(16384), 0);
    EXPECT_EQ(PatternBingoCard::ConvertValueToIdx(1), 14);
    EXPECT_EQ(PatternBingoCard::ConvertValueToIdx(3), -1);
    EXPECT_EQ(PatternBingoCard::ColumnOf(18), 0);
    EXPECT_EQ(PatternBingoCard::ColumnOf(19), 1);
    EXPECT_EQ(PatternBingoCard::ColumnOf(90), 4);
}

TEST(TovenarCard, ScoresWonAndPossiblePatternsWithContainedOnesDropped) {
    const struct {
        const char* what;
        const char* marks;
        uint32_t bet;
        std::vector<int32_t> won, possible;
        int32_t totalWon, totalPossible;
    } cases[] = {
        {"three marks are not scored", "111000000000000", 1, {}, {}, 0, 0},
        {"four marks: one line short of a cell", "100100100100000", 1, {}, {2}, 0, 300},
        {"all but the last cell: only the blackout is possible",
         "111111111111110",
         1,
         {12, 10, 6},
         {15},
         34000,
         150000},
        {"a lucky hat pays alone over its lines", "100111101111100", 1, {12}, {}, 20000, 0},
        {"a blackout at bet 2 pays 1500 alone", "111111111111111", 2, {15}, {}, 300000, 0},
    };
    for (const auto& c : cases) {
        TestCard t(c.bet);
        t.Score(c.marks);
        EXPECT_EQ(t.card.vec_iWonPatternID(), c.won) << c.what;
        EXPECT_EQ(t.card.vec_iPossiblePatternID(), c.possible) << c.what;
        EXPECT_EQ(t.card.iTotalWon(), c.totalWon) << c.what;
        EXPECT_EQ(t.card.iTotalPossible(), c.totalPossible) << c.what;
        // A win leaves the card's bingo type Normal, the one type a Tovenar card has.
        EXPECT_EQ(t.card.iBingoType(), BingoMath::BingoType::Normal) << c.what;
    }
    TestCard nearly;
    nearly.Score("111111111111110");
    EXPECT_EQ(nearly.card.ary_iCellPossible()[14], 1500);
    EXPECT_EQ(nearly.card.ary_iBallPossibles()[NumberAt(14) - 1], 1500);
    EXPECT_EQ(nearly.card.vec_iPossiblePatternPos(), std::vector<int32_t>{14});
}

// A ball's gain on a card is what it completes in every cell holding its number: a number in two
// cells gains both cells' prizes, and the round's look-up agrees with the card's written table.
TEST(TovenarCard, ABallGainsOnEveryCellHoldingItsNumber) {
    uint32_t bet = 1;
    for (const bool repeated : {false, true}) {
        PatternBingoCard card(&bet);
        card.Init();
        std::vector<uint32_t> numbers;
        for (int32_t cell = 0; cell < 15; ++cell) numbers.push_back(NumberAt(cell));
        // Cells 12 and 14 (the last column's first and third) share a number.
        if (repeated) numbers[12] = numbers[14];
        card.SetCardNumber(numbers.data(), numbers.size());
        // Everything marked but those two cells: each completes the lines of its row and more.
        for (int32_t cell = 0; cell < 12; ++cell) card.MarkNumber(static_cast<int32_t>(numbers[cell]));
        card.MarkNumber(static_cast<int32_t>(numbers[13]));
        card.CheckAllPattern(0);
        const int32_t last = card.ary_iCellPossible()[14], bottom = card.ary_iCellPossible()[12];
        ASSERT_GT(last, 0);
        ASSERT_GT(bottom, 0);
        const auto n = static_cast<int32_t>(numbers[14]);
        const int32_t expected = repeated ? last + bottom : last;
        EXPECT_EQ(card.GainOn(n), expected) << repeated;
        EXPECT_EQ(card.ary_iBallPossibles()[static_cast<size_t>(n - 1)], expected) << repeated;
        EXPECT_EQ(card.GainOn(static_cast<int32_t>(numbers[0])), 0) << repeated;
        // Cleared, both the look-up and the written table are back to 0.
        card.ClearMark();
        EXPECT_EQ(card.GainOn(n), 0);
        EXPECT_EQ(card.ary_iBallPossibles()[static_cast<size_t>(n - 1)], 0);
    }
}

// A card's share of the next extra ball: the net possible over 90 % of the balls left, to three
// places; the card keeps its integer share (whole units + 1) too.
TEST(TovenarCard, PricesItsShareOfTheNextExtraBall) {
    const struct {
        const char* marks;
        int32_t extraBalls;
        int64_t thousandths;
        int32_t integerShare;
    } cases[] = {
        // Possible 3 with nothing absorbed: 300 / 2700.
        {"100100100100000", 0, 111, 100},
        // A blackout possible that absorbs the won 200 + 100 + 40: 116000 / 2700 = 42.963.
        {"111111111111110", 0, 42963, 4300},
        // The same after three extra balls: 116000 / 2430 = 47.737.
        {"111111111111110", 3, 47737, 4800},
        // After twelve extra balls nothing is priced.
        {"111111111111110", 12, 0, 0},
    };
    for (const auto& c : cases) {
        TestCard t;
        t.Score(c.marks, c.extraBalls);
        EXPECT_EQ(t.card.CreditThousandths(), c.thousandths) << c.marks << " after " << c.extraBalls;
        EXPECT_EQ(t.card.iExtraBallCredit(), c.integerShare) << c.marks << " after " << c.extraBalls;
    }
    TestCard t;
    t.Score("100100100100000");
    EXPECT_EQ(t.card.dExtraBallCredit(), engine::Decimal::Parse("0.111"));
}

// The share looked up after an extra ball is the divided one, for every count of balls and net
// prize units, in and past the table, and negative.
TEST(TovenarCard, LooksUpTheShareItWouldDivide) {
    for (int32_t n = -1; n <= 13; ++n)
        for (int64_t units = -50; units <= 5000; ++units) {
            const auto looked = PatternBingoCard::CreditOf(n, units);
            const auto divided = PatternBingoCard::CreditOf(n, units, true);
            ASSERT_EQ(looked.rounded, divided.rounded) << n << " " << units;
            ASSERT_EQ(looked.whole, divided.whole) << n << " " << units;
        }
    // 116000 / 2430 after three extra balls, as priced by a card.
    EXPECT_EQ(PatternBingoCard::CreditOf(3, 1160).rounded, 47737);
    EXPECT_EQ(PatternBingoCard::CreditOf(3, 1160).whole, 47736);
}

// Six cards (two groups of the table), with repeated and out-of-range numbers, against ball
// lists with repeats and strays: the table marks each card as its own ball-by-ball marking does.
TEST(TovenarCard, MarkTableMarksEveryCardAsBallByBall) {
    const auto [cards, lists] = bingotest::MarkTableCasesOnColumnsOf18();
    uint32_t bet = 1;
    std::vector<PatternBingoCard> byBall(cards.size(), PatternBingoCard(&bet));
    BingoMath::CardMarkTable table;
    for (size_t c = 0; c < cards.size(); ++c) {
        byBall[c].Init();
        byBall[c].SetCardNumber(cards[c].data(), cards[c].size());
        ASSERT_TRUE(table.Add(byBall[c].ary_iCardNumber().data(), PatternBingoCard::kBalls));
    }
    for (size_t l = 0; l < lists.size(); ++l) {
        std::vector<int32_t> codes(cards.size(), -1);
        table.MarkAll(lists[l].data(), lists[l].size(), [&](size_t k, int32_t code, int64_t) { codes[k] = code; });
        for (size_t c = 0; c < cards.size(); ++c) {
            PatternBingoCard bySet(&bet);
            bySet.Init();
            bySet.SetCardNumber(cards[c].data(), cards[c].size());
            bySet.AddMarks(codes[c]);
            byBall[c].ClearMark();
            byBall[c].MarkNumbers(lists[l].data(), lists[l].size());
            EXPECT_EQ(bySet.iCode(), byBall[c].iCode()) << "card " << c << ", list " << l;
            EXPECT_EQ(bySet.iMatchCount(), byBall[c].iMatchCount()) << "card " << c << ", list " << l;
        }
    }
}

// For every code of marks, the complete and one-short patterns the halves give are those found
// pattern by pattern.
TEST(TovenarPayTable, HalvesGiveEveryCodesCompleteAndOneShortPatterns) {
    const auto& table = MathGameFeature_QLV002::ary_PBPayCombo();
    std::vector<int32_t> masks;
    for (const auto& row : table) masks.push_back(row.iPatternCode);
    const BingoMath::PatternHalves halves(masks);
    for (int32_t code = 0; code < (1 << 15); ++code) {
        uint32_t complete = 0, oneShort = 0;
        for (size_t p = 0; p < masks.size(); ++p) {
            const int32_t missing = masks[p] & ~code;
            if (missing == 0) complete |= 1u << p;
            if (missing != 0 && (missing & (missing - 1)) == 0) oneShort |= 1u << p;
        }
        const auto outcome = halves.Of(code);
        ASSERT_EQ(outcome.complete, complete) << code;
        ASSERT_EQ(outcome.oneShort, oneShort) << code;
    }
}

// Every set of the sixteen patterns is paid the sum of its prizes.
TEST(TovenarPayTable, PrizeSumsPayEverySetOfPatterns) {
    const auto& table = MathGameFeature_QLV002::ary_PBPayCombo();
    std::vector<int32_t> prizes;
    for (const auto& row : table) prizes.push_back(row.iPrize);
    const BingoMath::PrizeSums sums(prizes);
    for (uint32_t set = 0; set < (1u << prizes.size()); ++set) {
        int64_t sum = 0;
        for (size_t p = 0; p < prizes.size(); ++p)
            if ((set >> p & 1) != 0) sum += prizes[p];
        ASSERT_EQ(sums.Of(set), sum) << set;
    }
}
