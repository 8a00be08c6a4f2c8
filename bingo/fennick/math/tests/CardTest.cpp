// Fennick's card scoring and pay table, at bet 1 unless a case says otherwise.

#include "bingo/fennick/math/MathGameFeature_QLV007.h"
#include "bingo/fennick/math/PatternBingoCard.h"
#include "bingo/fennick/math/Utility.h"
#include "bingo/host/MissionSystem.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using MathDLL_QLV007::MathGameFeature_QLV007;
using MathDLL_QLV007::Data::PatternBingoCard;

namespace {

// Cell (column c, row r) of the test card holds 18c + r + 1.
int32_t NumberAt(int32_t cell) { return 18 * (cell / 3) + cell % 3 + 1; }

// Wraps a card whose numbers rise with the cell index, so a test can name cells and have them
// turned into balls. Cells run down the columns: cell 13 is column 4, row 1, and holds 18 * 4 + 1
// + 1 = 74.
struct TestCard {
    // Must stay declared before card, because members initialise in declaration order and card is
    // built from bet.
    uint32_t bet;
    PatternBingoCard card{bet};
    explicit TestCard(uint32_t b = 1) : bet(b) {
        std::vector<uint32_t> numbers;
        for (int32_t cell = 0; cell < 15; ++cell) numbers.push_back(static_cast<uint32_t>(NumberAt(cell)));
        card.SetCardNumber(numbers);
    }
    // Marks the mask's cells (character j for cell j) and scores after n extra balls.
    void Score(const std::string& mask, int32_t n = 0) {
        // Marks from an earlier Score would otherwise stay on the card, and the same TestCard is
        // rescored in several tests.
        card.ClearMark();
        for (int32_t cell = 0; cell < 15; ++cell)
            if (mask[static_cast<size_t>(cell)] == '1') card.MarkNumber(NumberAt(cell));
        card.CheckAllPattern(n);
    }
};

// A mask from the cells of rows: "T" top, "C" centre, "B" bottom, less the cells listed.
std::string Rows(const std::string& rows, std::vector<int32_t> without = {}) {
    // Character j stands for cell j, and cell % 3 picks the row letter, so "T" sets cells 0, 3, 6,
    // 9 and 12. The cells in without are cleared last and so win over the rows: Rows("B", {8})
    // leaves 2, 5, 11 and 14.
    std::string mask(15, '0');
    for (int32_t cell = 0; cell < 15; ++cell) {
        const char row = "TCB"[cell % 3];
        if (rows.find(row) != std::string::npos) mask[static_cast<size_t>(cell)] = '1';
    }
    for (int32_t cell : without) mask[static_cast<size_t>(cell)] = '0';
    return mask;
}

}  // namespace

TEST(FennickPayTable, TwentyPatternsWithTheirCodesAndPrizes) {
    MathGameFeature_QLV007::InitPattern();
    const auto& table = MathGameFeature_QLV007::ary_PBPayCombo();
    ASSERT_EQ(table.size(), 20u);
    // Cell j is bit 14 - j of a code. The bottom row, cells 2, 5, 8, 11 and 14, gives 4096 + 512 +
    // 64 + 8 + 1 = 4681, which is id 0. Ids 1 and 2 are the centre and top rows.
    const int32_t codes[] = {4681, 9362,  18724, 5457,  17748, 5001, 18660, 19116, 6825,  21845,
                             7865, 20156, 14043, 28086, 23405, 8057, 30167, 23533, 31599, 32767};
    int32_t prizes = 0;
    for (int32_t k = 0; k < 20; ++k) {
        EXPECT_EQ(table[static_cast<size_t>(k)].iID, k);
        EXPECT_EQ(table[static_cast<size_t>(k)].iPatternCode, codes[k]) << k;
        prizes += table[static_cast<size_t>(k)].iPrize;
    }
    EXPECT_EQ(prizes, 3645);
    EXPECT_EQ(table[19].iPrize, 1500);
    EXPECT_EQ(table[19].sName, "BingoBingo");
    // Each pattern that contains another has the higher id.
    for (const auto& a : table) {
        for (const auto& b : table) {
            // a contains b when masking a with b leaves b whole. Id 13 is 28086 = 18724 + 9362,
            // the top and centre rows, so it contains ids 1 and 2. A pattern contains itself,
            // hence the id test.
            if (a.iID != b.iID && (a.iPatternCode & b.iPatternCode) == b.iPatternCode) {
                EXPECT_GT(a.iID, b.iID);
            }
        }
    }
    // The parentheses select the count-and-value constructor: ten zeros, not the two entries 10
    // and 0.
    EXPECT_EQ(MathGameFeature_QLV007::PickMultiPerGame(), std::vector<uint32_t>(10, 0));
}

