/*
 * Checks the wilds an archer locks during free games, first on a small math built so that every
 * stop is predictable, then on a shipped title over many seeds. Locked cells are handled as bit
 * masks, one bit for each cell counted down the reels, and the same numbering indexes the screens.
 * The record of each free round keeps three masks: wilds from the start, wilds of earlier shots
 * and wilds of its own shot. The tests compare them with the paid screen and with the JSON reply,
 * and further cases make sure that bad settings are refused with an exact message.
 */
#include "engine/runtime/BuildPaths.h"
#include "tools/devserver/slotmath/MechanicPlay.h"
#include "tools/devserver/slotmath/SlotGame.h"
#include "tools/devserver/slotmath/SlotWire.h"
#include "tools/devserver/slotmath/mechanics/ArcherWildsRound.h"

#include "tools/devserver/slotmath/tests/TestMath.h"

#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <string>
#include <vector>

namespace slotmath {
namespace {

// The archer's wilds a free round keeps for its record.
const slotmath::mechanics::ArcherRound& ArcherOf(const slotmath::FreeRound& round) {
    return round.records.Of<slotmath::mechanics::ArcherRound>();
}

using nlohmann::json;

constexpr int32_t kRows = 3;
// Cell reel * kRows + row has the bit of that number, so the fifth reel takes bits 12 to 14, which
// is 0x7000.
constexpr uint64_t kLastReel = uint64_t{0b111} << (4 * kRows);
// Bits 0 to 11, 0xFFF: the twelve cells of the first four reels, the only ones that can lock.
constexpr uint64_t kLeftOfLastReel = (uint64_t{1} << (4 * kRows)) - 1;

// Loaded on the first call and kept for the rest of the run, so repeated calls do not read the
// file again.
const SlotGame& Zellarine() {
    static const SlotGame game(SlotMath::Load(engine::BuildPaths::Content() / "devserver" / "slots" / "200005.json"));
    return game;
}

TEST(ArcherWildTest, TheFreeGameStartsWithItsWildsAndEachArcherOnTheLastReelLocksMoreUntilNoCellIsLeft) {
    // The small title with A as the archer: every base round triggers; in the free game the last
    // reel shows A in its top row on every stop. Two wilds at the start, three a shot.
    json file = testing::SmallMath();
    // The strip is as long as the window is high, so each stop shows all of its symbols and the
    // scatter lands on every reel whatever is drawn.
    const json triggers =
        json::array({{"S", "B", "C"}, {"S", "B", "C"}, {"S", "B", "C"}, {"S", "B", "C"}, {"S", "B", "C"}});
    file["base"] = {{"tables", {triggers}}, {"weights", {1}}};
    const json free =
        json::array({{"B", "C", "B"}, {"B", "C", "B"}, {"B", "C", "B"}, {"B", "C", "B"}, {"A", "B", "C"}});
    file["free"] = {{"tables", {free}}, {"weights", {1}}};
    file["freeGame"]["rounds"] = 6;
    // The position of a weight stands for a count, starting at 1: {0, 1} can only draw two wilds
    // and {0, 0, 1} only three. That makes the numbers below certain while the cells themselves
    // stay random.
    file["freeGame"]["archerWilds"] = {{"archer", "A"}, {"entryWeights", {0, 1}}, {"shotWeights", {0, 0, 1}}};
    const SlotGame game(SlotMath::Parse(file));
    SpinRandom random(5);
    SpinOutcome outcome;
    game.Spin(random, {1, 1}, outcome);
    ASSERT_TRUE(outcome.triggered);
    const std::vector<FreeRound>& rounds = outcome.free.rounds;
    ASSERT_EQ(rounds.size(), 6u);

    // Twelve cells left of the last reel: 2 at the start, then shots of 3, 3, 3, the last 1, none.
    const int expectedNew[] = {3, 3, 3, 1, 0, 0};
    // Collects the shots of the rounds already checked. It grows at the end of the loop body,
    // because a round's held wilds leave out those of its own shot.
    uint64_t held = 0;
    for (size_t k = 0; k < rounds.size(); ++k) {
        const FreeRound& round = rounds[k];
        SCOPED_TRACE("round " + std::to_string(k + 1));
        EXPECT_EQ(ArcherOf(round).entryWilds, ArcherOf(rounds[0]).entryWilds) << "the start's wilds stay";
        EXPECT_EQ(std::popcount(ArcherOf(round).entryWilds), 2);
        EXPECT_EQ(ArcherOf(round).heldWilds, held);
        EXPECT_EQ(std::popcount(ArcherOf(round).newWilds), expectedNew[k]);
        // The archer still shows in the last two rounds, but with no cell left to lock it counts
        // as no shot.
        EXPECT_EQ(ArcherOf(round).archerShot, expectedNew[k] > 0);
        EXPECT_EQ(ArcherOf(round).newWilds & (ArcherOf(round).entryWilds | ArcherOf(round).heldWilds), 0u)
            << "a shot locks free cells only";
        EXPECT_EQ((ArcherOf(round).entryWilds | ArcherOf(round).heldWilds | ArcherOf(round).newWilds) & kLastReel, 0u)
            << "the archer's reel never locks";
        const uint64_t locked = ArcherOf(round).entryWilds | ArcherOf(round).heldWilds | ArcherOf(round).newWilds;
        // Symbol 0 is the wild. The strips hold none, so a 0 on the paid screen can come only from
        // a locked cell, and every locked cell must have one.
        for (int32_t cell = 0; cell < 15; ++cell)
            EXPECT_EQ(round.round.screen[static_cast<size_t>(cell)] == 0, ((locked >> cell) & 1u) != 0)
                << "paid as wild: cell " << cell;
        held |= ArcherOf(round).newWilds;
    }

    // Each record: -1 for the start's wilds, 1 for this shot's, 2 for earlier shots', 0 for none;
    // the reels show their own symbols.
    const wire::Json reply = wire::FreeGameResult(game, outcome.free, outcome.base.Win());
    for (size_t k = 0; k < rounds.size(); ++k) {
        SCOPED_TRACE("record " + std::to_string(k + 1));
        const wire::Json& one = reply.at("freeGameOneRoundResult")[k];
        const wire::Json& extend = one.at("extendInfoForFreeGameResult");
        EXPECT_EQ(extend.at("isTriggerC2").get<bool>(), ArcherOf(rounds[k]).archerShot);
        EXPECT_EQ(extend.at("specialFeatureInitLockWildNum").get<int32_t>(), 2);
        EXPECT_EQ(extend.at("extendPlayerWin").get<int64_t>(), rounds[k].round.Win());
        const auto grid = extend.at("lockWildPosition").get<std::vector<std::vector<int32_t>>>();
        ASSERT_EQ(grid.size(), 5u);
        for (int32_t reel = 0; reel < 5; ++reel) {
            ASSERT_EQ(grid[static_cast<size_t>(reel)].size(), 3u);
            for (int32_t row = 0; row < kRows; ++row) {
                const uint64_t bit = uint64_t{1} << (reel * kRows + row);
                // The three masks share no cell, as checked above, so the order of these tests
                // does not affect the result.
                const int32_t expected = (ArcherOf(rounds[k]).entryWilds & bit)  ? -1
                                         : (ArcherOf(rounds[k]).newWilds & bit)  ? 1
                                         : (ArcherOf(rounds[k]).heldWilds & bit) ? 2
                                                                                 : 0;
                EXPECT_EQ(grid[static_cast<size_t>(reel)][static_cast<size_t>(row)], expected)
                    << "reel " << reel << ", row " << row;
                // The reply must carry the symbols the reels stopped on, not the paid screen,
                // where locked cells already read as wild.
                EXPECT_EQ(one.at("screenSymbol")[static_cast<size_t>(reel)][static_cast<size_t>(row)].get<int32_t>(),
                          rounds[k].shown[static_cast<size_t>(reel * kRows + row)]);
            }
        }
    }
}

// Each case adds one faulty setting to an otherwise valid math, so the message can come only from
// that setting. Twelve is the limit because four reels of three rows can lock; the thirteenth
// weight would stand for a count that never fits.
TEST(ArcherWildTest, TheArcherMustBeAPlainSymbolAndEveryDrawMustLockOneToTwelveCells) {
    const struct {
        const char* name;
        json archer;
        bool lockingToo;
        const char* error;
    } cases[] = {
        {"a wild",
         {{"archer", "W"}, {"entryWeights", {1}}, {"shotWeights", {1}}},
         false,
         "small.freeGame.archerWilds.archer: a wild or the scatter cannot be the archer"},
        {"the scatter",
         {{"archer", "S"}, {"entryWeights", {1}}, {"shotWeights", {1}}},
         false,
         "small.freeGame.archerWilds.archer: a wild or the scatter cannot be the archer"},
        {"beside locking reels",
         {{"archer", "A"}, {"entryWeights", {1}}, {"shotWeights", {1}}},
         true,
         "small.freeGame.archerWilds: other wilds already lock in the free game"},
        {"no weights",
         {{"archer", "A"}, {"entryWeights", json::array()}, {"shotWeights", {1}}},
         false,
         "small.freeGame.archerWilds.entryWeights: expected an array of at least 1"},
        {"thirteen weights",
         {{"archer", "A"}, {"entryWeights", {1}}, {"shotWeights", std::vector<int>(13, 1)}},
         false,
         "small.freeGame.archerWilds.shotWeights: at most one weight for each count from 1 to 12"},
        {"only zeros",
         {{"archer", "A"}, {"entryWeights", {0, 0}}, {"shotWeights", {1}}},
         false,
         "small.freeGame.archerWilds.entryWeights: every weight is 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        json file = testing::SmallMath();
        file["freeGame"]["archerWilds"] = c.archer;
        // The archer itself is valid in this case; the refusal comes from a second feature that
        // locks wilds in the same free game.
        if (c.lockingToo) file["freeGame"]["lockingWild"] = "W";
        try {
            SlotMath::Parse(file);
            // Reached only if Parse() accepts the file, since a refusal leaves the block by
            // exception.
            ADD_FAILURE() << "taken";
        } catch (const MathError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

// Seeds are tried in order until three shots have been seen. The limit is tested between seeds, so
// a free game once begun is checked to its end even when it passes three.
TEST(ArcherWildTest, ZellarinesFreeGamesShootOnlyWhenTheArcherLandsOnTheFifthReel) {
    ASSERT_TRUE(Holds(Zellarine().Math(), "archerWilds"));
    int shots = 0;
    for (uint64_t seed = 1; seed <= 3000 && shots < 3; ++seed) {
        SpinRandom random(seed);
        SpinOutcome outcome;
        Zellarine().Spin(random, {1, 1}, outcome);
        if (!outcome.triggered) continue;
        for (const FreeRound& round : outcome.free.rounds) {
            // Looks for symbol 2, the archer, among the three cells of the fifth reel as the reels
            // stopped, before any wild covers them.
            bool archer = false;
            for (int32_t row = 0; row < kRows; ++row)
                archer = archer || round.shown[static_cast<size_t>(4 * kRows + row)] == 2;
            // Tested in both directions: an archer must shoot while a cell is free, and nothing
            // else may shoot. The held wilds are those from before this round's shot, so a shot
            // that fills the last cells still counts.
            EXPECT_EQ(ArcherOf(round).archerShot,
                      archer && (ArcherOf(round).entryWilds | ArcherOf(round).heldWilds) != kLeftOfLastReel)
                << "seed " << seed << ", round " << round.roundNumber;
            EXPECT_GE(std::popcount(ArcherOf(round).entryWilds), 1);
            shots += ArcherOf(round).archerShot ? 1 : 0;
        }
    }
    // Without this the test would also pass if no free game ever came up and the loop checked
    // nothing.
    EXPECT_GE(shots, 3) << "Zellarine's free games up to seed 3000 shoot at least three times";
}

}  // namespace
}  // namespace slotmath
