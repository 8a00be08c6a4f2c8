/*
 * Feeds BonusManager and BonusResultSet made-up bonus data and checks the bookkeeping, the
 * replayed rounds and the handling of short or out-of-range input. SetBonusData takes the wins,
 * balls and numbers for one card, GameEndSetBonusGameData then publishes the card order and the
 * total, and InitAllResults empties both for the next round. Two win figures run side by side: the
 * wins handed in, counted in hundredths of a credit, and the score the replay works out itself
 * from balls and card numbers. The helpers build balls whose hits are known in advance.
 */
#include "bingo/quenmoor/model/BonusManager.h"
#include "bingo/quenmoor/model/tests/ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace RIZori::Quenmoor;
using qmodeltest::NumberOfCell;

namespace {

// Cells run down the columns, three to a column, so the top row is cells 0, 3, 6, 9 and 12 with
// numbers 1, 13, 25, 37 and 49.
std::vector<int32_t> CardNumbers() {
    std::vector<int32_t> numbers;
    for (int32_t cell = 0; cell < 15; ++cell) numbers.push_back(NumberOfCell(cell));
    return numbers;
}

// Numbers on no row of the card of NumberOfCell: 4 to 12, 16 to 24, ...
std::vector<int32_t> OffCard(size_t count) {
    std::vector<int32_t> numbers;
    // n runs 1 to 60 and wraps round. Nine of every twelve numbers pass the test, 45 in all, so a
    // count above 45 would bring repeats.
    for (int32_t n = 1; numbers.size() < count; n = n % 60 + 1)
        if ((n - 1) % 12 >= 3) numbers.push_back(n);
    return numbers;
}

// Round 0 ends with the top row's 1, 13, 25 and round 1 with 37, 49: from round 2 on the
// locked numbers complete TopOneLine before the first ball.
std::vector<int32_t> BonusBalls() {
    std::vector<int32_t> balls;
    for (int32_t round = 0; round < 8; ++round) {
        auto numbers = OffCard(30);
        // OffCard(30) ends in 40, 41, 42, and these are overwritten so that the hits are the
        // round's last three balls.
        if (round == 0) std::copy_n(std::vector<int32_t>{1, 13, 25}.begin(), 3, numbers.end() - 3);
        // Overwrites positions 27 and 28 and leaves 42 as the last ball, so the row is completed
        // by the second-last ball of round 1.
        if (round == 1) std::copy_n(std::vector<int32_t>{37, 49}.begin(), 2, numbers.end() - 3);
        balls.insert(balls.end(), numbers.begin(), numbers.end());
    }
    return balls;
}

// One win per round in hundredths of a credit, 2050 in total. They are not derived from
// BonusBalls, whose replay scores 21 credits by itself.
const std::vector<int32_t> kWins{500, 0, 1250, 0, 0, 0, 0, 300};

}  // namespace

TEST(ModelBonus, RecordsCardsInArrivalOrderAndTotalsInWholeCredits) {
    BonusManager bonus;
    EXPECT_FALSE(bonus.bHasBonusGame());
    bonus.SetBonusData(kWins, BonusBalls(), 3, CardNumbers());
    bonus.SetBonusData(kWins, BonusBalls(), 1, CardNumbers());
    bonus.SetBonusData(kWins, BonusBalls(), 4, CardNumbers());  // no such card
    EXPECT_TRUE(bonus.bHasBonusGame());
    // Arrival order is recorded at once, with -1 in unused places; the refused card 4 takes no
    // place.
    EXPECT_EQ(bonus.ary_iBonusGameSeq(), (std::array<int32_t, 4>{3, 1, -1, -1}));
    EXPECT_EQ(bonus.CalculateBonusGameWonCardID(3), 20);  // 2050 / 100, truncated
    EXPECT_TRUE(bonus.GetBonusCardIDsSequence().empty());
    bonus.GameEndSetBonusGameData();
    // Ending the game twice must not count the cards twice: the total stays 20 + 20 = 40.
    bonus.GameEndSetBonusGameData();
    EXPECT_EQ(bonus.GetBonusCardIDsSequence(), (std::vector<int32_t>{3, 1}));
    EXPECT_EQ(bonus.iTotalBonusGameWon(), 40);
    EXPECT_EQ(bonus.GetBonusResultSetByCardID(4), nullptr);
    EXPECT_EQ(bonus.GetBonusResultSetByCardID(-1), nullptr);

    bonus.SetBonusCurrentIdx(1);
    bonus.InitAllResults();
    EXPECT_FALSE(bonus.bHasBonusGame());
    EXPECT_TRUE(bonus.GetBonusCardIDsSequence().empty());
    EXPECT_EQ(bonus.iTotalBonusGameWon(), 0);
    EXPECT_EQ(bonus.BonusCurrentIdx(), 1);  // the progress record survives the round
    EXPECT_EQ(bonus.BonusGameDataBallData().size(), 24u);
}

