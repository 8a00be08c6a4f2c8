/*
 * Writes screens out by hand, evaluates them and compares every win with values worked out
 * beforehand. Text becomes a screen through SetScreen, and the ways cases, which read better reel
 * by reel, go through SetReels, which turns them into rows first. Evaluate then fills the round
 * with its line or way wins and its scatters from the bet a line or way, the total bet and a
 * multiplier. The tables are read from the top, so a case's name and its letters explain the
 * expected win.
 */
#include "tools/devserver/slotmath/Evaluator.h"

#include "tools/devserver/slotmath/tests/TestMath.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace slotmath {
namespace {

// A screen written as its three rows, one letter a symbol: W S A B C.
void SetScreen(const SlotMath& math, Round& round, const std::vector<std::string>& rows) {
    // The text runs row by row and the screen reel by reel. Only the screen's own cells are
    // written; bytes after them keep what they had, which the scatter test relies on.
    for (int32_t row = 0; row < math.rows; ++row)
        for (int32_t reel = 0; reel < math.reels; ++reel) {
            const std::string name(1, rows[static_cast<size_t>(row)][static_cast<size_t>(reel)]);
            const auto it = std::find(math.symbols.begin(), math.symbols.end(), name);
            // The id is the letter's place in math.symbols. A letter missing there would give the
            // count of symbols, an id past the last, so cases must use the title's letters.
            round.screen[static_cast<size_t>(reel * math.rows + row)] = static_cast<uint8_t>(it - math.symbols.begin());
        }
}

struct LineCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<LineWin> wins;  // line, symbol id (W0 S1 A2 B3 C4), count, odds, win
    int32_t scatters;
    int64_t scatterWin;
};

// Unit 3 a line, total bet 30.
const LineCase kLineCases[] = {
    {"no win", {"CCABC", "ABABA", "BCBCB"}, {}, 0, 0},
    {"three from the left", {"CCABC", "AAABC", "BCBCB"}, {{0, 2, 3, 10, 30}}, 0, 0},
    {"a gap ends the run", {"CCABC", "AABAA", "BCBCB"}, {}, 0, 0},
    {"not from the left", {"CCABC", "BAAAA", "BCBCB"}, {}, 0, 0},
    {"a wild stands in", {"CCABC", "AWAAB", "BCBCB"}, {{0, 2, 4, 20, 60}}, 0, 0},
    {"leading wilds take the next symbol", {"CCABC", "WWAAA", "BCBCB"}, {{0, 2, 5, 50, 150}}, 0, 0},
    {"wilds pay alone when that pays more", {"CCABC", "WWWCC", "BCBCB"}, {{0, 0, 3, 100, 300}}, 0, 0},
    {"a two-symbol pay", {"CCABC", "BBCAC", "BCBCB"}, {{0, 3, 2, 2, 6}}, 0, 0},
    {"both lines", {"BBBBB", "AAAAW", "BCBCB"}, {{0, 2, 5, 50, 150}, {1, 3, 5, 25, 75}}, 0, 0},
    {"a scatter breaks a line and is no wild's", {"CCABC", "AASAA", "BSBSB"}, {}, 3, 60},
    {"a wild before a scatter pays nothing", {"CCABC", "WSAAA", "BCBCB"}, {}, 1, 0},
    {"five scatters anywhere", {"SCSCS", "ABABA", "CSCSC"}, {}, 5, 1500},
};

TEST(EvaluatorTest, PaysLinesFromTheLeftAndScattersAnywhere) {
    const SlotMath math = SlotMath::Parse(testing::SmallMath());
    const Evaluator evaluator(math);
    for (const LineCase& c : kLineCases) {
        SCOPED_TRACE(c.name);
        Round round = evaluator.NewRound();
        SetScreen(math, round, c.rows);
        // Lines pay odds times 3, scatters a factor times the total bet of 30. Five A give 50 * 3
        // = 150; three scatters give 2 * 30 = 60 and five give 50 * 30 = 1500.
        evaluator.Evaluate(round, 3, 30, 1);
        // Has to be an ASSERT: the loop below indexes both lists by the expected size, and a
        // shorter result would be read past its end.
        ASSERT_EQ(round.lineWins.size(), c.wins.size());
        int64_t total = 0;
        for (size_t i = 0; i < c.wins.size(); ++i) {
            EXPECT_EQ(round.lineWins[i].line, c.wins[i].line);
            EXPECT_EQ(round.lineWins[i].symbol, c.wins[i].symbol);
            EXPECT_EQ(round.lineWins[i].count, c.wins[i].count);
            EXPECT_EQ(round.lineWins[i].odds, c.wins[i].odds);
            EXPECT_EQ(round.lineWins[i].win, c.wins[i].win);
            total += c.wins[i].win;
        }
        EXPECT_EQ(round.lineWin, total);
        EXPECT_EQ(round.scatterCount, c.scatters);
        EXPECT_EQ(round.scatterWin, c.scatterWin);
        EXPECT_EQ(round.Win(), total + c.scatterWin);
    }
}

