// Fennick's model card on its own twenty patterns: what a ball does to the per-ball records the
// views read.

#include "bingo/base/PBUtil.h"
#include "bingo/fennick/model/EnumPatternID.h"
#include "bingo/fennick/model/PBCard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

using RIZori::Fennick::BingoType;
using RIZori::Fennick::CellState;
using RIZori::Fennick::EnumPatternID;
using RIZori::Fennick::PBCard;

namespace {

// Column c of the card holds 18c + 1, 18c + 2, 18c + 3 in rows 0 to 2.
int32_t NumberOfCell(int32_t cell) { return 18 * (cell / 3) + cell % 3 + 1; }
// A number of the ball's column that is on no cell, a different one for every index.
int32_t MissNumber(int32_t index) { return 18 * (index % 5) + 4 + index / 5; }

void NumberCard(PBCard& card) {
    card.Init();
    for (int32_t cell = 0; cell < 15; ++cell)
        card.ary_tBingoCols()[static_cast<size_t>(cell / 3)].ary_iBalls[static_cast<size_t>(cell % 3)] =
            NumberOfCell(cell);
    card.SetCardNumber();
}

// Deals balls 0 to last, ball i marking cells[i] (or nothing for -1); extra balls from index 30.
void Deal(PBCard& card, const std::vector<int32_t>& cells) {
    for (int32_t index = 0; index < static_cast<int32_t>(cells.size()); ++index) {
        const int32_t cell = cells[static_cast<size_t>(index)];
        RIZori::PBBall ball;
        RIZori::PBUtil::ClassifyBallNumber(cell >= 0 ? NumberOfCell(cell) : MissNumber(index), index < 30 ? 0 : 1,
                                           index, ball, 18);
        if (index >= 30) card.ClearMark(index - 30);
        card.FillBallToCheck(ball);
    }
}

constexpr auto kBlackout = static_cast<int32_t>(EnumPatternID::Blackout);

}  // namespace

// The round pays a blackout within the dealt balls its pattern's 1500 and nothing on top (the
// table's dealt-blackout jackpot is nothing, and the server ignores the views' blackout notice),
// so the card's won total, which the win meter shows after each dealt ball, holds the 1500 the
// round will pay. The bingo kind still tells a dealt ball's blackout from an extra ball's.
TEST(FennickCard, ABlackoutWithinTheDealCountsOnlyWhatTheRoundPaysInTheCardsWon) {
    const struct Row {
        int32_t last;  // the ball that completes the card
        BingoType type;
    } rows[] = {{25, BingoType::Jackpot}, {29, BingoType::Jackpot}, {30, BingoType::Normal}};
    std::vector<int32_t> pays;
    for (const Row& row : rows) {
        PBCard card;
        NumberCard(card);
        // Fourteen cells on the balls before the last, the fifteenth on the last, then misses to 31.
        std::vector<int32_t> cells(32, -1);
        for (int32_t cell = 0; cell < 15; ++cell) cells[static_cast<size_t>(row.last - 14 + cell)] = cell;
        Deal(card, cells);
        ASSERT_TRUE(card.bIsBingo()) << row.last;
        EXPECT_EQ(card.iBingoType(), row.type) << row.last;
        for (int32_t b = row.last; b < 32; ++b)
            EXPECT_EQ(card.ary_iEachBallCardWon()[static_cast<size_t>(b)], 1500) << row.last << " at " << b;
        const auto at = static_cast<size_t>(row.last);
        EXPECT_EQ(card.ary2_iCandidateWPID()[at], std::vector<int32_t>{kBlackout}) << row.last;
        ASSERT_EQ(card.ary2_iCandidatePay()[at].size(), 1u) << row.last;
        // Its pay is what it adds on top of the patterns won on the balls before it.
        pays.push_back(card.ary2_iCandidatePay()[at][0]);
        EXPECT_GT(pays.back(), 0) << row.last;
        EXPECT_LT(pays.back(), 1500) << row.last;
        EXPECT_EQ(pays.back(), pays.front()) << row.last;
    }
}