TEST(FennickCard, ColumnsOfEighteen) {
    struct Case {
        int32_t number, column;
    };
    // The cases sit on both sides of column edges and agree with (number - 1) / 18: 18 gives 0, 19
    // gives 1, 72 gives 3 and 73 gives 4.
    for (const Case& c : {Case{1, 0}, Case{18, 0}, Case{19, 1}, Case{36, 1}, Case{72, 3}, Case{73, 4}, Case{90, 4}})
        EXPECT_EQ(MathDLL_QLV007::Utility::ColumnOf(c.number), c.column) << c.number;
}

TEST(FennickCard, ScoresWonAndPossiblePatternsAsTheTableSays) {
    struct Case {
        const char* what;
        std::string mask;
        // positions[i] is the one cell that possible[i] still misses. The vectors are compared in
        // order, so a reordered list fails too.
        std::vector<int32_t> won, possible, positions;
        // At bet 1 the first two are 100 times the table's prizes, while cover is in prize units
        // and has the prizes already won beneath a possible pattern taken off.
        int32_t totalWon, totalPossible, cover;
    };
    // In the second case id 13 misses cell 13, and ids 6 and 4 both miss cell 8. Their prizes sum
    // to 100 + 18 = 118, hence 11800. The top row, worth 3, is already won inside id 13, so cover
    // is 115. The centre row also misses cell 13 but is left out because id 13 contains it.
    const std::vector<Case> cases{
        {"top row", Rows("T"), {2}, {}, {}, 300, 0, 0},
        {"top row and the centre row without cell 13", Rows("TC", {13}), {2}, {13, 6, 4}, {13, 8, 8}, 300, 11800, 115},
        {"bottom row without cell 8", Rows("B", {8}), {}, {0}, {8}, 0, 300, 3},
    };
    for (const Case& c : cases) {
        TestCard t;
        t.Score(c.mask);
        EXPECT_EQ(t.card.vec_iWonPatternID(), c.won) << c.what;
        EXPECT_EQ(t.card.vec_iPossiblePatternID(), c.possible) << c.what;
        EXPECT_EQ(t.card.vec_iPossiblePatternPos(), c.positions) << c.what;
        EXPECT_EQ(t.card.iTotalWon(), c.totalWon) << c.what;
        EXPECT_EQ(t.card.iTotalPossible(), c.totalPossible) << c.what;
        EXPECT_EQ(t.card.iTotalPossibleIncludeCover(), c.cover) << c.what;
    }
    TestCard t;
    t.Score(Rows("TC", {13}));
    EXPECT_EQ(t.card.ary_iCellPossible()[13], 100);
    EXPECT_EQ(t.card.ary_iCellPossible()[8], 18);
    // Ball gains are indexed by number - 1. Ball 74 completes id 13 for 100, less the 3 of the top
    // row it replaces. Ball 39 completes ids 4 and 6, neither of which contains the top row, so
    // its 18 stays whole.
    EXPECT_EQ(t.card.ary_iBallPossibles()[static_cast<size_t>(NumberAt(13) - 1)], 97);
    EXPECT_EQ(t.card.ary_iBallPossibles()[static_cast<size_t>(NumberAt(8) - 1)], 18);
}