TEST(EvaluatorTest, MultipliesEveryWin) {
    const SlotMath math = SlotMath::Parse(testing::SmallMath());
    const Evaluator evaluator(math);
    Round round = evaluator.NewRound();
    SetScreen(math, round, {"SCABC", "AAABC", "BSBSB"});
    evaluator.Evaluate(round, 3, 30, 3);
    // Three A in the middle row: 10 * 3 a line * 3 = 90. The three scatters pay 2 * 30 * 3 = 180,
    // so the multiplier applies to them as well.
    EXPECT_EQ(round.lineWin, 90);
    EXPECT_EQ(round.scatterWin, 180);
}

TEST(EvaluatorTest, CountsAndMarksOnlyTheScreensScatters) {
    const SlotMath math = SlotMath::Parse(testing::SmallMath());
    const Evaluator evaluator(math);
    Round round = evaluator.NewRound();
    // Scatters in the first cell, a cell of the second word and the last cell, and in every
    // byte past the screen's fifteen cells, which are not on the screen.
    std::fill(round.screen.begin(), round.screen.end(), uint8_t{1});
    SetScreen(math, round, {"SCABC", "ABACS", "BCBSB"});
    evaluator.Evaluate(round, 1, 10, 1);
    EXPECT_EQ(round.scatterCount, 3);
    // Reel 0 row 0, reel 3 row 2, reel 4 row 1.
    EXPECT_EQ(round.scatterCells, (uint64_t{1} << 0) | (uint64_t{1} << 11) | (uint64_t{1} << 13));
    EXPECT_EQ(round.scatterWin, 20);
}

