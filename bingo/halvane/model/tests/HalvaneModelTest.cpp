/*
 * Checks the Halvane model's pattern table, card and battle data directly, with no host or server
 * behind them. Card tests share one path: FillCard gives the card known numbers, Mark deals some
 * of them, and CheckAllPattern must then run before the possible patterns and the candidate are
 * read. Battle tests parse a level text with its wins, collect the results per card in
 * HalvaneBonusManager and publish them with GameEndSetBonusGameData. Expected values are written
 * out by hand, so a change to the table, the cell order or the text format shows up here.
 */
#include "bingo/halvane/model/HalvaneBonusManager.h"
#include "bingo/halvane/model/PBCard.h"
#include "bingo/halvane/model/PatternBingoDefine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using namespace RIZori::Halvane;

namespace {
// Cell i of the test card holds 12 x column + row + 1, so each column holds its own numbers.
int32_t NumberOfCell(int32_t cell) { return 12 * (cell / 3) + cell % 3 + 1; }

// Writes the numbers straight into the columns: cell / 3 picks the column and cell % 3 the row, so
// cell 7 is column 2, row 1 and holds 26. SetCardNumber comes last, once the columns are filled.
void FillCard(PBCard& card) {
    card.Init();
    for (int32_t cell = 0; cell < 15; ++cell)
        card.ary_tBingoCols()[static_cast<size_t>(cell / 3)].ary_iBalls[static_cast<size_t>(cell % 3)] =
            NumberOfCell(cell);
    card.SetCardNumber();
}

// Deals the numbers of the given cells, in order, as dealt balls.
void Mark(PBCard& card, const std::vector<int32_t>& cells) {
    // The place in the list is passed on as the ball's place in the deal. Marking does not
    // evaluate patterns here; the tests call CheckAllPattern afterwards.
    for (size_t i = 0; i < cells.size(); ++i) {
        PBBall ball;
        PBUtil::ClassifyBallNumber(NumberOfCell(cells[i]), 0, static_cast<int32_t>(i), ball);
        card.FillBallToCheck(ball);
    }
}
}  // namespace

TEST(HalvanePatterns, TheTableIsTheMathsTwentyOnePatternsWithTheirCodesAndPays) {
    const auto& table = PBPattern::patterns();
    ASSERT_EQ(table.size(), 21u);
    struct Row {
        const char* name;
        int32_t prize, count, code;
    };
    // The position in this list is the pattern id, so the order matters as much as the values. A
    // code has one bit per cell, cell 0 being bit 14: TopOneLine covers cells 0, 3, 6, 9 and 12,
    // which is 16384 + 2048 + 256 + 32 + 4 = 18724.
    const Row rows[] = {
        {"BottomOneLine", 2, 5, 4681},   {"CenterOneLine", 2, 5, 9362},
        {"TopOneLine", 2, 5, 18724},     {"Pillar1", 5, 6, 3640},
        {"Pillar2", 5, 6, 28679},        {"Cross", 8, 7, 9682},
        {"TwoTank1", 25, 8, 11834},      {"TwoTank2", 25, 8, 29719},
        {"MiniO", 20, 8, 3960},          {"Flight1", 50, 9, 11898},
        {"Flight2", 50, 9, 12090},       {"River", 50, 9, 29127},
        {"Door", 45, 9, 31015},          {"AntiDoor", 45, 9, 29263},
        {"RailTwoLine", 100, 10, 23405}, {"BottomTwoLine", 100, 10, 14043},
        {"TopTwoLine", 100, 10, 28086},  {"BigCross", 150, 11, 12282},
        {"DoubleH", 200, 11, 30167},     {"SuperSquare", 400, 12, 31599},
        {"Blackout", 1500, 15, 32767},
    };
    for (int32_t id = 0; id < 21; ++id) {
        const auto& p = table[static_cast<size_t>(id)];
        EXPECT_EQ(p.ID, id);
        EXPECT_EQ(p.sName, rows[id].name);
        EXPECT_EQ(p.iPrize, rows[id].prize) << p.sName;
        EXPECT_EQ(p.iCount, rows[id].count) << p.sName;
        EXPECT_EQ(p.iCode, rows[id].code) << p.sName;
    }
    // Ids run from 0 to 20, so 21 is the first id without a pattern and the lookup answers null.
    EXPECT_EQ(PBPattern::GetPatternByID(21), nullptr);
    // The squeeze patterns are not simply the ones from some id upwards: 17 (BigCross), 19
    // (SuperSquare) and 20 (Blackout) qualify, while 18 (DoubleH) between them does not.
    EXPECT_TRUE(PatternBingoDefine::IsSqueezePattern(17) && PatternBingoDefine::IsSqueezePattern(19) &&
                PatternBingoDefine::IsSqueezePattern(20) && !PatternBingoDefine::IsSqueezePattern(18));
}

