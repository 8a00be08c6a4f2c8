/*
 * Checks two rules set in the math file: scatters counted along a line instead of over the whole
 * screen, and a multiplier for each free round. The first is tested by handing hand-made screens
 * to the evaluator, with no random numbers involved. The second plays a whole free game and
 * evaluates each round again at a multiplier of 1, so the odds can be read off as a ratio. Files
 * that break either rule must be refused with a message that names the setting.
 */
#include "tools/devserver/slotmath/SlotGame.h"
#include "tools/devserver/slotmath/SlotWire.h"

#include "tools/devserver/slotmath/tests/TestMath.h"

#include <gtest/gtest.h>

#include <vector>

namespace slotmath {
namespace {

using nlohmann::json;

// Ids in the small title's symbol order; the screens below are written with them.
constexpr uint8_t kScatter = 1, kC = 4;

// The small title (lines: the middle row, then the top row) with its scatters counted along the lines.
SlotMath LineScatterMath(json file = testing::SmallMath()) {
    // `file` is a copy, so setting the flag leaves the caller's JSON alone.
    file["scatterLines"] = true;
    return SlotMath::Parse(file);
}

// Scatters need not be neighbours: reels 0, 2 and 4 on the middle line count as three. When two
// lines cross equally many, as with one on each, the middle line's cell is marked, the first in
// the list.
TEST(ScatterLineOddsTest, AScreenCountsTheMostScattersOneLineCrossesAndMarksThatLinesCells) {
    const SlotMath math = LineScatterMath();
    const Evaluator evaluator(math);
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> scatters;  // (reel, row)
        int32_t count;
        std::vector<std::pair<int, int>> marked;
    } cases[] = {
        {"three on the middle line", {{0, 1}, {2, 1}, {4, 1}}, 3, {{0, 1}, {2, 1}, {4, 1}}},
        {"two on the middle, one off any line", {{0, 1}, {2, 1}, {4, 2}}, 2, {{0, 1}, {2, 1}}},
        {"one on each line and one off", {{0, 0}, {1, 1}, {2, 2}}, 1, {{1, 1}}},
        {"the top line's three beat the middle's two",
         {{0, 1}, {1, 1}, {2, 0}, {3, 0}, {4, 0}},
         3,
         {{2, 0}, {3, 0}, {4, 0}}},
        {"none", {}, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Round round = evaluator.NewRound();
        // C fills the screen so that no scatter stands there except those the case places. Line
        // wins of C do not matter, as the test reads the scatter fields alone.
        round.screen.fill(kC);
        for (const auto& [reel, row] : c.scatters) round.screen[static_cast<size_t>(reel * 3 + row)] = kScatter;
        evaluator.Evaluate(round, 1, 10, 1);
        uint64_t marked = 0;
        // The marked cells are a bit mask with bit reel * 3 + row: reel 0 and reel 2 in row 1 set
        // bits 1 and 7, which makes 130.
        for (const auto& [reel, row] : c.marked) marked |= uint64_t{1} << (reel * 3 + row);
        EXPECT_EQ(round.scatterCount, c.count);
        EXPECT_EQ(round.scatterCells, marked);
        // Pays by the count on the best line, so a scatter off that line adds nothing.
        EXPECT_EQ(round.scatterWin, int64_t{math.payTable[kScatter][static_cast<size_t>(c.count)]} * 10);
    }
}

// Every base round triggers (five scatters on the middle line) and every free round shows them again.
SlotGame RoundOddsGame(const json& odds, int32_t choiceMultiplier) {
    json file = testing::SmallMath();
    const json triggers =
        json::array({{"A", "S", "B"}, {"A", "S", "B"}, {"A", "S", "B"}, {"A", "S", "B"}, {"A", "S", "B"}});
    file["base"] = {{"tables", {triggers}}, {"weights", {1}}};
    file["free"] = {{"tables", {triggers}}, {"weights", {1}}};
    // A retrigger adds 2 rounds until the game holds 9, which gives more rounds than there are
    // odds in the list.
    file["freeGame"]["maxRound"] = 9;
    file["freeGame"]["retriggerRounds"] = 2;
    file["freeGame"]["multiplier"] = choiceMultiplier;
    file["freeGame"]["roundMultipliers"] = odds;
    return SlotGame(LineScatterMath(file));
}

TEST(ScatterLineOddsTest, EachRoundPaysAtItsOddsAndTheChoicesMultiplierPaysOnceOnTheTotal) {
    const SlotGame game = RoundOddsGame({1, 2, 4}, 3);
    SpinRandom random(1);
    SpinOutcome outcome;
    game.Spin(random, {1, 1}, outcome);
    ASSERT_TRUE(outcome.triggered);
    const json reply = wire::FeatureGameResult(game, outcome);
    const json& rounds = reply["freeGameOneRoundResult"];
    // Also guards the loop, which reads `expected` by the round's index.
    ASSERT_EQ(rounds.size(), 9u) << "every round retriggers up to the most rounds";
    // The last of the odds stays in force when the list runs out: {1, 2, 4} gives 4 from the third
    // round on.
    const std::vector<int32_t> expected{1, 2, 4, 4, 4, 4, 4, 4, 4};
    int64_t raw = 0;
    for (size_t i = 0; i < rounds.size(); ++i) {
        const FreeRound& round = outcome.free.rounds[i];
        const json& record = rounds[i]["extendInfoForFreeGameResult"];
        EXPECT_EQ(record["roundOdds"], expected[i]);
        EXPECT_EQ(record["freeGameOdds"], 3);
        EXPECT_EQ(record["extendPlayerWin"], round.round.Win());
        // Evaluated on a copy, so the outcome keeps the win it was paid.
        Round plain = round.round;
        game.Evaluation().Evaluate(plain, 1, outcome.totalBet, 1);
        EXPECT_EQ(round.round.Win(), expected[i] * plain.Win()) << "the round's odds, not the choice's";
        raw += round.round.Win();
        EXPECT_EQ(rounds[i]["displayLogicInfo"]["afterAccumulateWinWithoutBaseGameWin"], raw)
            << "the running win the complete board multiplies";
    }
    // The choice's multiplier comes in once, here: rounds worth 100 in sum pay 300, though the
    // running win in the reply ends at 100.
    EXPECT_EQ(outcome.free.total, 3 * raw);
    EXPECT_EQ(reply["freeGameTotalWin"], 3 * raw);
    // The base win is added as it is; the factor of 3 does not reach it.
    EXPECT_EQ(outcome.TotalWin(), outcome.base.Win() + 3 * raw);
}

TEST(ScatterLineOddsTest, AFileWithBadScatterLinesOrRoundOddsIsRefusedByName) {
    const struct {
        const char* name;
        json change;
        const char* error;
    } cases[] = {
        {"odds of three", {{"freeGame", {{"roundMultipliers", {1, 3}}}}}, "roundMultipliers: expected powers of two"},
        {"odds of nought", {{"freeGame", {{"roundMultipliers", {0}}}}}, "roundMultipliers"},
        {"no odds", {{"freeGame", {{"roundMultipliers", json::array()}}}}, "roundMultipliers"},
        {"odds beside a wheel",
         {{"freeGame", {{"roundMultipliers", {1, 2}}, {"multiplierWheel", {{"values", {2}}, {"chance", 10}}}}}},
         "one rule"},
        {"not a flag", {{"scatterLines", 1}}, "scatterLines: expected true or false"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        json file = testing::SmallMath();
        // The patch merges into `freeGame` member by member, so its other settings survive, while
        // an array is replaced as a whole.
        file.merge_patch(c.change);
        try {
            SlotMath::Parse(file);
            ADD_FAILURE() << "taken";
        } catch (const MathError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
    // Stands outside the table because it needs a ways title to start from, which the patches do
    // not build.
    json ways = testing::SmallMath("WaysGame");
    ways["scatterLines"] = true;
    EXPECT_THROW(SlotMath::Parse(ways), MathError) << "a ways game has no lines to count along";
}

}  // namespace
}  // namespace slotmath
