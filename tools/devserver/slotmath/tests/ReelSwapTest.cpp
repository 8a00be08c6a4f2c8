#include "tools/devserver/slotmath/SlotGame.h"
#include "tools/devserver/slotmath/SlotWire.h"

#include "tools/devserver/slotmath/tests/TestMath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace slotmath {
namespace {

using nlohmann::json;

// The small ways title whose every base round triggers and whose every free round swaps reel 2
// with the last: the free reels show B on every reel but reel 2, which shows A, so the landed
// screen pays B on two reels and the swapped one (A on the last reel) B on four.
json SwapFile() {
    json file = testing::SmallMath("WaysGame");
    const json triggers =
        json::array({{"S", "A", "B"}, {"S", "A", "B"}, {"S", "A", "B"}, {"S", "A", "B"}, {"S", "A", "B"}});
    const json free =
        json::array({{"B", "B", "B"}, {"B", "B", "B"}, {"A", "A", "A"}, {"B", "B", "B"}, {"B", "B", "B"}});
    file["base"] = {{"tables", {triggers}}, {"weights", {1}}};
    file["free"] = {{"tables", {free}}, {"weights", {1}}};
    file["freeGame"]["reelSwap"] = {{"chance", 1000}, {"reelWeights", {0, 0, 1, 0}}};
    return file;
}

TEST(ReelSwapTest, ASwappedRoundPaysBothScreensAndItsRecordNamesTheReelAndTheSwappedWays) {
    const SlotGame game(SlotMath::Parse(SwapFile()));
    SpinRandom random(3);
    SpinOutcome outcome;
    game.Spin(random, {1, 1}, outcome);
    ASSERT_TRUE(outcome.triggered);
    ASSERT_FALSE(outcome.free.rounds.empty());
    const FreeRound& round = outcome.free.rounds.front();
    // Landed: B on two reels, 9 ways at 2; swapped (reel 2 and the last): B on four, 81 ways at 10.
    EXPECT_EQ(round.round.wayWin, 9 * 2);
    EXPECT_EQ(round.round.Win(), 9 * 2 + 81 * 10);
    EXPECT_EQ(round.after - round.before, 9 * 2 + 81 * 10);

    const wire::Json free = wire::FreeGameResult(game, outcome.free, outcome.base.Win());
    const wire::Json& one = free["freeGameOneRoundResult"][0];
    EXPECT_EQ(one["playerWin"], 9 * 2 + 81 * 10);
    EXPECT_EQ(one["waysGameResult"]["playerWin"], 9 * 2) << "the reply's own ways are the landed screen's";
    const wire::Json& extend = one["extendInfoForFreeGameResult"];
    EXPECT_EQ(extend["reelChangeIdx"], 2);
    EXPECT_EQ(extend["extendPlayerWin"], 81 * 10);
    ASSERT_EQ(extend["waysGameResult"]["waysResult"].size(), 1u);
    EXPECT_EQ(extend["waysGameResult"]["waysResult"][0]["hitNumber"], 4);
    EXPECT_EQ(extend["waysGameResult"]["waysResult"][0]["symbolID"], 3);
}

TEST(ReelSwapTest, WithoutAChanceNoReelSwapsAndAMathWithBadWeightsIsRefused) {
    json file = SwapFile();
    file["freeGame"]["reelSwap"]["chance"] = 0;
    const SlotGame game(SlotMath::Parse(file));
    SpinRandom random(3);
    SpinOutcome outcome;
    game.Spin(random, {1, 1}, outcome);
    const wire::Json free = wire::FreeGameResult(game, outcome.free, outcome.base.Win());
    for (const wire::Json& one : free["freeGameOneRoundResult"]) {
        EXPECT_EQ(one["extendInfoForFreeGameResult"]["reelChangeIdx"], -1);
        EXPECT_TRUE(one["extendInfoForFreeGameResult"]["waysGameResult"].is_null());
    }

    for (const json& weights : {json::array({1, 1}), json::array({0, 0, 0, 0}), json::array({1, -1, 1, 1})}) {
        SCOPED_TRACE(weights.dump());
        json bad = SwapFile();
        bad["freeGame"]["reelSwap"]["reelWeights"] = weights;
        EXPECT_THROW(SlotMath::Parse(bad), MathError);
    }
    json lines = SwapFile();
    lines["gameHitPattern"] = "LeftToRight";
    lines["lines"] = {{1, 1, 1, 1, 1}};
    EXPECT_THROW(SlotMath::Parse(lines), MathError) << "the swap pays ways";
}

}  // namespace
}  // namespace slotmath