// A shape's cells and code: '1' a cell (cell 0 the code's bit 14); a shape of another length has no
// cells and the code -1.
TEST(HalvanePatterns, AShapeGivesItsCellsCodeAndCount) {
    PBPattern::InitPattern();
    struct Case {
        const char* shape;
        int32_t code, count;
    };
    // The shapes of 14 and 16 characters sit on either side of the valid length of 15. In the last
    // shape 'x' and 'a' count as empty cells just as '0' does, so it still yields the top row's
    // 18724.
    const Case cases[] = {{"100100100100100", 18724, 5}, {"111111111111111", 32767, 15}, {"000000000000001", 1, 1},
                          {"10010010010010", -1, 0},     {"1001001001001001", -1, 0},    {"1x01001001001a0", 18724, 5}};
    for (const Case& c : cases) {
        PBPattern pattern;
        // The code is both returned and stored in the pattern, so both are compared, also for the
        // -1 of a refused shape.
        EXPECT_EQ(pattern.ParsePatternCode(c.shape), c.code) << c.shape;
        EXPECT_EQ(pattern.iCode, c.code) << c.shape;
        EXPECT_EQ(pattern.GetPatternCount(), c.count) << c.shape;
    }
    // The count stored in the table must agree with the number of cells in the pattern's own
    // shape.
    for (const auto& p : PBPattern::patterns()) EXPECT_EQ(p.GetPatternCount(), p.iCount) << p.sName;
}

// The whole-card check keeps, per pattern id, the entry of each pattern one cell away (id, kind 1,
// the missing cell); every other entry, and every entry after a reset, is -1s.
TEST(HalvaneCard, TheWholeCardCheckKeepsAnEntryPerPatternOneCellAway) {
    PBCard card;
    // Read before Init is called, so construction alone must already give the empty entries.
    for (const PBPatternInfo& info : card.ary_cPossiblePatternInfo())
        EXPECT_TRUE(info.iPatternID() == -1 && info.iType() == -1 && info.iPossiblePos() == -1);
    FillCard(card);
    // The top row (cells 0, 3, 6, 9, 12) short of cell 12.
    Mark(card, {0, 3, 6, 9});
    card.CheckAllPattern();
    const auto& infos = card.ary_cPossiblePatternInfo();
    for (int32_t id = 0; id < 21; ++id) {
        const PBPatternInfo& info = infos[static_cast<size_t>(id)];
        // The list of possible ids and the list of missing cells run in parallel: the place where
        // an id is found is also the place of its missing cell. The entries, by contrast, are
        // indexed by pattern id.
        const auto it = std::find(card.vec_iPossiblePatternID().begin(), card.vec_iPossiblePatternID().end(), id);
        if (it == card.vec_iPossiblePatternID().end()) {
            EXPECT_EQ(info.iPatternID(), -1) << id;
            continue;
        }
        EXPECT_EQ(info.iPatternID(), id);
        EXPECT_EQ(info.iType(), 1) << id;
        EXPECT_EQ(info.iPossiblePos(),
                  card.vec_iPossiblePatternPos()[static_cast<size_t>(it - card.vec_iPossiblePatternID().begin())])
            << id;
    }
    EXPECT_EQ(infos[2].iPossiblePos(), 12) << "TopOneLine";
    card.ClearMark();
    EXPECT_EQ(card.ary_cPossiblePatternInfo()[2].iPatternID(), -1);
    // The setters keep their field for a value out of range.
    PBPatternInfo info;
    info.Init();
    // 21 is still accepted although the table ends at 20, and 22 is the first id refused, so the
    // field stays at 21. A position of 15 is refused because cells end at 14, which leaves the -1
    // from Init.
    info.SetiPatternID(21);
    info.SetiPatternID(22);
    info.SetiPossiblePos(15);
    info.SetiType(-1);
    EXPECT_EQ(info.iPatternID(), 21);
    EXPECT_EQ(info.iPossiblePos(), -1);
    EXPECT_EQ(info.iType(), -1);
}