TEST(ModelBonus, ReplayStartsEachRoundWithTheLockedNumbers) {
    BonusManager bonus;
    bonus.SetBonusData(kWins, BonusBalls(), 2, CardNumbers());
    bonus.GameEndSetBonusGameData();
    const IBonusResultSet* replay = bonus.GetBonusResultSetByCardID(2);
    ASSERT_NE(replay, nullptr);

    const PBBonusCard* round0 = replay->GetEachRoundDataByRound(0);
    const PBBonusCard* round1 = replay->GetEachRoundDataByRound(1);
    const PBBonusCard* round2 = replay->GetEachRoundDataByRound(2);
    ASSERT_TRUE(round0 && round1 && round2);
    EXPECT_TRUE(round0->vec_iStartWonPatternID().empty());
    EXPECT_TRUE(round1->vec_iStartWonPatternID().empty());  // three locked numbers win nothing
    EXPECT_EQ(round1->ary_StartCellState()[0], CellState::HitNumber);
    // Cell 9 holds 37, which is drawn during round 1 and so is not yet locked when that round
    // starts.
    EXPECT_EQ(round1->ary_StartCellState()[9], CellState::None);
    EXPECT_EQ(round1->ary2_iCandidateWPID()[28], std::vector<int32_t>{2});  // 49 completes the row
    EXPECT_EQ(round2->vec_iStartWonPatternID(), std::vector<int32_t>{2});
    EXPECT_EQ(round2->vec_iStartWonPatternPay(), std::vector<int32_t>{3});
    EXPECT_EQ(round2->ary_StartCellState()[12], CellState::HitNumber);
    // The start state shows a completed row as plain hits; the pattern mark appears in the states
    // kept per ball.
    EXPECT_EQ((*round2->GetCellStateBySeq(29))[12], CellState::HitPattern);
    // Round 0 has three of the five numbers and wins nothing. Round 1 completes the row, and the
    // locked row pays 3 again in each later round: 7 x 3 = 21.
    EXPECT_EQ(replay->GetEachRoundWon(), (std::array<int32_t, 8>{0, 3, 3, 3, 3, 3, 3, 3}));
    EXPECT_EQ(replay->TotalWon(), 21);
    EXPECT_EQ((*replay->GetEachRoundNumbersByRound(1))[28], 49);
    EXPECT_EQ(replay->GetEachRoundDataByRound(8), nullptr);
    EXPECT_EQ(replay->GetEachRoundNumbersByRound(-1), nullptr);

    // The next bonus game starts clean.
    bonus.InitAllResults();
    // round2 and replay were fetched before the reset, so this also requires the results to be
    // cleared in place, not replaced by new objects.
    EXPECT_TRUE(round2->vec_iStartWonPatternID().empty());
    EXPECT_EQ(round2->iMatchCount(), 0);
    EXPECT_EQ(replay->TotalWon(), 0);
}

TEST(ModelBonus, MalformedRoundDataChangesNothing) {
    BonusResultSet replay(0, PBPattern::patterns());
    replay.SetBonusCardNumbers(CardNumbers());
    auto numbers = OffCard(29);
    numbers.insert(numbers.begin(), 1);
    replay.SetBonusRoundNumbers(0, std::vector<int32_t>(numbers.begin(), numbers.end() - 1));  // 29 balls
    // A refused round is not copied in part: the first ball would otherwise read 1.
    EXPECT_EQ((*replay.GetEachRoundNumbersByRound(0))[0], 0);
    EXPECT_EQ(replay.GetEachRoundDataByRound(0)->iMatchCount(), 0);
    // Thirty balls are a proper round, so here it is the round index that is out of range; valid
    // rounds are 0 to 7.
    replay.SetBonusRoundNumbers(8, numbers);
    EXPECT_EQ(replay.TotalWon(), 0);

    BonusManager bonus;
    // Short arrays are copied as far as they go; missing balls are zeros and mark nothing.
    bonus.SetBonusData({100}, {1, 13}, 0, CardNumbers());
    // One ball short of the 8 x 30 = 240 that a whole bonus game holds.
    bonus.SetAllBonusRoundBallNumbers(0, std::vector<int32_t>(239, 1));
    bonus.GameEndSetBonusGameData();
    EXPECT_EQ(bonus.CalculateBonusGameWonCardID(0), 1);
    EXPECT_EQ(bonus.GetBonusResultSetByCardID(0)->TotalWon(), 0);
}
