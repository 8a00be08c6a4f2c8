/*
 * Checks free games in which a wild locks its whole reel until the game ends. LockingGame builds
 * small titles with chosen free strips, PlayFree plays one seeded spin of them, and LockingLocks
 * reads the reel masks each round recorded: `before` for reels locked earlier, `now` for those
 * locking in this round. The tests recompute the masks from the symbols shown, then look at the
 * pay and at the wire record of the title in 200004.json. Throughout, `shown` is what the reels
 * stopped on and `screen` is what was paid, and the two differ on a locked reel.
 */
#include "engine/runtime/BuildPaths.h"
#include "tools/devserver/slotmath/SlotGame.h"
#include "tools/devserver/slotmath/SlotWire.h"
#include "tools/devserver/slotmath/mechanics/ReelLocks.h"

#include "tools/devserver/slotmath/tests/TestMath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace slotmath {
namespace {

// The reel locks a free round keeps for its record.
const slotmath::mechanics::ReelLocks& LockingLocks(const slotmath::FreeRound& round) {
    return round.records.Of<slotmath::mechanics::ReelLocks>();
}

using nlohmann::json;

// The small title with locking wilds: a trigger on every base round (five scatters), free rounds
// on `free`.
SlotGame LockingGame(const json& free, int32_t rounds = 4) {
    json file = testing::SmallMath();
    // Each strip has three symbols for three rows, so every stop shows the whole strip and with it
    // the scatter.
    const json triggers =
        json::array({{"S", "A", "B"}, {"S", "A", "B"}, {"S", "A", "B"}, {"S", "A", "B"}, {"S", "A", "B"}});
    file["base"] = {{"tables", {triggers}}, {"weights", {1}}};
    file["free"] = {{"tables", {free}}, {"weights", {1}}};
    file["freeGame"]["rounds"] = rounds;
    file["freeGame"]["lockingWild"] = "W";
    return SlotGame(SlotMath::Parse(file));
}

// Returns the free game alone; the same seed and game give the same rounds, so a failure can be
// replayed from the seed it names.
FreeGame PlayFree(const SlotGame& game, uint64_t seed) {
    SpinRandom random(seed);
    SpinOutcome outcome;
    game.Spin(random, {1, 1}, outcome);
    EXPECT_TRUE(outcome.triggered);
    return outcome.free;
}

std::vector<int32_t> Ints(const wire::Json& array) { return array.get<std::vector<int32_t>>(); }

// Loaded on the first call and shared after that.
const SlotGame& Ilvanta() {
    static const SlotGame game(SlotMath::Load(engine::BuildPaths::Content() / "devserver" / "slots" / "200004.json"));
    return game;
}

TEST(LockingWildTest, AReelLocksOnTheRoundItsWildLandsAndStaysLockedToTheEnd) {
    // Reel 0 always shows its wild, reel 2 never; reel 4 shows one on two of its four stops.
    const json free = json::array(
        {{"W", "A", "B"}, {"A", "B", "C"}, {"A", "B", "C"}, {"A", "B", "C"}, {"W", "A", "B", "C", "A", "C"}});
    const SlotGame game = LockingGame(free, 6);
    bool reelFourLockedLater = false;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        const FreeGame played = PlayFree(game, seed);
        ASSERT_EQ(played.rounds.size(), 6u);
        // Rebuilt here from each round's `now`, independently of the `before` masks it is compared
        // with.
        uint32_t locked = 0;
        for (const FreeRound& round : played.rounds) {
            EXPECT_EQ(LockingLocks(round).before, locked) << "seed " << seed << ", round " << round.roundNumber;
            // The masks of one round must not overlap: a reel locked earlier belongs to `before`
            // even when its wild shows again.
            EXPECT_EQ(LockingLocks(round).now & locked, 0u) << "a reel locks once";
            for (int32_t reel = 0; reel < 5; ++reel) {
                const uint32_t bit = 1u << reel;
                bool showsWild = false;
                // Looks at the reel's own stop in `shown`, where the wild is symbol 0. The paid
                // screen would not do, since a locked reel reads as wild there on every row.
                for (int32_t row = 0; row < 3; ++row)
                    showsWild |= round.shown[static_cast<size_t>(reel * 3 + row)] == 0;
                // Holds in both directions: a free reel showing a wild must lock, and no reel
                // locks without one. Reel 4, for example, has bit 0x10.
                EXPECT_EQ((LockingLocks(round).now & bit) != 0, !(locked & bit) && showsWild)
                    << "seed " << seed << ", reel " << reel;
            }
            if (round.roundNumber > 1 && (LockingLocks(round).now & 0x10u)) reelFourLockedLater = true;
            // Comes last, so that this round's own locks first count as `before` in the next
            // round.
            locked |= LockingLocks(round).now;
        }
        EXPECT_EQ(LockingLocks(played.rounds.front()).now & 1u, 1u) << "reel 0 locks in the first round";
        EXPECT_EQ(locked & 0x4u, 0u) << "reel 2 shows no wild";
    }
    // Guards the test itself: if reel 4 locked only in first rounds, locking in mid-game would go
    // untried.
    EXPECT_TRUE(reelFourLockedLater) << "some free game locks reel 4 after its first round";
}

