/*
 * Checks the pattern table, the bonus card and the bonus manager directly, with no host and no
 * packets. The helpers number the card so that its cells and the filler balls never meet, which
 * lets a test choose which cells a round hits and on which ball. Play feeds such balls to a single
 * card, while the manager test hands over eight rounds at once and reads back what their replay
 * won.
 */
#include "bingo/birrolet/model/BonusManager.h"
#include "bingo/birrolet/model/PBBonusCard.h"
#include "bingo/birrolet/model/PBPattern.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace RIZori::Birrolet;

namespace {

// The bonus card's numbers: column c holds 12c + 1 to 12c + 3, so cell i holds 12 (i / 3) + i % 3 + 1
// and 12c + 4 to 12c + 12 are on no cell.
int32_t NumberOfCell(int32_t cell) { return 12 * (cell / 3) + cell % 3 + 1; }

std::vector<int32_t> CardNumbers() {
    std::vector<int32_t> numbers;
    for (int32_t cell = 0; cell < 15; ++cell) numbers.push_back(NumberOfCell(cell));
    return numbers;
}

// 35 balls of a round: the given cells' numbers first, then numbers on no cell.
std::vector<int32_t> Round(const std::vector<int32_t>& cells) {
    std::vector<int32_t> balls;
    // The chosen cells come first, so ball i hits cells[i]. The tests rely on this when they ask
    // for the state after a given ball.
    for (int32_t cell : cells) balls.push_back(NumberOfCell(cell));
    // Fills up with 4 to 12, 16 to 24 and so on. There are 45 such numbers, so the list reaches 35
    // even when no cell is given.
    for (int32_t n = 1; n <= 60 && balls.size() < 35; ++n)
        if ((n - 1) % 12 >= 3) balls.push_back(n);
    return balls;
}

// The index doubles as the ball's sequence number, counted from 0, which is what GetCellStateBySeq
// is asked for later.
void Play(PBBonusCard& card, const std::vector<int32_t>& balls) {
    for (int32_t i = 0; i < static_cast<int32_t>(balls.size()); ++i) {
        PBBall ball;
        PBUtil::ClassifyBallNumber(balls[static_cast<size_t>(i)], 0, i, ball);
        card.FillBallToCheck(ball);
    }
}

}  // namespace

TEST(BirroletPatterns, TableHasTwentyOnePatternsWithSubPatternsFirst) {
    const auto& table = PBPattern::patterns();
    ASSERT_EQ(table.size(), 21u);
    const struct {
        int32_t id, prize, code, count;
    } rows[] = {{0, 2, 4681, 5},      {4, 5, 28679, 6},     {8, 25, 3960, 8},     {12, 50, 31015, 9},
                {14, 100, 23405, 10}, {17, 200, 12282, 11}, {19, 500, 31599, 12}, {20, 1500, 32767, 15}};
    // The code is a mask of 15 cells and the count its set bits: 4681 is 1 + 8 + 64 + 512 + 4096,
    // five cells, and 32767 has all fifteen.
    for (const auto& r : rows) {
        const auto& p = table[static_cast<size_t>(r.id)];
        EXPECT_EQ(p.ID, r.id);
        EXPECT_EQ(p.iPrize, r.prize) << p.sName;
        EXPECT_EQ(p.iCode, r.code) << p.sName;
        EXPECT_EQ(p.iCount, r.count) << p.sName;
    }
    EXPECT_EQ(table[20].sName, "Blackout");
    for (const auto& p : table) {
        for (const auto& q : table) {
            // One pattern lies inside another when masking leaves it unchanged: 28679 & 31015 is
            // 28679, so pattern 4 has to come before pattern 12.
            if (q.iCode != p.iCode && (q.iCode & p.iCode) == q.iCode) {
                EXPECT_LT(q.ID, p.ID) << p.sName << " covers " << q.sName;
            }
        }
    }
    EXPECT_EQ(PBPattern::GetPatternByID(21), nullptr);
    EXPECT_EQ(PBPattern::GetPatternByID(-1), nullptr);
    // A shape of four characters gets the code -1 instead of a partial mask.
    EXPECT_EQ(RIZori::PBPattern(0, "Short", 1, "0101").iCode, -1);
}

