/*
 * Checks free games in which a wild landing on a one-cell reel locks that cell to the end.
 * CellFile builds a small title whose strips fix most of what lands, and the first test replays
 * the locks as a bit mask beside the game's rounds. It compares three views of each round: the
 * symbols the cells stopped on, the screen that was paid, and the grid in the wire record. The
 * second test covers the flag form of the grid and the files the parser refuses.
 */
#include "tools/devserver/slotmath/SlotGame.h"
#include "tools/devserver/slotmath/SlotWire.h"

#include "tools/devserver/slotmath/tests/TestMath.h"

#include <gtest/gtest.h>

#include <string>

namespace slotmath {
namespace {

using nlohmann::json;

// Fifteen one-cell reels whose every base round triggers; in the free game the first column's
// cells always stop on the wild, the second's on the wild or B, the rest on A.
json CellFile(const std::string& grid) {
    json file = testing::SmallMath("WaysGame");
    file["screen"]["cellReels"] = true;
    const json s = json::array({"S", "S", "S"});
    file["base"] = {{"tables", json::array({json::array({s, s, s, s, s})})}, {"weights", {1}}};
    const json a = json::array({"A", "A", "A"});
    // One strip per column serves its three cells. The second column stops on the wild at one
    // position in three, so its cells lock at different times and can stop on B afterwards.
    const json reels = json::array({json::array({"W", "W", "W"}), json::array({"W", "B", "B"}), a, a, a});
    file["free"] = {{"tables", json::array({reels})}, {"weights", {1}}};
    file["freeGame"]["lockedCells"] = {{"symbol", "W"}, {"grid", grid}};
    return file;
}

TEST(LockedCellsTest, AWildLandingLocksItsCellWhichPaysAsTheWildToTheEndAndTheRecordSaysSince) {
    const SlotGame game(SlotMath::Parse(CellFile("levels")));
    SpinRandom random(5);
    SpinOutcome outcome;
    game.Spin(random, {1, 1}, outcome);
    ASSERT_TRUE(outcome.triggered);
    const wire::Json free = wire::FreeGameResult(game, outcome.free, outcome.base.Win());
    const auto& rounds = free["freeGameOneRoundResult"];
    ASSERT_GE(rounds.size(), 5u);
    bool lockedB = false;  // a cell of the second column locked earlier stopped on B
    // Holds the cells locked in earlier rounds, one bit each at reel * 3 + row: reel 1, row 2 is
    // bit 5.
    uint64_t locked = 0;
    for (size_t index = 0; index < rounds.size(); ++index) {
        SCOPED_TRACE(index);
        const FreeRound& round = outcome.free.rounds[index];
        const wire::Json& grid = rounds[index]["extendInfoForFreeGameResult"]["lockWildPosition"];
        ASSERT_EQ(grid.size(), 5u);
        // One stop per cell, along the rows.
        EXPECT_EQ(rounds[index]["displayInfo"]["rngInfo"].size(), 15u);
        for (int32_t reel = 0; reel < 5; ++reel)
            for (int32_t row = 0; row < 3; ++row) {
                const int32_t cell = reel * 3 + row;
                const uint64_t bit = uint64_t{1} << cell;
                const int32_t value = grid[static_cast<size_t>(reel)][static_cast<size_t>(row)];
                const bool landed = round.shown[static_cast<size_t>(cell)] == 0;
                // The earlier lock is tested first, so a locked cell that stops on the wild again
                // still reads 2, not 1.
                EXPECT_EQ(value, (locked & bit) ? 2 : landed ? 1 : 0) << reel << "x" << row;
                if (locked & bit) {
                    EXPECT_EQ(round.round.screen[static_cast<size_t>(cell)], 0) << "paid as the wild";
                    lockedB = lockedB || !landed;
                }
                // Added after the checks, so a wild reads 1 in the round it lands and 2 from the
                // next one on.
                if (landed) locked |= bit;
            }
    }
    EXPECT_EQ(rounds[0]["extendInfoForFreeGameResult"]["lockWildPosition"][0], json({1, 1, 1}));
    EXPECT_EQ(rounds[1]["extendInfoForFreeGameResult"]["lockWildPosition"][0], json({2, 2, 2}));
    // Without such a stop, the check that a locked cell pays as the wild whatever it shows would
    // prove nothing.
    EXPECT_TRUE(lockedB) << "the seed stops a locked cell on B once";
}

TEST(LockedCellsTest, FlagsGiveEveryLockedCellAsTrueAndAGridOfColumnReelsIsRefused) {
    const SlotGame game(SlotMath::Parse(CellFile("flags")));
    SpinRandom random(5);
    SpinOutcome outcome;
    game.Spin(random, {1, 1}, outcome);
    const wire::Json free = wire::FreeGameResult(game, outcome.free, outcome.base.Win());
    // The second round is read because by then the first column, which always stops on the wild,
    // is locked from the round before; the last column shows only A and never locks.
    const wire::Json& grid = free["freeGameOneRoundResult"][1]["extendInfoForFreeGameResult"]["lockWildPosition"];
    EXPECT_EQ(grid[0], json({true, true, true}));
    EXPECT_EQ(grid[4], json({false, false, false}));

    json columns = CellFile("levels");
    columns["screen"].erase("cellReels");
    EXPECT_THROW(SlotMath::Parse(columns), MathError);
    // "numbers" is neither of the two grid forms used above, and the parser rejects it.
    json form = CellFile("numbers");
    EXPECT_THROW(SlotMath::Parse(form), MathError);
}

}  // namespace
}  // namespace slotmath
