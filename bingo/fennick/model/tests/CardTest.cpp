// Fennick's model card on its own twenty patterns: what a ball does to the per-ball records the
// views read.

#include "bingo/base/PBUtil.h"
#include "bingo/fennick/model/EnumPatternID.h"
#include "bingo/fennick/model/PBCard.h"

#include <gtest/gtest.h>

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