// A ball on a middle cell marks its whole column; the expansion never reaches another column,
// and a cell already marked is not counted again.
TEST(BirroletBonusCard, MiddleCellExpandsItsColumn) {
    PBBonusCard card(0, PBPattern::patterns());
    card.SetCardNumber(CardNumbers());
    // Cell 6 is the top of column 2 and cell 7 its middle; their numbers 25 and 26 are drawn as
    // balls 0 and 1.
    Play(card, {NumberOfCell(6), NumberOfCell(7)});
    EXPECT_EQ(card.iMatchCount(), 3) << "the top cell was marked already; the bottom and middle cells are added";
    EXPECT_TRUE(card.ary_bHasExpanding()[1]);
    EXPECT_EQ(card.ary_iExpandingCellIdx()[1], 7);
    EXPECT_EQ(card.ary_iExpandingColumnIdx()[1], 2);
    EXPECT_FALSE(card.ary_bHasExpanding()[0]);
    // Each of the five columns has one middle cell, so after cell 7 the cells 1, 4, 10 and 13 are
    // left.
    EXPECT_EQ(card.iReaminExpandingCellCount(), 4);
    const auto* state = card.GetCellStateBySeq(1);
    ASSERT_NE(state, nullptr);
    for (int32_t cell : {6, 7, 8}) EXPECT_EQ((*state)[static_cast<size_t>(cell)], RIZori::CellState::HitNumber) << cell;
    // Cells 5 and 9 are the direct neighbours of 6 to 8 by index but belong to columns 1 and 3, so
    // they would show an expansion that runs too far.
    for (int32_t cell : {3, 5, 9, 11}) EXPECT_EQ((*state)[static_cast<size_t>(cell)], RIZori::CellState::None) << cell;
}

// With one middle cell left it shows the full card's prize, squeezed, on every ball until it is
// hit, and hitting it completes the card; a bonus round's full card is no dealt-ball jackpot.
TEST(BirroletBonusCard, LastMiddleCellCompletesTheCard) {
    PBBonusCard card(3, PBPattern::patterns());
    card.SetCardNumber(CardNumbers());
    Play(card, Round({1, 4, 10, 13}));
    EXPECT_EQ(card.iReaminExpandingCellCount(), 1);
    EXPECT_EQ(card.GetOnlyOneNotExpandingYetColumnIdx(), 2);
    // Ball 3 hits the fourth middle cell, so from there to the last ball, 34, only cell 7 is
    // awaited.
    for (int32_t s : {3, 4, 20, 34}) {
        EXPECT_EQ((*card.GetCellStateBySeq(s))[7], RIZori::CellState::HitSqueezePossible) << s;
        EXPECT_EQ(card.ary2_iEachBallCellPossible()[static_cast<size_t>(s)][7], 1500) << s;
    }
    EXPECT_FALSE(card.bIsBingo());

    PBBonusCard full(4, PBPattern::patterns());
    full.SetCardNumber(CardNumbers());
    Play(full, Round({1, 4, 10, 13, 7}));
    // Five middle cells mark three cells each, which fills all 15. The patterns are checked after
    // the last ball and before the wins are read.
    full.CheckAllPattern();
    EXPECT_TRUE(full.bIsBingo());
    EXPECT_EQ(full.iMatchCount(), 15);
    // The smaller patterns inside the full card are not listed or paid as well, so the win is 1500
    // and no more.
    EXPECT_EQ(full.vec_iWonPatternID(), std::vector<int32_t>{20});
    EXPECT_EQ(full.iTotalWon(), 1500);
    EXPECT_FALSE(full.IsHitNormalBallJackpot(4, 20));
    EXPECT_EQ(full.iReaminExpandingCellCount(), 0);
}

TEST(BirroletBonusCard, NumbersNeedFifteen) {
    PBBonusCard card(0, PBPattern::patterns());
    // One number short refuses the whole list, and the card keeps its zeros.
    card.SetCardNumber(std::vector<int32_t>(14, 9));
    EXPECT_EQ(card.ary_iCardNumber()[0], 0);
    std::vector<int32_t> sixteen = CardNumbers();
    sixteen.push_back(60);
    // A number past the fifteenth is ignored, so the last cell still holds 51 and not 60.
    card.SetCardNumber(sixteen);
    EXPECT_EQ(card.ary_iCardNumber()[14], NumberOfCell(14));
    EXPECT_EQ(card.ary_tBingoCols()[4].ary_iBalls[2], NumberOfCell(14));
}

