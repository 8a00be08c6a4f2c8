/*
 * Checks the pattern table and its helpers without a card, then plays seeded deals on a card and
 * reads back what each ball left behind. The card tests fill a known card, place chosen cells at
 * chosen ball indexes with Deal, and feed the balls in order through Play, which classifies a ball
 * and hands it to FillBallToCheck. The per-ball results are arrays indexed by ball: 0 to 29 for
 * the deal, 30 to 41 for extra balls. Whole-card totals and the candidate number are read after a
 * separate CheckAllPattern call.
 */
#include "bingo/quenmoor/model/PBCard.h"
#include "bingo/quenmoor/model/PBUtil.h"
#include "bingo/quenmoor/model/PatternBingoDefine.h"
#include "bingo/quenmoor/model/tests/ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace RIZori::Quenmoor;
using qmodeltest::Deal;
using qmodeltest::FillCard;
using qmodeltest::Play;

namespace {
// Cells run down the columns, three to a column, so a row is every third index: cell = column * 3
// + row.
constexpr int32_t kTopRow[] = {0, 3, 6, 9, 12};
constexpr int32_t kCenterRow[] = {1, 4, 7, 10, 13};
}  // namespace

TEST(ModelPatterns, TableMatchesThePayTableAndItsCovers) {
    const auto& table = PBPattern::patterns();
    // An ASSERT, because the checks below index the table up to 15 and a shorter one would be read
    // past its end.
    ASSERT_EQ(table.size(), 16u);
    const int32_t counts[] = {5, 5, 5, 5, 6, 8, 8, 8, 10, 10, 10, 9, 10, 11, 12, 15};
    for (int32_t id = 0; id < 16; ++id) {
        EXPECT_EQ(table[static_cast<size_t>(id)].ID, id);
        EXPECT_EQ(table[static_cast<size_t>(id)].iCount, counts[id]) << id;
    }
    EXPECT_EQ(table[15].sName, "Blackout");
    // Codes hold a bit per cell with cell 0 in the highest, bit 14, so the whole card is 2^15 - 1
    // = 32767. The top row, cells 0, 3, 6, 9 and 12, sets bits 14, 11, 8, 5 and 2.
    EXPECT_EQ(table[15].iCode, 32767);
    EXPECT_EQ(table[15].iPrize, 1500);
    EXPECT_EQ(table[2].iCode, 0b100100100100100);
    // Every pattern's strict sub-patterns have lower ids, which the filter relies on.
    for (const auto& p : table) {
        for (const auto& q : table) {
            // q is a strict part of p when masking q with p loses none of its bits and the codes
            // differ. A new pattern must therefore be given an id above those of the patterns it
            // contains.
            if (q.iCode != p.iCode && (q.iCode & p.iCode) == q.iCode) {
                EXPECT_LT(q.ID, p.ID) << p.sName << " covers " << q.sName;
            }
        }
    }
    EXPECT_EQ(PBPattern::GetPatternByID(16), nullptr);
    EXPECT_EQ(PBPattern::GetPatternByID(-1), nullptr);
}

// Each pattern carries its cells again as column and row, a cover array of one -1 a pattern, an
// empty group list, and a cover list that only the whole card fills, with every id.
TEST(ModelPatterns, EachPatternCarriesItsPositionsAndCoverRecords) {
    const auto& table = PBPattern::patterns();
    ASSERT_EQ(table.size(), 16u);
    for (const auto& p : table) {
        // The same count as iCount, with each listed cell set in ary_bPosition, ties the list to
        // the flags. Column 2, row 1 is flag 2 * 3 + 1 = 7.
        ASSERT_EQ(p.vec_tPosition.size(), static_cast<size_t>(p.iCount)) << p.sName;
        for (const RIZori::TPatternPosition& cell : p.vec_tPosition)
            EXPECT_TRUE(p.ary_bPosition[static_cast<size_t>(cell.iCol * 3 + cell.iRow)]) << p.sName;
        EXPECT_EQ(p.iCoverPattern, std::vector<int32_t>(16, -1)) << p.sName;
        EXPECT_TRUE(p.vec_iGroup.empty()) << p.sName;
        if (p.ID != 15) {
            EXPECT_TRUE(p.vec_iCoverPattern.empty()) << p.sName;
        }
    }
    std::vector<int32_t> all(16);
    for (int32_t id = 0; id < 16; ++id) all[static_cast<size_t>(id)] = id;
    EXPECT_EQ(table[15].vec_iCoverPattern, all);
    // TopOneLine is the top row: row 0 of each column.
    ASSERT_EQ(table[2].vec_tPosition.size(), 5u);
    for (int32_t col = 0; col < 5; ++col) {
        EXPECT_EQ(table[2].vec_tPosition[static_cast<size_t>(col)].iCol, col);
        EXPECT_EQ(table[2].vec_tPosition[static_cast<size_t>(col)].iRow, 0);
    }
    EXPECT_EQ(table[2].ToString(), table[2].m_sbLog);
}