TEST(EvaluatorTest, PaysTheLinesOfATitleOfFourReels) {
    nlohmann::json file = testing::SmallMath();
    // The small title has five reels. The lines, the pay rows and the strips all depend on that
    // number, so each is shortened along with it.
    file["screen"]["reels"] = 4;
    file["lines"] = {{1, 1, 1, 1}, {0, 0, 0, 0}};
    // A pay row is indexed by the count of symbols, so its last entry is the pay for five.
    for (auto& odds : file["payTable"]) odds.erase(odds.size() - 1);
    for (const char* scene : {"base", "free"})
        for (auto& table : file[scene]["tables"]) table.erase(table.size() - 1);
    const SlotMath math = SlotMath::Parse(file);
    const Evaluator evaluator(math);
    struct Case {
        std::vector<std::string> rows;
        std::vector<LineWin> wins;
    };
    // In the third case the middle line could be read as four C through the wilds, but three wilds
    // pay 100 and are taken instead. In the last, the scatter ends the top line's run at two B.
    const Case cases[] = {
        {{"CABC", "AAAA", "BCBC"}, {{0, 2, 4, 20, 20}}},
        {{"CABC", "WWAB", "BCBC"}, {{0, 2, 3, 10, 10}}},
        {{"WWWW", "WWWC", "BCBC"}, {{0, 0, 3, 100, 100}, {1, 0, 4, 200, 200}}},
        {{"BBSB", "WSAA", "BCBC"}, {{1, 3, 2, 2, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows[1]);
        Round round = evaluator.NewRound();
        SetScreen(math, round, c.rows);
        evaluator.Evaluate(round, 1, 10, 1);
        ASSERT_EQ(round.lineWins.size(), c.wins.size());
        for (size_t i = 0; i < c.wins.size(); ++i) {
            EXPECT_EQ(round.lineWins[i].line, c.wins[i].line);
            EXPECT_EQ(round.lineWins[i].symbol, c.wins[i].symbol);
            EXPECT_EQ(round.lineWins[i].count, c.wins[i].count);
            EXPECT_EQ(round.lineWins[i].win, c.wins[i].win);
        }
    }
}

TEST(EvaluatorTest, PaysASymbolThatPaysAloneWhereItsLineEndsAtTheSecondCell) {
    nlohmann::json file = testing::SmallMath();
    // Index 1 is the pay for a single symbol, so one C at the left end of a line now pays 4.
    file["payTable"]["C"][1] = 4;
    const SlotMath math = SlotMath::Parse(file);
    const Evaluator evaluator(math);
    struct Case {
        std::vector<std::string> rows;
        std::vector<LineWin> wins;
    };
    // Each case comes down to the first two cells of a line: whether the second ends the run at
    // one C, or carries it on to a count that pays nothing.
    const Case cases[] = {
        // Middle: C then A pays C alone; top: A then C pays nothing.
        {{"ACBAB", "CABAB", "BABAB"}, {{0, 4, 1, 4, 4}}},
        {{"ACBAB", "CSBAB", "BABAB"}, {{0, 4, 1, 4, 4}}},
        // A run of two C pays what two pay, which is nothing.
        {{"ACBAB", "CCBAB", "BABAB"}, {}},
        // Top: C then B pays C alone; middle: A and a wild pay nothing.
        {{"CBABA", "AWBAB", "BABAB"}, {{1, 4, 1, 4, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows[1]);
        Round round = evaluator.NewRound();
        SetScreen(math, round, c.rows);
        evaluator.Evaluate(round, 1, 10, 1);
        ASSERT_EQ(round.lineWins.size(), c.wins.size());
        for (size_t i = 0; i < c.wins.size(); ++i) {
            EXPECT_EQ(round.lineWins[i].line, c.wins[i].line);
            EXPECT_EQ(round.lineWins[i].symbol, c.wins[i].symbol);
            EXPECT_EQ(round.lineWins[i].count, c.wins[i].count);
            EXPECT_EQ(round.lineWins[i].win, c.wins[i].win);
        }
    }
}

// A screen written as its five reels, each from the top.
void SetReels(const SlotMath& math, Round& round, const std::vector<std::string>& reels) {
    // The blanks only give the rows their size; every one is replaced below, before SetScreen
    // looks the letters up.
    std::vector<std::string> rows(static_cast<size_t>(math.rows), std::string(static_cast<size_t>(math.reels), ' '));
    for (int32_t reel = 0; reel < math.reels; ++reel)
        for (int32_t row = 0; row < math.rows; ++row)
            rows[static_cast<size_t>(row)][static_cast<size_t>(reel)] =
                reels[static_cast<size_t>(reel)][static_cast<size_t>(row)];
    SetScreen(math, round, rows);
}

// Wins are expected in order of symbol id, B before C. The odds are not compared directly, but
// they enter the win, which is ways * odds * 2.
struct WayCase {
    const char* name;
    std::vector<std::string> reels;
    std::vector<WayWin> wins;  // symbol, reels, ways, odds, win (cells checked apart)
};

// Unit 2 a way.
const WayCase kWayCases[] = {
    {"no way", {"AAC", "CCA", "SSS", "ABC", "BCA"}, {}},
    {"one way of three", {"ASS", "ASS", "ASS", "SSS", "BBB"}, {{2, 3, 1, 10, 20}}},
    {"ways multiply per reel", {"AAS", "AAS", "ASS", "SSS", "CCC"}, {{2, 3, 4, 10, 80}}},
    {"a wild counts for every symbol", {"WSS", "BCS", "BCC", "CSS", "SSS"}, {{3, 3, 1, 5, 10}, {4, 4, 2, 2, 8}}},
};

TEST(EvaluatorTest, PaysWaysAcrossAdjacentReels) {
    const SlotMath math = SlotMath::Parse(testing::SmallMath("WaysGame"));
    // Three rows on five reels: 3 * 3 * 3 * 3 * 3 ways.
    EXPECT_EQ(math.lineWays, 243);
    const Evaluator evaluator(math);
    for (const WayCase& c : kWayCases) {
        SCOPED_TRACE(c.name);
        Round round = evaluator.NewRound();
        SetReels(math, round, c.reels);
        // In the third case A stands twice on reels 0 and 1 and once on reel 2: 2 * 2 * 1 = 4
        // ways, times 10 and 2 is 80. In the wild case C runs over four reels with 1 * 1 * 2 * 1 =
        // 2 ways, times 2 and 2 is 8.
        evaluator.Evaluate(round, 2, 20, 1);
        ASSERT_EQ(round.wayWins.size(), c.wins.size());
        for (size_t i = 0; i < c.wins.size(); ++i) {
            EXPECT_EQ(round.wayWins[i].symbol, c.wins[i].symbol);
            EXPECT_EQ(round.wayWins[i].reels, c.wins[i].reels);
            EXPECT_EQ(round.wayWins[i].ways, c.wins[i].ways);
            EXPECT_EQ(round.wayWins[i].win, c.wins[i].win);
        }
    }
}

TEST(EvaluatorTest, MarksTheCellsOfAWay) {
    const SlotMath math = SlotMath::Parse(testing::SmallMath("WaysGame"));
    const Evaluator evaluator(math);
    Round round = evaluator.NewRound();
    SetReels(math, round, {"SAS", "ASS", "SSA", "SSS", "BBB"});
    evaluator.Evaluate(round, 1, 10, 1);
    ASSERT_EQ(round.wayWins.size(), 1u);
    // Reel 0 row 1, reel 1 row 0, reel 2 row 2.
    EXPECT_EQ(round.wayWins[0].cells, (uint64_t{1} << 1) | (uint64_t{1} << 3) | (uint64_t{1} << 8));
}

}  // namespace
}  // namespace slotmath
