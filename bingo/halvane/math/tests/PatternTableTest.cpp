#include "bingo/common/math/ScoredRows.h"
#include "bingo/common/math/Utility.h"
#include "bingo/halvane/math/PatternID.h"
#include "bingo/halvane/math/tests/HalvaneMathTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <string>

using namespace MathDLL_QLV005;
using halvanetest::NumberAt;
using halvanetest::TestCard;

TEST(HalvanePayTable, CodesComeFromThePositionsAndPrizesAreTheTitles) {
    const struct {
        PatternID id;
        int32_t prize, code;
    } rows[] = {{PatternID::BottomOneLine, 2, 4681},  {PatternID::Pillar2, 5, 28679},
                {PatternID::Cross, 8, 9682},          {PatternID::MiniO, 20, 3960},
                {PatternID::Door, 45, 31015},         {PatternID::BigCross, 150, 12282},
                {PatternID::SuperSquare, 400, 31599}, {PatternID::BingoBingo, 1500, 32767}};
    const auto& table = MathGameFeature_QLV005::ary_PBPayCombo();
    ASSERT_EQ(table.size(), 21u);
    for (const auto& row : rows) {
        const auto& pattern = table[static_cast<size_t>(row.id)];
        EXPECT_EQ(pattern.iID, static_cast<int32_t>(row.id));
        EXPECT_EQ(pattern.iPrize, row.prize) << pattern.sName;
        EXPECT_EQ(pattern.iPatternCode, row.code) << pattern.sName;
    }
    const auto& pay = MathGameFeature_QLV005::Table();
    EXPECT_TRUE(pay.IsTriggerPattern(static_cast<int32_t>(PatternID::SuperSquare)));
    EXPECT_TRUE(pay.IsTriggerPattern(static_cast<int32_t>(PatternID::BigCross)));
    EXPECT_FALSE(pay.IsTriggerPattern(static_cast<int32_t>(PatternID::BingoBingo)));
    EXPECT_EQ(pay.unitBonusAvgPay, 666);
}

TEST(HalvanePayTable, BallsBelongToTheirColumnOfTwelve) {
    for (auto [ball, column] : {std::pair{12, 0}, {13, 1}, {60, 4}}) {
        BingoMath::PBBall b;
        BingoMath::Utility::ClassifyBallNumber(ball, 0, 0, b);
        EXPECT_EQ(b.m_iColumnID, column) << ball;
    }
}

// Marks on the test card, cell 0 first, and what the card reports.
TEST(HalvaneCard, CoveredPatternsAreDroppedBeforeWinsAndTriggers) {
    const struct {
        const char* mask;
        std::vector<int32_t> won;
        int32_t totalWon;
        bool triggers;
    } cases[] = {
        // A full card is the blackout alone, which does not trigger the battle bonus.
        {"111111111111111", {20}, 1500 * 100, false},
        {"010111111111010", {17}, 150 * 100, true},
        // Top and middle rows: the two-line pattern alone, not its two lines as well.
        {"110110110110110", {16}, 100 * 100, false},
        {"111101101101111", {19}, 400 * 100, true},
    };
    for (const auto& c : cases) {
        TestCard t;
        t.Score(c.mask);
        EXPECT_EQ(t.card.vec_iWonPatternID(), c.won) << c.mask;
        EXPECT_EQ(t.card.iTotalWon(), c.totalWon) << c.mask;
        EXPECT_EQ(t.card.HasBeenTriggerBonus(), c.triggers) << c.mask;
    }
}

TEST(HalvaneCard, AnOpenTriggerPatternIsValuedWithTheBonusLessWhatItCovers) {
    TestCard t(2);
    // Bottom row, both outer columns and the top row but its middle cell.
    t.Score("111101001101111");
    EXPECT_EQ(t.card.vec_iWonPatternID(), std::vector<int32_t>{static_cast<int32_t>(PatternID::AntiDoor)});
    EXPECT_EQ(t.card.vec_iPossiblePatternID(), std::vector<int32_t>{static_cast<int32_t>(PatternID::SuperSquare)});
    EXPECT_EQ(t.card.ary_iBallPossibles()[NumberAt(6) - 1], 400 + 666 - 45);
    EXPECT_EQ(t.card.iTotalPossibleIncludeCover(), 1021);
    EXPECT_EQ(t.card.iTotalPossible(), 400 * 2 * 100);
}

TEST(HalvaneCard, PricesTheNextBallUntilTheTenthExtraBall) {
    TestCard t(1, 90);
    // The bottom row but its last cell: only the bottom line is open.
    t.Score("001001001001000");
    EXPECT_EQ(t.card.dExtraBallCredit(), engine::Decimal::Parse("0.074"));
    EXPECT_EQ(t.card.iExtraBallCredit(), 100);
    t.Score("001001001001000", 9);
    EXPECT_GT(t.card.iTotalPossible(), 0);
    t.Score("001001001001000", 10);
    EXPECT_EQ(t.card.iTotalPossible(), 0);
    EXPECT_EQ(t.card.ary_iBallPossibles()[NumberAt(14) - 1], 0);
    EXPECT_EQ(t.card.iExtraBallCredit(), 0);
}