// Four marks on the bottom row make BottomOneLine one cell away at cell 14; the fifth completes
// it. TopOneLine won first and TopTwoLine later: the later pays 97, weighs 197, the card won 100.
TEST(FennickCard, LinesWonOneAfterAnotherPayWhatTheyAddAndTheCardWonCountsTheLargest) {
    {
        PBCard card;
        NumberCard(card);
        Deal(card, {2, 5, 8, 11, 14});
        EXPECT_EQ((*card.GetCellStateBySeq(3))[14], CellState::HitPossible);
        EXPECT_EQ(card.ary2_iEachBallCellPossible()[3][14], 3);
        for (int32_t cell : {2, 5, 8, 11, 14}) EXPECT_EQ((*card.GetCellStateBySeq(4))[cell], CellState::HitPattern);
        EXPECT_EQ(card.ary2_iCandidateWPID()[4], std::vector<int32_t>{0});
        EXPECT_EQ(card.ary2_iCandidatePay()[4], std::vector<int32_t>{3});
        EXPECT_EQ(card.ary_iEachBallIncreaseWon()[4], 3);
        EXPECT_EQ(card.ary_iEachBallCardWon()[4], 3);
    }
    {
        PBCard card;
        NumberCard(card);
        Deal(card, {0, 3, 6, 9, 12, 1, 4, 7, 10, 13});
        EXPECT_EQ(card.ary_iEachBallCardWon()[4], 3);
        // CenterOneLine, won with it, lies inside it and is not counted.
        EXPECT_EQ(card.ary2_iCandidateWPID()[9], std::vector<int32_t>{static_cast<int32_t>(EnumPatternID::TopTwoLine)});
        EXPECT_EQ(card.ary2_iCandidatePay()[9], std::vector<int32_t>{97});
        EXPECT_EQ(card.ary_iEachBallIncreaseWon()[9], 197);
        EXPECT_EQ(card.ary_iEachBallCardWon()[9], 100);
    }
}

// SuperSquare one cell away squeezes the card from that ball on and its cell blinks as a squeeze
// cell; another pattern one away on the same cell later (BigI) keeps it so; completing SuperSquare ends
// the squeeze from that ball on.
TEST(FennickCard, SuperSquareOneAwaySqueezesUntilItIsWon) {
    PBCard card;
    NumberCard(card);
    Deal(card, {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 13, 7, 14});
    const auto& squeeze = card.ary_bIsSqueeze();
    EXPECT_FALSE(squeeze[9]);
    EXPECT_TRUE(squeeze[10]);
    EXPECT_TRUE(squeeze[11]);
    EXPECT_FALSE(squeeze[12]);
    EXPECT_FALSE(squeeze[39]);
    EXPECT_EQ((*card.GetCellStateBySeq(10))[14], CellState::HitSqueezePossible);
    const auto& eleventh = card.ary_cScenario()[11].vec_iPossiblePatternInfo();
    EXPECT_NE(std::find(eleventh.begin(), eleventh.end(), static_cast<int32_t>(EnumPatternID::BigI)), eleventh.end());
    EXPECT_EQ((*card.GetCellStateBySeq(11))[14], CellState::HitSqueezePossible);
    EXPECT_EQ((*card.GetCellStateBySeq(12))[14], CellState::HitPattern);
    EXPECT_FALSE(card.bIsBingo());
}

// The card's own price estimate after the full check: what the possible patterns add over the win
// the likeliest of them would replace, spread over the balls left, plus one.
TEST(FennickCard, TheExtraBallEstimateLeavesOutTheWinAPossiblePatternWouldReplace) {
    PBCard card;
    NumberCard(card);
    // TopOneLine won; TopTwoLine (and CenterOneLine inside it) one away at cell 7, AntiTriangle at 8.
    Deal(card, {0, 3, 6, 9, 12, 1, 4, 10, 13});
    card.CheckAllPattern();
    EXPECT_EQ(card.vec_iWonPatternID(), std::vector<int32_t>{static_cast<int32_t>(EnumPatternID::TopOneLine)});
    EXPECT_EQ(card.iTotalPossible(), 108);
    EXPECT_EQ(card.iNextExtraBallCredit(), (108 - 3) / 30 + 1);
    // The wild-ball candidate is the cell with the most to gain: cell 7 (TopTwoLine) over cell 8.
    EXPECT_EQ(card.iCandidateNumber(), NumberOfCell(7));
    EXPECT_EQ(card.iCandidatePossible(), 100);
}

// A Fennick card takes the forty ball indexes of its tray, 0 to 39: a ball at 40 or 41 marks
// nothing and has no cell states.
TEST(FennickCard, TheCardTakesBallIndexesZeroToThirtyNineOnly) {
    PBCard card;
    NumberCard(card);
    std::vector<int32_t> cells(42, -1);
    cells[39] = 0;
    cells[40] = 1;
    cells[41] = 2;
    Deal(card, cells);
    ASSERT_NE(card.GetCellStateBySeq(39), nullptr);
    EXPECT_EQ((*card.GetCellStateBySeq(39))[0], CellState::HitNumber);
    for (const int32_t index : {40, 41, -1}) EXPECT_EQ(card.GetCellStateBySeq(index), nullptr) << index;
    EXPECT_EQ((*card.GetCellStateBySeq(39))[1], CellState::None);
}