TEST(LockingWildTest, ALockedReelPaysAsTheWildButTheReelsStopAtTheirOwnSymbols) {
    // Reel 0 shows its wild with B and C: unlocked, the C on the top line would pay nothing with
    // the A of the other reels; locked, both lines pay A five times (odds 50).
    const json free =
        json::array({{"W", "B", "C"}, {"A", "A", "A"}, {"A", "A", "A"}, {"A", "A", "A"}, {"A", "A", "A"}});
    const SlotGame game = LockingGame(free, 3);
    const FreeGame played = PlayFree(game, 5);
    for (const FreeRound& round : played.rounds) {
        // Expected of the first round too, so a reel pays as wild in the very round it locks.
        ASSERT_EQ(round.round.lineWins.size(), 2u) << "round " << round.roundNumber;
        for (const LineWin& win : round.round.lineWins) {
            EXPECT_EQ(win.count, 5);
            EXPECT_EQ(win.odds, 50);
        }
        // Cells are numbered reel * 3 + row, so the first three are reel 0 from top to bottom.
        for (int32_t row = 0; row < 3; ++row)
            EXPECT_EQ(round.round.screen[static_cast<size_t>(row)], 0) << "paid as wilds";
        std::vector<int32_t> reelZero{round.shown[0], round.shown[1], round.shown[2]};
        // The stop decides which of the three symbols is on top, so they are sorted to compare
        // what shows and not where.
        std::sort(reelZero.begin(), reelZero.end());
        EXPECT_EQ(reelZero, (std::vector<int32_t>{0, 3, 4})) << "W, B and C as the strip shows them";
    }
}

TEST(LockingWildTest, EachFreeRoundsRecordNamesItsLocksAndItsScreenIsTheOneTheReelsShow) {
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        SpinRandom random(seed);
        SpinOutcome outcome;
        Ilvanta().Spin(random, {1, 1}, outcome);
        // Seeds without a free game are passed over. The first one that triggers is checked in
        // full and ends the test, so the loop runs to its end only when none does.
        if (!outcome.triggered) continue;
        const wire::Json reply = wire::FreeGameResult(Ilvanta(), outcome.free, outcome.base.Win());
        const wire::Json& rounds = reply.at("freeGameOneRoundResult");
        ASSERT_EQ(rounds.size(), outcome.free.rounds.size());
        for (size_t i = 0; i < rounds.size(); ++i) {
            const FreeRound& round = outcome.free.rounds[i];
            const wire::Json& extend = rounds[i].at("extendInfoForFreeGameResult");
            std::vector<int32_t> lockColumn, initLock;
            for (int32_t reel = 0; reel < 5; ++reel) {
                const uint32_t bit = 1u << reel;
                // A reel that locks in round 2 gives 0, 1, 2 over the first three rounds here, and
                // 0, 0, 1 in initLock, which marks only reels locked before the round began.
                lockColumn.push_back(LockingLocks(round).before & bit ? 2 : LockingLocks(round).now & bit ? 1 : 0);
                initLock.push_back(LockingLocks(round).before & bit ? 1 : 0);
            }
            EXPECT_EQ(Ints(extend.at("lockColumn")), lockColumn);
            EXPECT_EQ(Ints(extend.at("specialFeatureInitLockColumn")), initLock);
            EXPECT_EQ(extend.at("extendPlayerWin").get<int64_t>(), rounds[i].at("playerWin").get<int64_t>());
            std::vector<std::string> keys;
            for (const auto& [key, value] : extend.items()) keys.push_back(key);
            // The whole list of keys is compared, so an added member fails the test just as a
            // missing one does.
            EXPECT_EQ(keys,
                      (std::vector<std::string>{"extendPlayerWin", "lockColumn", "specialFeatureInitLockColumn"}));
            // The record sends the symbols the reels stopped on, even for a locked reel that was
            // paid as wilds.
            for (int32_t reel = 0; reel < 5; ++reel)
                for (int32_t row = 0; row < 3; ++row)
                    EXPECT_EQ(rounds[i]
                                  .at("screenSymbol")[static_cast<size_t>(reel)][static_cast<size_t>(row)]
                                  .get<int32_t>(),
                              round.shown[static_cast<size_t>(reel * 3 + row)]);
        }
        return;
    }
    FAIL() << "no seed up to 300 triggers Ilvanta's free game";
}

TEST(LockingWildTest, AFreeGameWithoutLockingWildsSendsNoRecord) {
    json file = testing::SmallMath();
    // The scatters still trigger a free game, but the file sets no lockingWild, so the rounds have
    // no locks to report.
    file["base"] = {
        {"tables",
         {json::array({{"S", "A", "B"}, {"S", "A", "B"}, {"S", "A", "B"}, {"S", "A", "B"}, {"S", "A", "B"}})}},
        {"weights", {1}}};
    const SlotGame game(SlotMath::Parse(file));
    const FreeGame played = PlayFree(game, 3);
    const wire::Json reply = wire::FreeGameResult(game, played, 0);
    // The member stays in each round's record with a null value; at() would throw if it were left
    // out.
    for (const wire::Json& round : reply.at("freeGameOneRoundResult"))
        EXPECT_TRUE(round.at("extendInfoForFreeGameResult").is_null());
}

TEST(LockingWildTest, TheLockingWildMustBeOneOfTheWilds) {
    json file = testing::SmallMath();
    // "A" is a symbol the small title does have, so the refusal is about its kind and not about an
    // unknown name.
    file["freeGame"]["lockingWild"] = "A";
    try {
        SlotMath::Parse(file);
        FAIL() << "a plain symbol was taken as the locking wild";
    } catch (const MathError& e) {
        // The full text is compared, including the path that leads to the faulty member.
        EXPECT_STREQ(e.what(), "small.freeGame.lockingWild: not one of the wilds");
    }
}

}  // namespace
}  // namespace slotmath