// The wild-ball candidate: the cell whose number adds the most possible pay, a battle pattern one
// cell away (and not covered by a larger one) adding its average battle pay there.
TEST(HalvaneCard, ABattlePatternOneCellAwayWeighsTheCandidate) {
    struct Case {
        const char* what;
        std::vector<int32_t> cells;
        int32_t candidateCell;
        int32_t battleWeight;
    };
    // Each case names the cell expected as candidate. BigCross without cell 7 leaves number 26 to
    // propose, the top row without cell 9 leaves number 37. With only cell 0 marked a candidate is
    // still given, the number of cell 14.
    const std::vector<Case> cases{
        // BigCross (cells 1, 3 to 11, 13) short of cell 7; Cross, short there too, is covered.
        {"BigCross one cell short", {1, 3, 4, 5, 6, 8, 9, 10, 11, 13}, 7, PatternBingoDefine::BONUS_AVG_PAY},
        // The top row short of cell 9: no battle pattern.
        {"a line one cell short", {0, 3, 6, 12}, 9, 0},
        {"no pattern one cell away", {0}, 14, 0},
    };
    for (const Case& c : cases) {
        // A new card per case, so no marks carry over from the case before.
        PBCard card;
        FillCard(card);
        Mark(card, c.cells);
        card.CheckAllPattern();
        EXPECT_EQ(card.HasBonusPossiblePattern(), c.battleWeight > 0) << c.what;
        EXPECT_EQ(card.iCandidateNumber(), NumberOfCell(c.candidateCell)) << c.what;
        EXPECT_EQ(card.iCandidatePossible(),
                  card.ary_iEachCellPossible()[static_cast<size_t>(c.candidateCell)] + c.battleWeight)
            << c.what;
        const std::vector<int32_t> bonus = card.GetBonusPossiblePatternIDs();
        // One missing cell is expected per battle pattern id, so the expected list is empty when
        // there is no battle pattern, and one comparison serves the three cases.
        EXPECT_EQ(card.GetPossiblePatternCellIndexes(bonus), std::vector<int32_t>(bonus.size(), c.candidateCell))
            << c.what;
    }
}

