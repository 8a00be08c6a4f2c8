/*
 * Pins the pay table and the scoring of single cards against it. The first test compares the name,
 * pay and code of each pattern and the order of ids that the scoring relies on. The others mark a
 * TestCard from a mask of 15 characters, cell 0 first, and read the patterns won, those one ball
 * away and their worth.
 */
#include "BirroletMathTestSupport.h"

#include "bingo/birrolet/math/PatternID.h"

#include <gtest/gtest.h>

using namespace birrolettest;
using MathDLL_QLV004::MathGameFeature_QLV004;
using MathDLL_QLV004::PatternID;

TEST(BirroletPayTable, TwentyOnePatternsWithTheirPaysAndCodesReadFromTheirMasks) {
    // A code is the mask read as a binary number with cell 0 as the highest bit. The top row,
    // cells 0, 3, 6, 9 and 12, is 100100100100100, which is 18724.
    const struct {
        const char* name;
        int32_t prize, code;
    } expected[] = {
        {"BottomOneLine", 2, 4681},    {"CenterOneLine", 2, 9362},  {"TopOneLine", 2, 18724},
        {"Pillar1", 5, 3640},          {"Pillar2", 5, 28679},       {"Cross", 15, 9682},
        {"TwoTank1", 25, 11834},       {"TwoTank2", 25, 29719},     {"MiniO", 25, 3960},
        {"Flight1", 50, 11898},        {"Flight2", 50, 12090},      {"River", 50, 29127},
        {"Door", 50, 31015},           {"AntiDoor", 50, 29263},     {"RailTwoLine", 100, 23405},
        {"BottomTwoLine", 100, 14043}, {"TopTwoLine", 100, 28086},  {"BigCross", 200, 12282},
        {"DoubleH", 200, 30167},       {"SuperSquare", 500, 31599}, {"BingoBingo", 1500, 32767},
    };
    const auto& table = MathGameFeature_QLV004::ary_PBPayCombo();
    ASSERT_EQ(table.size(), std::size(expected));
    for (size_t id = 0; id < table.size(); ++id) {
        EXPECT_EQ(table[id].iID, static_cast<int32_t>(id));
        EXPECT_EQ(table[id].sName, expected[id].name);
        EXPECT_EQ(table[id].iPrize, expected[id].prize) << expected[id].name;
        EXPECT_EQ(table[id].iPatternCode, expected[id].code) << expected[id].name;
        EXPECT_TRUE(table[id].bFlag);
        // A pattern inside another always has the lower id: the scoring keeps the largest.
        for (size_t other = 0; other < table.size(); ++other) {
            // The code of a pattern inside another is unchanged by the AND. 18724 & 28086 is 18724
            // again, so TopOneLine (2) lies in TopTwoLine (16) and needs the lower id.
            if (other != id && (table[id].iPatternCode & table[other].iPatternCode) == table[id].iPatternCode) {
                EXPECT_LT(id, other) << table[id].sName << " in " << table[other].sName;
            }
        }
    }
    EXPECT_EQ(MathGameFeature_QLV004::Table().triggerBonusPatterns, (std::vector<int32_t>{19, 20}));
    EXPECT_EQ(MathGameFeature_QLV004::m_vec_cMathTableNo().size(), 25u);
}

TEST(BirroletPayTable, CardsScoreTheLargestPatternsWonAndThePaysOneBallAway) {
    struct Case {
        const char* what;
        std::string mask;
        std::vector<int32_t> won;
        int32_t winUnits;
        bool trigger;
        std::vector<int32_t> possible;  // after reduction
        int32_t bonusValueUnits;
    };
    // Without the left centre, RailTwoLine (100) and MiniO (25) are won and make 125. Without the
    // middle centre, SuperSquare and four smaller patterns make 500 + 50 + 50 + 25 + 25 = 650; the
    // bonus is already triggered there, and the bonus value is 0 although BingoBingo is one ball
    // away.
    const Case cases[] = {
        {"nothing", "000000000000000", {}, 0, false, {}, 0},
        {"the whole card", "111111111111111", {20}, 1500, true, {}, 0},
        {"all but the left centre", "101111111111111", {14, 8}, 125, false, {20}, 1178},
        {"all but the middle centre", "111111101111111", {19, 10, 9, 8, 7}, 650, true, {20}, 0},
        {"top and bottom rows", "101101101101101", {14}, 100, false, {}, 0},
        {"the door: top row and both side columns", "111100100100111", {12}, 50, false, {}, 0},
    };
    for (const Case& c : cases) {
        TestCard t(3);
        t.Score(c.mask);
        EXPECT_EQ(t.card.vec_iWonPatternID(), c.won) << c.what;
        EXPECT_EQ(t.card.iTotalWon(), c.winUnits * 3 * 100) << c.what;
        EXPECT_EQ(t.card.HasBeenTriggerBonus(), c.trigger) << c.what;
        // An empty list in a case means that the possible patterns are not compared.
        if (!c.possible.empty()) {
            EXPECT_EQ(t.card.vec_iPossiblePatternID(), c.possible) << c.what;
        }
        EXPECT_EQ(t.card.CheckBonusValue(), c.bonusValueUnits * 3 * 100) << c.what;
    }
}

TEST(BirroletPayTable, ABallIsWorthThePlainPaysItCompletes) {
    TestCard t;
    t.Score("101111111111111");  // the left centre missing
    ASSERT_EQ(t.card.vec_iPossiblePatternPos(), (std::vector<int32_t>{1}));
    // BingoBingo alone, without the bonus value or the patterns it would replace.
    EXPECT_EQ(t.card.ary_iBallPossibles()[NumberAt(1) - 1], 1500);
    EXPECT_EQ(t.card.ary_iCellPossible()[1], 1500);
    // Scored after the twelfth extra ball, nothing is possible any more.
    t.Score("101111111111111", 12);
    EXPECT_EQ(t.card.iTotalPossible(), 0);
}