TEST(ModelPatterns, FilterKeepsTheIndependentPatterns) {
    struct Case {
        std::vector<int32_t> in, out;
    };
    // A pattern goes when another in the list contains it: 10 contains 1 and 2, so {2, 1, 10}
    // leaves {10}. Order is compared too: 0 and 4 both survive, and the higher id comes first.
    const Case cases[] = {
        {{2, 1, 10}, {10}},  {{0, 4}, {4, 0}},
        {{6}, {6}},          {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {15}},
        {{2, 11, 12}, {12}},
    };
    for (const auto& c : cases) {
        auto ids = c.in;
        PBUtil::SeparateIndependentPattern(ids);
        EXPECT_EQ(ids, c.out);
    }
    // The two-list form keeps positions parallel to ids: dropping pattern 2 must drop its position
    // as well, or later entries would pair with the wrong cell.
    std::vector<int32_t> ids{2, 10}, pos{6, 6};
    PBUtil::SeparateIndependentPattern(ids, pos);
    EXPECT_EQ(ids, std::vector<int32_t>{10});
    EXPECT_EQ(pos, std::vector<int32_t>{6});
    std::vector<int32_t> one{6}, onePos{4};
    PBUtil::SeparateIndependentPattern(one, onePos);
    EXPECT_EQ(one, std::vector<int32_t>{6});
    EXPECT_EQ(onePos, std::vector<int32_t>{4});
}

TEST(ModelPatterns, BallsDenominationsAndCardIds) {
    const struct {
        int32_t number, column;
    } balls[] = {{12, 0}, {13, 1}, {60, 4}, {1, 0}, {48, 3}};
    // Columns hold twelve numbers each, so the column is (number - 1) / 12: 12 gives 0, 13 gives 1
    // and 60 gives 4.
    for (const auto& b : balls) {
        PBBall ball;
        PBUtil::ClassifyBallNumber(b.number, 0, 3, ball);
        EXPECT_EQ(ball.m_iColumnID, b.column) << b.number;
        EXPECT_EQ(ball.m_iBallNumber, b.number);
        EXPECT_EQ(ball.m_iSeq, 3);
    }
    // Number 0 does not overwrite the ball's number, so the 7 set beforehand must survive while
    // the sequence becomes -1.
    PBBall zero;
    zero.m_iBallNumber = 7;
    PBUtil::ClassifyBallNumber(0, -1, -1, zero);
    EXPECT_EQ(zero.m_iBallNumber, 7);
    EXPECT_EQ(zero.m_iColumnID, 0);
    EXPECT_EQ(zero.m_iSeq, -1);

    EXPECT_EQ(PBUtil::ConvertDenomToDenomIdx(25.9f), 1);
    EXPECT_EQ(PBUtil::ConvertDenomToDenomIdx(1.0f), -1);
    EXPECT_EQ(PBUtil::ConvertDenomToDenomIdx(1000.0f), 6);
    EXPECT_EQ(PBUtil::ConvertDenomToDenomIdx(-10.0f), -1);
    // 1e20 does not fit an int32_t, and converting such a float is undefined in C++, so it has to
    // be turned away before any cast.
    EXPECT_EQ(PBUtil::ConvertDenomToDenomIdx(1e20f), -1);
    // Takes a single-bit value and gives its cell, 14 less the bit's position: 0x4000 is cell 0
    // and 1 is cell 14. Two bits set, or a bit above the fifteenth, gives -1.
    EXPECT_EQ(PBCard::ConvertValueToIdx(0x4000), 0);
    EXPECT_EQ(PBCard::ConvertValueToIdx(1), 14);
    EXPECT_EQ(PBCard::ConvertValueToIdx(3), -1);
    EXPECT_EQ(PBCard::ConvertValueToIdx(0x8000), -1);
}