TEST(HalvaneBonusManager, ParsesEachLevelOfACardsBattle) {
    // '|' separates levels, '*' the three fields of a level and '_' the numbers within a field.
    // The wins come apart from the text, one per level in the same order. The flag is read as True
    // or false in either spelling used here.
    const auto results = HalvaneBonusManager::ParseBonusResultData("20_40_100*20_40*True|60_80*80*false", {75, 80});
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0]->DrawLotScores(), (std::vector<int32_t>{20, 40, 100}));
    EXPECT_EQ(results[0]->Scores(), (std::vector<int32_t>{20, 40}));
    EXPECT_TRUE(results[0]->IsLevelUp());
    EXPECT_EQ(results[0]->TotalWon(), 75);
    EXPECT_EQ(results[1]->DrawLotScores(), (std::vector<int32_t>{60, 80}));
    EXPECT_EQ(results[1]->Scores(), (std::vector<int32_t>{80}));
    EXPECT_FALSE(results[1]->IsLevelUp());
    EXPECT_EQ(results[1]->TotalWon(), 80);
    // A part without three fields is left empty.
    const auto partial = HalvaneBonusManager::ParseBonusResultData("1_2*1|3*3*True", {5, 6});
    // The unreadable level keeps its slot and uses up its win: the second level gets 6, not the 5
    // that belongs to the first.
    EXPECT_EQ(partial[0], nullptr);
    EXPECT_EQ(partial[1]->TotalWon(), 6);

    struct Bad {
        const char* text;
        std::vector<int32_t> wins;
    };
    // Refused in turn: two levels with one win, an empty text even with no wins, a score that is
    // no number, and a flag that is neither true nor false.
    for (const Bad& b : std::vector<Bad>{{"1*1*True|2*2*False", {5}}, {"", {}}, {"1*x*True", {5}}, {"1*1*maybe", {5}}})
        EXPECT_THROW(HalvaneBonusManager::ParseBonusResultData(b.text, b.wins), std::invalid_argument) << b.text;
}

TEST(HalvaneBonusManager, TotalsSequenceAndProgress) {
    HalvaneBonusManager m;
    // Card 2 is set before card 0 on purpose, so that the published sequence can be told apart
    // from one sorted by card id.
    m.SetBonusData("1*1*True|2*2*True|3*3*False", {10, 20, 30}, 2);
    m.SetBonusData("4*4*False", {7}, 0);
    EXPECT_THROW(m.SetBonusData("4*4*False", {7, 8}, 1), std::invalid_argument);
    EXPECT_THROW(m.SetBonusData("4*4*False", {7}, 4), std::invalid_argument);
    // The refused call for card 1 must leave nothing behind.
    EXPECT_EQ(m.GetBonusLevelResultByCardID(1), nullptr);
    EXPECT_TRUE(m.bHasBonusGame());
    EXPECT_TRUE(m.GetBonusCardIDsSequence().empty()) << "published only at game end";
    m.GameEndSetBonusGameData();
    EXPECT_EQ(m.GetBonusCardIDsSequence(), (std::vector<int32_t>{2, 0}));
    // 10 + 20 + 30 from card 2 and 7 from card 0.
    EXPECT_EQ(m.iTotalBonusGameWon(), 67);
    EXPECT_EQ(m.CalculateBonusGameWonCardID(2), 60);
    // Card 3 is a valid card without a battle and has won 0, whereas -1 is no card and throws.
    EXPECT_EQ(m.CalculateBonusGameWonCardID(3), 0);
    EXPECT_THROW(m.CalculateBonusGameWonCardID(-1), std::invalid_argument);
    // Publishing a second time must not append the cards again.
    m.GameEndSetBonusGameData();
    EXPECT_EQ(m.GetBonusCardIDsSequence().size(), 2u) << "each card is played once";

    // The progress text is the boss id, then the open index, joined by '|'. A text with only one
    // of them throws and leaves the former progress as it was; an empty text sets both back to 0.
    EXPECT_EQ(m.BonusGameDataRound(), "0|0");
    m.SetBonusGameDataRound("3|7");
    EXPECT_EQ(m.BonusGameCurrentBossID, 3);
    EXPECT_EQ(m.BonusCurrentOpenIndex, 7);
    EXPECT_THROW(m.SetBonusGameDataRound("3"), std::invalid_argument);
    EXPECT_EQ(m.BonusGameDataRound(), "3|7");
    m.SetBonusGameDataRound("");
    EXPECT_EQ(m.BonusGameDataRound(), "0|0");

    // Clears the results, the total and the published sequence together.
    m.InitAllResults();
    EXPECT_FALSE(m.bHasBonusGame());
    EXPECT_EQ(m.iTotalBonusGameWon(), 0);
    EXPECT_TRUE(m.GetBonusCardIDsSequence().empty());
}