// The cell pays, written out when read, are each priced possible pattern's prize on the cell it
// misses, through scorings, a drop of the possible pays and a clear.
TEST(FennickCard, CellPaysFollowThePossiblePatternsAsTheCardStands) {
    MathGameFeature_QLV007::InitPattern();
    const auto& table = MathGameFeature_QLV007::ary_PBPayCombo();
    // Rebuilds the cell pays from the card's own lists of possible patterns. The sum has to
    // accumulate, since two patterns can miss the same cell, as ids 4 and 6 do at cell 8. Unpriced
    // cards expect zeros even though their lists may still hold ids.
    const auto expected = [&](const PatternBingoCard& card, bool priced) {
        std::array<int32_t, 15> pays{};
        if (!priced) return pays;
        const auto& ids = card.vec_iPossiblePatternID();
        const auto& positions = card.vec_iPossiblePatternPos();
        for (size_t i = 0; i < ids.size(); ++i)
            pays[static_cast<size_t>(positions[i])] += table[static_cast<size_t>(ids[i])].iPrize;
        return pays;
    };
    struct Step {
        const char* what;
        std::string mask;
        int32_t n;
        enum { kScore, kDrop, kClear } action;
    };
    // The steps share one card and their order matters: each starts from what the one before left,
    // so pays kept over from an earlier scoring, drop or clear would show up as a mismatch.
    const std::vector<Step> steps{
        {"top and centre rows short of cell 13", Rows("TC", {13}), 0, Step::kScore},
        {"the same again, rescored", Rows("TC", {13}), 3, Step::kScore},
        {"bottom row short of cell 8", Rows("B", {8}), 0, Step::kScore},
        {"its possible pays dropped", Rows("B", {8}), 10, Step::kDrop},
        {"top row short of two cells", Rows("T", {0, 3}), 2, Step::kScore},
        {"cleared", "", 0, Step::kClear},
        {"centre row short of cell 1, unpriced", Rows("C", {1}), 10, Step::kScore},
        {"top and centre rows short of cell 13, priced again", Rows("TC", {13}), 9, Step::kScore},
    };
    TestCard t;
    bool priced = true;
    for (const Step& step : steps) {
        switch (step.action) {
            case Step::kScore:
                t.Score(step.mask, step.n);
                // Nine extra balls is the last count that is still priced; the steps with 9 and 10
                // stand on either side of that limit.
                priced = step.n <= 9;
                break;
            case Step::kDrop:
                t.card.DropPossible();
                priced = false;
                break;
            case Step::kClear:
                t.card.ClearMark();
                // Expected pays come from the lists again here, so pays left behind by the clear
                // without a matching possible pattern would fail.
                priced = true;
                break;
        }
        EXPECT_EQ(t.card.ary_iCellPossible(), expected(t.card, priced)) << step.what;
    }
    // A priced scoring with possible patterns pays on some cell.
    t.Score(Rows("TC", {13}));
    // Guards against an empty match: the loop above would also pass if lists and pays were all
    // empty throughout.
    EXPECT_NE(t.card.ary_iCellPossible(), (std::array<int32_t, 15>{})) << "some cell pays";
}

TEST(FennickCard, AFullCardPaysTheBingoAloneAndRaisesItsMissionOnce) {
    int32_t bingos = 0;
    const Tormelis::MissionSystem::Event::Handler count([&](BingoProtocol::GameType game) {
        if (game == BingoProtocol::GameType::Fennick) ++bingos;
    });
    // The event is static and outlives the test, while the handler refers to the local bingos. It
    // has to be removed before the test returns, or a later full card could write to a dead
    // variable.
    Tormelis::MissionSystem::_bingo().Add(count);
    TestCard t(2);
    t.Score(std::string(15, '1'));
    Tormelis::MissionSystem::_bingo().Remove(count);
    // A full mask matches all twenty codes, yet just the id that contains the others is listed and
    // paid: 1500 * 100 * bet 2 = 300000.
    EXPECT_EQ(t.card.vec_iWonPatternID(), std::vector<int32_t>{19});
    EXPECT_EQ(t.card.iTotalWon(), 300000);
    EXPECT_TRUE(t.card.vec_iPossiblePatternID().empty());
    EXPECT_EQ(bingos, 1);
}

TEST(FennickCard, FromTheTenthExtraBallNothingIsPriced) {
    TestCard t;
    t.Score(Rows("B", {8}), 10);
    // The pattern is still found, but the 300 and 3 it is worth with no extra balls drop to zero.
    EXPECT_EQ(t.card.vec_iPossiblePatternID(), std::vector<int32_t>{0});
    EXPECT_EQ(t.card.iTotalPossible(), 0);
    EXPECT_EQ(t.card.iTotalPossibleIncludeCover(), 0);
    for (int32_t gain : t.card.ary_iBallPossibles()) EXPECT_EQ(gain, 0);
    // Unreduced, in rising id order, from then on.
    t.Score(Rows("TC", {13}), 10);
    // The centre row, id 1, stays listed beside id 13 that contains it, whereas a priced scoring
    // of the same mask gives 13, 6, 4.
    EXPECT_EQ(t.card.vec_iPossiblePatternID(), (std::vector<int32_t>{1, 4, 6, 13}));
}

TEST(FennickCard, BallsOffTheCardOrOfNoNumberMarkNothing) {
    TestCard t;
    // 0, 91 and -3 lie outside 1 to 90. 4 belongs to column 0, but the card holds just 1, 2 and 3
    // there.
    for (int32_t n : {0, 4, 91, -3}) t.card.MarkNumber(n);
    BingoMath::PBBall ball;
    MathDLL_QLV007::Utility::ClassifyBallNumber(0, 0, 0, ball);
    t.card.FillBallToCheck(ball);
    EXPECT_EQ(t.card.iMatchCount(), 0);
    EXPECT_EQ(t.card.CalculateCode(), 0);
    MathDLL_QLV007::Utility::ClassifyBallNumber(19, 0, 0, ball);
    t.card.FillBallToCheck(ball);
    // 19 is the top number of column 1, which is cell 3, so bit 11 is set. This shows that the
    // empty result above did not come from a card that ignores balls.
    EXPECT_EQ(t.card.CalculateCode(), 1 << (14 - 3));
}
