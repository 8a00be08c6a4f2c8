/*
 * Checks free games in which balls fill doors, and each filled door adds rounds and turns one
 * plain symbol into a gold wild. A small math with fixed strips makes the course of the game known
 * in advance: the doors fill in rounds one and two and stay filled. One test follows the rounds
 * themselves, one the JSON reply built from them, and one makes sure that unsuitable door settings
 * are refused.
 */
#include "tools/devserver/slotmath/SlotGame.h"
#include "tools/devserver/slotmath/SlotWire.h"
#include "tools/devserver/slotmath/mechanics/BallDoorsRound.h"

#include "tools/devserver/slotmath/tests/TestMath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace slotmath {
namespace {

// The ball doors a free round keeps for its record.
const slotmath::mechanics::DoorsRound& DoorsOf(const slotmath::FreeRound& round) {
    return round.records.Of<slotmath::mechanics::DoorsRound>();
}

using nlohmann::json;

// The small title with two doors of three balls (A and C turn into the gold wilds G and H): every
// base round triggers, and every free round shows four scatters and three balls (B) on the last reel.
json DoorFile() {
    json file = testing::SmallMath();
    // The order sets the symbol numbers the tests count on: W 0, S 1, A 2, B 3, C 4, G 5, H 6.
    file["symbols"] = {"W", "S", "A", "B", "C", "G", "H"};
    file["wilds"] = {"W", "G", "H"};
    file["payTable"]["G"] = {0, 0, 0, 0, 0, 0};
    file["payTable"]["H"] = {0, 0, 0, 0, 0, 0};
    const json triggers =
        json::array({{"S", "A", "B"}, {"S", "A", "B"}, {"S", "A", "B"}, {"S", "A", "B"}, {"S", "A", "B"}});
    // Three balls fill the last reel at every stop, just enough for one door a round. The other
    // reels show both door symbols each time, so each turn to gold can be seen on the screen.
    const json free =
        json::array({{"S", "A", "C"}, {"S", "A", "C"}, {"S", "A", "C"}, {"S", "A", "C"}, {"B", "B", "B"}});
    file["base"] = {{"tables", {triggers}}, {"weights", {1}}};
    file["free"] = {{"tables", {free}}, {"weights", {1}}};
    file["freeGame"]["ballDoors"] = {
        {"ball", "B"}, {"perDoor", 3}, {"doorSymbols", {"A", "C"}}, {"goldSymbols", {"G", "H"}}};
    return file;
}

SlotGame DoorGame() { return SlotGame(SlotMath::Parse(DoorFile())); }

TEST(BallDoorsTest, BallsFillTheDoorsInOrderEachAddingRoundsAndTurningASymbolGoldToTheEnd) {
    const SlotGame game = DoorGame();
    SpinRandom random(7);
    SpinOutcome outcome;
    game.Spin(random, {1, 1}, outcome);
    ASSERT_TRUE(outcome.triggered);
    const std::vector<FreeRound>& rounds = outcome.free.rounds;
    // Five rounds; each door adds four, the second cut to the most rounds (12); scatters add none.
    ASSERT_EQ(rounds.size(), 12u);
    // Indexed by round, with the third entry standing for all later rounds. Balls keep landing
    // there, but with both doors filled the count stays at 6 and nothing is added.
    const int32_t balls[] = {3, 6, 6};
    const int32_t added[] = {3, 3, 0};
    for (size_t k = 0; k < rounds.size(); ++k) {
        SCOPED_TRACE("round " + std::to_string(k + 1));
        const FreeRound& round = rounds[k];
        EXPECT_EQ(DoorsOf(round).balls, balls[std::min<size_t>(k, 2)]);
        EXPECT_EQ(DoorsOf(round).ballsNow, added[std::min<size_t>(k, 2)]);
        EXPECT_EQ(DoorsOf(round).doorFilled, k < 2);
        // The game grows from 5 to 9 rounds, then by 3 to 12, where the full four would make 13.
        // Only the round that was cut short reports maxTrigger.
        EXPECT_EQ(round.addRound, k == 0 ? 4 : k == 1 ? 3 : 0);
        EXPECT_EQ(round.maxTrigger, k == 1);
        // A mark of 1 is a door filled in this round, 2 one filled earlier, 0 one still open. Only
        // the first two entries belong to this math's doors.
        const int32_t now = std::count(DoorsOf(round).gold.begin(), DoorsOf(round).gold.begin() + 2, 1);
        const int32_t earlier = std::count(DoorsOf(round).gold.begin(), DoorsOf(round).gold.begin() + 2, 2);
        EXPECT_EQ(now, k < 2 ? 1 : 0);
        EXPECT_EQ(earlier, k == 0 ? 0 : k == 1 ? 1 : 2);
        // Every gold symbol pays as its wild on the reels after the first, which keeps its own;
        // the reels stop on the plain symbols.
        for (int32_t cell = 0; cell < 12; ++cell) {
            const int32_t shown = round.shown[static_cast<size_t>(cell)];
            const int32_t paid = round.round.screen[static_cast<size_t>(cell)];
            // A belongs to door 0 and C to door 1, whose gold wilds are symbols 5 and 6. A C on
            // the second reel pays as 4 in round one and as 6 from round two on, the round that
            // fills its door included.
            const int32_t door = shown == 2 ? 0 : shown == 4 ? 1 : -1;
            const bool gold = door >= 0 && cell >= 3 && DoorsOf(round).gold[static_cast<size_t>(door)] != 0;
            EXPECT_EQ(paid, gold ? 5 + door : shown) << "cell " << cell;
        }
    }
}

// Three records are enough to cover the first door filling, the second, and a round in which none
// does.
TEST(BallDoorsTest, TheRecordCountsTheBallsAndMarksTheGoldSymbolsWithoutATriggerOfItsOwn) {
    const SlotGame game = DoorGame();
    SpinRandom random(7);
    SpinOutcome outcome;
    game.Spin(random, {1, 1}, outcome);
    const wire::Json free = wire::FreeGameResult(game, outcome.free, outcome.base.Win());
    const wire::Json& rounds = free["freeGameOneRoundResult"];
    ASSERT_EQ(rounds.size(), 12u);
    for (size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE("round " + std::to_string(k + 1));
        const wire::Json& extend = rounds[k]["extendInfoForFreeGameResult"];
        EXPECT_EQ(extend["featureSymbolCount"], DoorsOf(outcome.free.rounds[k]).balls);
        EXPECT_EQ(extend["addFeatureSymbolCount"], DoorsOf(outcome.free.rounds[k]).ballsNow);
        ASSERT_EQ(extend["mSymbolToWild"].size(), 2u);
        for (size_t i = 0; i < 2; ++i) EXPECT_EQ(extend["mSymbolToWild"][i], DoorsOf(outcome.free.rounds[k]).gold[i]);
        EXPECT_EQ(rounds[k]["roundInfo"]["addRound"], outcome.free.rounds[k].addRound);
        EXPECT_EQ(rounds[k]["specialFeatureResult"][0]["specialHitInfo"], "noSpecialHit")
            << "a door adds rounds; the client opens no scatter retrigger";
    }
}

// Each case replaces one key of a valid file. Two balls a door are fewer than the three one reel
// can show, A and C are not listed as wilds and so cannot be gold, and W is already a wild and
// cannot be a door's plain symbol.
TEST(BallDoorsTest, AMathWhoseDoorsCouldFillTwiceInOneRoundOrTurnAPlainSymbolIsRefused) {
    for (const auto& [key, value] : std::vector<std::pair<std::string, json>>{
             {"perDoor", 2}, {"goldSymbols", json::array({"A", "C"})}, {"doorSymbols", json::array({"W", "C"})}}) {
        SCOPED_TRACE(key);
        json file = DoorFile();
        file["freeGame"]["ballDoors"][key] = value;
        EXPECT_THROW(SlotMath::Parse(file), MathError);
    }
}

}  // namespace
}  // namespace slotmath