TEST(ModelCard, CoveredWinPaysWhatItAddsAndScansStartAtTheFourthMark) {
    PBCard card;
    FillCard(card);
    std::vector<std::pair<int32_t, int32_t>> at;
    // The top row lands on balls 8 to 12, making ball 11 the fourth mark and ball 12 the first
    // win. The center row follows on balls 16 to 20, and its last ball completes pattern 10, which
    // contains the top row.
    for (int32_t i = 0; i < 5; ++i) at.emplace_back(8 + i, kTopRow[i]);
    for (int32_t i = 0; i < 5; ++i) at.emplace_back(16 + i, kCenterRow[i]);
    Play(card, Deal(at));

    // Balls before the fourth mark (index 11) leave their scenarios empty.
    for (int32_t s = 0; s < 11; ++s) EXPECT_EQ(card.ary_cScenario()[static_cast<size_t>(s)].iSeq(), -1) << s;
    EXPECT_EQ(card.ary_cScenario()[11].iSeq(), 11);  // TopOneLine one away
    EXPECT_EQ(card.ary2_iCandidateWPID()[12], std::vector<int32_t>{2});
    EXPECT_EQ(card.ary2_iCandidatePay()[12], std::vector<int32_t>{3});
    EXPECT_EQ(card.ary_iEachBallIncreaseWon()[12], 3);
    EXPECT_EQ(card.ary_iEachBallCardWon()[12], 3);
    EXPECT_TRUE(card.ary_bScenarioWon()[12]);
    EXPECT_FALSE(card.ary_bScenarioWon()[13]);  // scanned, nothing completed
    EXPECT_EQ(card.ary_iEachBallCardWon()[13], 3);

    EXPECT_EQ(card.ary2_iCandidateWPID()[20], std::vector<int32_t>{10});
    // Pattern 10 pays 100, but the 3 paid for the top row at ball 12 is taken off: 100 - 3 = 97.
    // The card's running win therefore goes from 3 to 100, not 103.
    EXPECT_EQ(card.ary2_iCandidatePay()[20], std::vector<int32_t>{97});
    EXPECT_EQ(card.ary_iEachBallIncreaseWon()[20], 197);
    EXPECT_EQ(card.ary_iEachBallCardWon()[20], 100);
    EXPECT_EQ(card.ary_cScenario()[20].iWon(), 100);

    // The evaluation of the whole card must agree with the ball-by-ball result, with covered
    // pattern 2 gone from the won list.
    card.CheckAllPattern();
    EXPECT_EQ(card.iTotalWon(), 100);
    EXPECT_EQ(card.vec_iWonPatternID(), std::vector<int32_t>{10});
}

TEST(ModelCard, OneAwayPatternLightsItsMissingCellUntilWon) {
    PBCard card;
    FillCard(card);
    // Four of the top row's cells are marked by ball 5, leaving cell 12 missing until ball 9.
    Play(card, Deal({{2, 0}, {3, 3}, {4, 6}, {5, 9}, {9, 12}}));
    EXPECT_EQ(card.ary_cScenario()[5].vec_iPossiblePatternInfo(), std::vector<int32_t>{2});
    EXPECT_EQ(card.ary_cScenario()[5].vec_iPossiblePos(), std::vector<int32_t>{12});
    EXPECT_EQ(card.ary_cScenario()[5].ary_iEachCellPossible()[12], 3);
    // A scenario lists a pattern as possible just at the ball that brought it one away. The cell
    // state carries on through the balls between, so a display reading states need not look back.
    for (int32_t s = 6; s < 9; ++s)
        EXPECT_TRUE(card.ary_cScenario()[static_cast<size_t>(s)].vec_iPossiblePatternInfo().empty()) << s;
    for (int32_t s = 5; s < 9; ++s) EXPECT_EQ((*card.GetCellStateBySeq(s))[12], CellState::HitPossible) << s;
    EXPECT_EQ((*card.GetCellStateBySeq(9))[12], CellState::HitPattern);
    EXPECT_EQ(card.ary_cScenario()[9].vec_iWonPatternInfo(), std::vector<int32_t>{2});
    EXPECT_EQ((*card.GetCellStateBySeq(4))[0], CellState::HitNumber);
    // Valid sequences are 0 to 41; outside them the result is null, so callers must check before
    // dereferencing.
    EXPECT_EQ(card.GetCellStateBySeq(42), nullptr);
    EXPECT_EQ(card.GetCellStateBySeq(-1), nullptr);
}

TEST(ModelCard, BlackoutKindFollowsTheBallThatCompletedIt) {
    // Fourteen cells are marked by ball 28 in both runs. The last comes either with the final
    // dealt ball, 29, or with the first extra ball, 30; the pay is 1500 either way and just the
    // type differs.
    for (const int32_t last : {29, 30}) {
        PBCard card;
        FillCard(card);
        std::vector<std::pair<int32_t, int32_t>> at;
        for (int32_t cell = 0; cell < 14; ++cell) at.emplace_back(15 + cell, cell);
        if (last == 29) at.emplace_back(29, 14);
        Play(card, Deal(at));
        // Play calls ClearMark(0) before this ball, so the count of 15 also shows that the
        // fourteen dealt marks outlive that call.
        if (last == 30) Play(card, {qmodeltest::NumberOfCell(14)}, 30);
        EXPECT_TRUE(card.bIsBingo());
        EXPECT_EQ(card.iBingoType(), last == 29 ? BingoType::Jackpot : BingoType::Normal);
        EXPECT_EQ(card.ary_iEachBallCardWon()[static_cast<size_t>(last)], 1500);
        EXPECT_EQ(card.iMatchCount(), 15);
    }
}

