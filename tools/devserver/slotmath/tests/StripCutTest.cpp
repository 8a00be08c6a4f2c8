/*
 * Plays spins on small titles built in JSON and checks free rounds whose strips lose symbols from
 * their end. A builder edits the shared small title, SlotMath::Parse turns it into rules,
 * SlotGame::Spin fills an outcome from a seeded random source, and the wire reply made from that
 * outcome is compared with the strips the test indexes itself. The lock title is built on the cut
 * title, so reel locks are tested together with cut strips. Expected screens come from the round's
 * own table and stops, not from fixed symbols.
 */
#include "tools/devserver/slotmath/SlotGame.h"
#include "tools/devserver/slotmath/SlotWire.h"

#include "tools/devserver/slotmath/tests/TestMath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace slotmath {
namespace {

using nlohmann::json;

// The small title whose every base round triggers, with the free strips cut: 3 symbols in the
// first round, one fewer in each of the next two, on reels 1 to the last.
json CutFile() {
    json file = testing::SmallMath();
    // Each strip is as long as the screen is high, so any stop shows its one S: five scatters
    // against a triggerCount of 3.
    const json triggers =
        json::array({{"S", "A", "B"}, {"S", "A", "B"}, {"S", "A", "B"}, {"S", "A", "B"}, {"S", "A", "B"}});
    file["base"] = {{"tables", {triggers}}, {"weights", {1}}};
    // The cuts run 3, 2, 1 and then stay at 1, so the eight-symbol strips keep 5, 6, 7, 7, 7
    // symbols.
    file["freeGame"]["stripCut"] = {{"firstCut", 3}, {"perRound", 1}, {"shrinkingRounds", 2}, {"fromReel", 1}};
    return file;
}

TEST(StripCutTest, EachRoundStopsOnTheKeptPartOfItsStripsAndItsReplyCountsThere) {
    const SlotGame game(SlotMath::Parse(CutFile()));
    const SlotMath& math = game.Math();
    SpinRandom random(5);
    SpinOutcome outcome;
    game.Spin(random, {1, 1}, outcome);
    ASSERT_TRUE(outcome.triggered);
    // The free strips hold S too, so a retrigger may lengthen the game beyond its 5 rounds; only
    // the first five are compared.
    ASSERT_GE(outcome.free.rounds.size(), 5u);
    const wire::Json free = wire::FreeGameResult(game, outcome.free, outcome.base.Win());
    const std::vector<int32_t> cuts{3, 2, 1, 1, 1};
    for (size_t index = 0; index < cuts.size(); ++index) {
        SCOPED_TRACE("round " + std::to_string(index));
        const FreeRound& round = outcome.free.rounds[index];
        const wire::Json& one = free["freeGameOneRoundResult"][index];
        EXPECT_EQ(one["extendInfoForFreeGameResult"]["reelLengthChangeNum"], cuts[index]);
        // The small title has two free tables, so the strips must be those of the table this round
        // drew.
        const auto& strips = math.free.tables[static_cast<size_t>(round.round.table)];
        for (int32_t reel = 1; reel < math.reels; ++reel) {
            const auto& strip = strips[static_cast<size_t>(reel)];
            const int32_t kept = static_cast<int32_t>(strip.size()) - cuts[index];
            const int32_t stop = round.round.stops[static_cast<size_t>(reel)];
            // The window wraps at the kept length, not at the full strip. With 3 cut from eight,
            // stop 4 shows indexes 4, 0 and 1, that is A, A, B.
            ASSERT_LT(stop, kept);
            for (int32_t row = 0; row < math.rows; ++row)
                EXPECT_EQ(one["screenSymbol"][reel][row], strip[static_cast<size_t>((stop + row) % kept)]);
            // The sent number need not be the stop itself, only equal to it modulo the kept
            // length: 9 on a strip of 5 names stop 4.
            const int32_t rng = one["displayInfo"]["rngInfo"][reel][0];
            EXPECT_EQ(rng % kept, stop) << "the client rolls the cut strip";
            // This is the symbol just below the window; stop 4 on 5 kept symbols gives index (4 +
            // 3) % 5 = 2.
            EXPECT_EQ(one["displayInfo"]["dampInfo"][reel][1], strip[static_cast<size_t>((stop + math.rows) % kept)]);
        }
    }
}

TEST(StripCutTest, ACutThatLeavesLessThanAScreenAndOneIsRefused) {
    json file = CutFile();
    file["freeGame"]["stripCut"]["firstCut"] = 5;  // strips of eight keep three: no room above
    EXPECT_THROW(SlotMath::Parse(file), MathError);
    // Eight less four keeps four symbols, the three rows and one more, which is the shortest strip
    // accepted.
    file["freeGame"]["stripCut"]["firstCut"] = 4;
    EXPECT_NO_THROW(SlotMath::Parse(file));
}

// Reel 0 always lands with three wilds; reels 1 to 4 with one at most.
json LockFile() {
    json file = CutFile();
    // The single W stands first and cuts take symbols from the end, so it survives each cut, and
    // no window of three rows can show it twice.
    const json reel = {"W", "A", "B", "C", "A", "B"};
    const json free = json::array({{"W", "W", "W", "W"}, reel, reel, reel, reel});
    file["free"] = {{"tables", {free}}, {"weights", {1}}};
    // The cuts are 2, 1, 0 here, leaving 4, 5 and 6 symbols. Reel 0 has only four symbols and must
    // stay out of the cut to keep a screen and one.
    file["freeGame"]["stripCut"] = {{"firstCut", 2}, {"perRound", 1}, {"shrinkingRounds", 2}, {"fromReel", 1}};
    file["freeGame"]["addedWildLocks"] = {{"wild", "W"}, {"wildsToLock", 2}, {"addedRows", 2}, {"addingRounds", 3}};
    file["freeGame"]["rounds"] = 6;
    return file;
}

TEST(StripCutTest, ReelsLockAsTheyLandOrBeforeTheyRollWhenThePushedWildsFillThemAndStayWild) {
    const SlotGame game(SlotMath::Parse(LockFile()));
    const SlotMath& math = game.Math();
    int32_t beforeRolling = 0;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SpinRandom random(seed);
        SpinOutcome outcome;
        game.Spin(random, {1, 1}, outcome);
        ASSERT_TRUE(outcome.triggered);
        const wire::Json free = wire::FreeGameResult(game, outcome.free, outcome.base.Win());
        // Locks last for one free game, so the record starts empty for each seed.
        std::vector<bool> locked(static_cast<size_t>(math.reels), false);
        for (size_t index = 0; index < outcome.free.rounds.size(); ++index) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " round " + std::to_string(index));
            const wire::Json& one = free["freeGameOneRoundResult"][index];
            const wire::Json& lockColumn = one["extendInfoForFreeGameResult"]["lockColumn"];
            ASSERT_EQ(lockColumn.size(), 5u);
            EXPECT_EQ(lockColumn[0], index == 0 ? 1 : 2) << "three wilds lock reel 0 as it lands";
            for (int32_t reel = 1; reel < math.reels; ++reel) {
                const int32_t value = lockColumn[reel];
                // Two pushed wilds over a top row of W fill the reel, in rounds 2 and 3 only.
                const bool filled =
                    index >= 1 && index < 3 && free["freeGameOneRoundResult"][index - 1]["screenSymbol"][reel][0] == 0;
                // W is symbol 0, the first in the symbols list. The order of the cases matters: a
                // reel already locked may also meet the fill condition, yet it must report 2. A
                // reel reports 3 only in the round that locks it before rolling, and 0 while it is
                // free.
                const int32_t expected = locked[static_cast<size_t>(reel)] ? 2 : filled ? 3 : 0;
                EXPECT_EQ(value, expected) << "reel " << reel;
                beforeRolling += value == 3 ? 1 : 0;
                // The lock is noted after the comparison, so it changes the expected value from
                // the next round on: 3 now, 2 afterwards.
                if (value != 0) {
                    locked[static_cast<size_t>(reel)] = true;
                    // The round's screen is one flat list, reel after reel: reel 2, row 1 is index
                    // 2 * 3 + 1 = 7.
                    for (int32_t row = 0; row < math.rows; ++row)
                        EXPECT_EQ(outcome.free.rounds[index].round.screen[static_cast<size_t>(reel * math.rows + row)],
                                  0)
                            << "a locked reel pays as wilds";
                }
            }
        }
    }
    // Without this count the test would also pass if none of the twenty games ever filled a reel
    // before rolling.
    EXPECT_GT(beforeRolling, 0);
}

}  // namespace
}  // namespace slotmath