// Two triggering cards, each replayed round by round on its own cards at the end of the base
// game, once; the totals are the server's round wins in whole credits.
TEST(BirroletBonusManager, EightRoundsPerTriggeringCard) {
    BonusManager bonus(PBPattern::patterns());
    bonus.InitAllResults();
    EXPECT_FALSE(bonus.bHasBonusGame());
    bonus.GameEndSetBonusGameData();
    EXPECT_EQ(bonus.iTotalBonusGameWon(), 0);
    EXPECT_TRUE(bonus.GetBonusCardIDsSequence().empty());

    std::vector<int32_t> balls;
    const std::vector<std::vector<int32_t>> rounds{{1, 4, 7, 10, 13}, {}, {0, 3, 6, 9, 12}, {}, {}, {},
                                                   {2, 5, 8, 11, 14}, {}};
    // The rounds lie one after another, 35 balls each, so round r starts at ball 35r.
    for (const auto& cells : rounds) {
        const auto round = Round(cells);
        balls.insert(balls.end(), round.begin(), round.end());
    }
    ASSERT_EQ(balls.size(), 280u);
    // These wins are in hundredths. The 150 makes 1 whole credit; the 50 + 49 of the next call are
    // added before dividing and make 0.
    bonus.SetBonusData({150, 0, 0, 0, 0, 0, 0, 0}, balls, 2, CardNumbers());
    bonus.SetBonusData({50, 49, 0, 0, 0, 0, 0, 0}, balls, 0, CardNumbers());
    // This has one win instead of eight, and card 4 where the cards are 0 to 3. It is ignored and
    // takes no place in the sequence.
    bonus.SetBonusData({100}, balls, 4, CardNumbers());
    EXPECT_TRUE(bonus.bHasBonusGame());
    EXPECT_EQ(bonus.ary_iBonusGameSeq(), (std::array<int32_t, 4>{2, 0, -1, -1}));
    EXPECT_EQ(bonus.CalculateBonusGameWonCardID(2), 1);
    EXPECT_EQ(bonus.CalculateBonusGameWonCardID(0), 0) << "99 hundredths are no whole credit";

    bonus.GameEndSetBonusGameData();
    // The repeated call must change nothing: the total stays 1 and each card stays listed once, in
    // the order the cards were set.
    bonus.GameEndSetBonusGameData();
    EXPECT_EQ(bonus.iTotalBonusGameWon(), 1);
    EXPECT_EQ(bonus.GetBonusCardIDsSequence(), (std::vector<int32_t>{2, 0}));
    const IBonusResultSet* set = bonus.GetBonusResultSetByCardID(2);
    ASSERT_NE(set, nullptr);
    // The replay pays by the pattern table, not by the server's wins: the five middle cells fill
    // the card for 1500, the top and bottom rows bring 2 each, and filler rounds bring 0. That is
    // why this sums to 1504 while the manager's total is 1.
    EXPECT_EQ(set->GetEachRoundWon(), (std::array<int32_t, 8>{1500, 0, 2, 0, 0, 0, 2, 0}));
    EXPECT_EQ(set->TotalWon(), 1504);
    ASSERT_NE(set->GetEachRoundNumbersByRound(2), nullptr);
    EXPECT_EQ(set->GetEachRoundNumbersByRound(2)->at(0), NumberOfCell(0));
    const PBBonusCard* first = set->GetEachRoundDataByRound(0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->bIsBingo());
    EXPECT_TRUE(first->ary_bHasExpanding()[0]);
    EXPECT_EQ(set->GetEachRoundDataByRound(8), nullptr);
    EXPECT_EQ(set->GetEachRoundNumbersByRound(-1), nullptr);
    EXPECT_EQ(bonus.GetBonusResultSetByCardID(4), nullptr);

    bonus.InitAllResults();
    EXPECT_FALSE(bonus.bHasBonusGame());
    EXPECT_EQ(bonus.GetBonusResultSetByCardID(2)->TotalWon(), 0);
    EXPECT_EQ(bonus.ary_iBonusGameSeq(), (std::array<int32_t, 4>{-1, -1, -1, -1}));
}