TEST(ModelCard, SqueezeFollowsTheLatestBonusPatternEvent) {
    PBCard card;
    FillCard(card);
    // SuperSquare is the border: eleven of its cells by ball 18, the twelfth at 24; Blackout
    // then needs cells 4, 7 and 10: 4 at 25 and 7 at 27 leave it one away.
    const int32_t border[] = {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 13, 14};
    std::vector<std::pair<int32_t, int32_t>> at;
    for (int32_t i = 0; i < 11; ++i) at.emplace_back(8 + i, border[i]);
    at.emplace_back(24, 14);
    at.emplace_back(25, 4);
    at.emplace_back(27, 7);
    Play(card, Deal(at));
    for (int32_t s = 0; s < 42; ++s) {
        // The win at ball 24 ends the first squeeze, and balls 25 and 26 leave Blackout two cells
        // short. From 27 it is one short and nothing completes it, so the flag also holds for
        // slots 30 to 41, where no ball was played.
        const bool expected = (s >= 18 && s < 24) || s >= 27;
        EXPECT_EQ(card.ary_bIsSqueeze()[static_cast<size_t>(s)], expected) << s;
    }
    EXPECT_EQ((*card.GetCellStateBySeq(18))[14], CellState::HitSqueezePossible);
    EXPECT_EQ((*card.GetCellStateBySeq(27))[10], CellState::HitSqueezePossible);
    EXPECT_TRUE(card.ary2_iCandidateWPID()[24] == std::vector<int32_t>{14});
}

TEST(ModelCard, WildCandidateAndExtraBallReset) {
    PBCard card;
    FillCard(card);
    // With no cell marked nothing is possible, and the expected candidate is the last cell, 14,
    // whose number is 12 * 4 + 2 + 1 = 51.
    Play(card, Deal({}));
    card.CheckAllPattern();
    EXPECT_EQ(card.iCandidateNumber(), qmodeltest::NumberOfCell(14));
    EXPECT_EQ(card.iCandidatePossible(), 0);

    // Blackout one away at cell 7: the bonus weight makes it the candidate.
    std::vector<std::pair<int32_t, int32_t>> at;
    for (int32_t cell = 0; cell < 15; ++cell)
        if (cell != 7) at.emplace_back(cell + 1, cell);
    card.ClearMark();
    Play(card, Deal(at));
    // Clears as before the first extra ball, keeping the marks, so CheckAllPattern works out the
    // possible patterns again from the fourteen marked cells.
    card.ClearMark(0);
    card.CheckAllPattern();
    EXPECT_TRUE(card.HasBonusPossiblePattern());
    EXPECT_EQ(card.GetBonusPossiblePatternIDs(), std::vector<int32_t>{15});
    EXPECT_EQ(card.GetPossiblePatternCellIndexes({15, 3}), std::vector<int32_t>{7});
    EXPECT_EQ(card.iCandidateNumber(), qmodeltest::NumberOfCell(7));
    EXPECT_EQ(card.iCandidatePossible(), card.ary_iEachCellPossible()[7] + PatternBingoDefine::BONUS_AVG_PAY);
    EXPECT_GT(card.iNextExtraBallCredit(), 0);
    // ClearMark between extra balls keeps the round's marks.
    card.ClearMark(1);
    // Marks stay while the possible totals and ids are emptied, so those must be read before the
    // next ClearMark with an index.
    EXPECT_EQ(card.iMatchCount(), 14);
    EXPECT_EQ(card.iTotalPossible(), 0);
    EXPECT_TRUE(card.vec_iPossiblePatternID().empty());

    // A new round on the same card holds nothing of the last one.
    card.ClearMark();
    EXPECT_EQ(card.iMatchCount(), 0);
    for (int32_t s = 0; s < 42; ++s) {
        EXPECT_TRUE(card.ary2_iCandidateWPID()[static_cast<size_t>(s)].empty());
        EXPECT_EQ(card.ary_iEachBallCardWon()[static_cast<size_t>(s)], 0);
        EXPECT_EQ(card.ary_cScenario()[static_cast<size_t>(s)].iSeq(), -1);
    }
    // The card's own numbers are not part of a round: ClearMark without an index drops marks and
    // results but leaves cell 7 at 26.
    EXPECT_EQ(card.ary_iCardNumber()[7], qmodeltest::NumberOfCell(7));
}