// A card priced after the ninth ball that drops its possible pays has the figures of the same
// marks scored afresh after the tenth, whether or not its cell pays and lists were read first.
TEST(HalvaneCard, DroppingThePossiblePaysIsAnUnpricedScoring) {
    for (const char* mask : {"001001001001000", "111101001101111", "010111111111010", "110110110110110",
                             "111111111111111", "100000000000001"}) {
        for (bool readFirst : {false, true}) {
            TestCard dropped, fresh;
            dropped.Score(mask, 9);
            if (readFirst) {
                (void)dropped.card.ary_iCellPossible();
                (void)dropped.card.vec_iPossiblePatternID();
                (void)dropped.card.dExtraBallCredit();
            }
            dropped.card.DropPossible();
            fresh.Score(mask, 10);
            const std::string at = std::string(mask) + (readFirst ? " read first" : "");
            const BingoMath::PatternBingoCard &a = dropped.card, &b = fresh.card;
            EXPECT_EQ(a.iTotalWon(), b.iTotalWon()) << at;
            EXPECT_EQ(a.iTotalPossible(), b.iTotalPossible()) << at;
            EXPECT_EQ(a.iTotalPossibleIncludeCover(), b.iTotalPossibleIncludeCover()) << at;
            EXPECT_EQ(a.TotalPossibleNet(), b.TotalPossibleNet()) << at;
            EXPECT_EQ(a.iExtraBallCredit(), b.iExtraBallCredit()) << at;
            EXPECT_EQ(a.dExtraBallCredit(), b.dExtraBallCredit()) << at;
            EXPECT_EQ(a.HasPossible(), b.HasPossible()) << at;
            EXPECT_EQ(a.HasWonBingo(), b.HasWonBingo()) << at;
            EXPECT_EQ(a.HasBeenTriggerBonus(), b.HasBeenTriggerBonus()) << at;
            EXPECT_EQ(a.GainNumbers(), b.GainNumbers()) << at;
            EXPECT_EQ(a.ary_iBallPossibles(), b.ary_iBallPossibles()) << at;
            EXPECT_EQ(a.ary_iCellPossible(), b.ary_iCellPossible()) << at;
            EXPECT_EQ(a.vec_iWonPatternID(), b.vec_iWonPatternID()) << at;
            EXPECT_EQ(a.vec_iPossiblePatternID(), b.vec_iPossiblePatternID()) << at;
            EXPECT_EQ(a.vec_iPossiblePatternPos(), b.vec_iPossiblePatternPos()) << at;
        }
    }
}

TEST(HalvaneCard, ConvertsASingleCellBitToItsCell) {
    EXPECT_EQ(BingoMath::PatternBingoCard::ConvertValueToIdx(16384), 0);
    EXPECT_EQ(BingoMath::PatternBingoCard::ConvertValueToIdx(1), 14);
    EXPECT_EQ(BingoMath::PatternBingoCard::ConvertValueToIdx(3), -1);
}

// The card reads each mask's independent won and one-short rows from a table of every mask, packed
// by the number of rows: for every mask, priced and past the pricing, its patterns are those the
// half look-ups and the reductions of the compiled rows give. Halvane's 21 rows, and made-up
// tables of 12 and 30 rows for the narrower and the wider packing.
TEST(HalvaneCard, EveryMaskScoresThePatternsItsRowsGive) {
    auto madeUp = [](int32_t count) {
        BingoMath::PayTable table = MathGameFeature_QLV005::Table();
        table.patterns.clear();
        // Distinct codes of three cells or more, spread over the card by a fixed sequence.
        uint32_t code = 0x1357;
        for (int32_t id = 0; static_cast<int32_t>(table.patterns.size()) < count;) {
            code = (code * 0x2C9Bu + 0x3A1u) & 0x7FFFu;
            bool seen = false;
            for (const auto& p : table.patterns) seen = seen || p.iPatternCode == static_cast<int32_t>(code);
            if (seen || std::popcount(code) < 3) continue;
            table.patterns.push_back(
                BingoMath::PBPattern{id, "row", 1 + id % 7, 0, true, "", static_cast<int32_t>(code)});
            ++id;
        }
        table.triggerBonusPatterns = {2, 5};
        table.bingoPattern = -1;
        return table;
    };
    const BingoMath::PayTable tables[] = {MathGameFeature_QLV005::Table(), madeUp(12), madeUp(30)};
    for (const auto& pay : tables) {
        const auto& rows = BingoMath::ScoredRows::Of(pay);
        auto ids = [&rows](BingoMath::ScoredRows::Rows set, bool lastFirst) {
            std::vector<int32_t> out;
            for (size_t r = 0; r < rows.Count(); ++r)
                if ((set >> r & 1) != 0) out.push_back(rows.At(r).id);
            if (lastFirst) std::reverse(out.begin(), out.end());
            return out;
        };
        TestCard t;
        BingoMath::PatternBingoCard card(t.play, t.rtp, pay);
        card.SetCardNumber(std::vector<uint32_t>(t.card.ary_iCardNumber().begin(), t.card.ary_iCardNumber().end()));
        const int32_t past = pay.lastPricedExtraBall + 1;
        for (int32_t mask = 0; mask < 1 << 15; ++mask) {
            BingoMath::ScoredRows::Rows won = 0, possible = 0;
            rows.Found(mask, won, possible);
            for (int32_t n : {0, past}) {
                card.ClearMark();
                card.AddMarks(mask, BingoMath::PatternBingoCard::BitCount(static_cast<uint32_t>(mask)));
                card.CheckAllPattern(n);
                const bool priced = n == 0;
                const auto wantWon = ids(rows.Independent(won), true);
                const auto wantPossible = priced ? ids(rows.Independent(possible), true) : ids(possible, false);
                const std::string at = std::to_string(rows.Count()) + " rows, mask " + std::to_string(mask) +
                                       " after " + std::to_string(n);
                ASSERT_EQ(card.vec_iWonPatternID(), wantWon) << at;
                ASSERT_EQ(card.vec_iPossiblePatternID(), wantPossible) << at;
            }
        }
    }
}
