/*
 * Checks free games played in stages, where a block of locked wild reels moves over the screen and
 * each stage's block is one reel wider. The builder makes a title that is granted one stage and
 * either earns another with every free screen or earns none, which gives the longest and the
 * shortest game. The tests read the stage and lock records kept with each round, then the client's
 * form of the same data. Finally, title files that could not play all their stages must be
 * refused.
 */
#include "tools/devserver/slotmath/SlotGame.h"
#include "tools/devserver/slotmath/SlotWire.h"
#include "tools/devserver/slotmath/mechanics/ReelLocks.h"
#include "tools/devserver/slotmath/mechanics/WildStagesRound.h"

#include "tools/devserver/slotmath/tests/TestMath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace slotmath {
namespace {

// The stages a free round keeps for its record.
const slotmath::mechanics::StagesRound& StagesOf(const slotmath::FreeRound& round) {
    return round.records.Of<slotmath::mechanics::StagesRound>();
}

// The reel locks a free round keeps for its record.
const slotmath::mechanics::ReelLocks& StageLocks(const slotmath::FreeRound& round) {
    return round.records.Of<slotmath::mechanics::ReelLocks>();
}

using nlohmann::json;

// The small title played in stages: every base screen shows three scatters (one stage), and in
// the free game `scattersOnFree` says whether every reel shows a scatter too.
json StagedMath(bool scattersOnFree) {
    json file = testing::SmallMath();
    // Three reels hold an S and two hold none, so each base screen shows exactly the three
    // scatters that the one choice asks for.
    const json triggers =
        json::array({{"S", "B", "C"}, {"S", "B", "C"}, {"S", "B", "C"}, {"B", "C", "A"}, {"B", "C", "A"}});
    file["base"] = {{"tables", {triggers}}, {"weights", {1}}};
    const json plain = json::array({"A", "B", "C"});
    const json scatter = scattersOnFree ? json::array({"S", "B", "C"}) : plain;
    const json free = json::array({scatter, scatter, scatter, scatter, scatter});
    file["free"] = {{"tables", {free}}, {"weights", {1}}};
    // The whole freeGame object is replaced, so the small title's own rounds value is gone and the
    // choice sets the length. A maxRound of 15 is just enough for all five stages: 5 + 4 + 3 + 2 +
    // 1.
    file["freeGame"] = {{"triggerCount", 3},
                        {"maxRound", 15},
                        {"retriggerRounds", 0},
                        {"stageWild", "W"},
                        {"choices", {{{"scatters", 3}, {"operation", "freeGame_03"}, {"rounds", 5}, {"stages", 1}}}}};
    return file;
}

// Returns the free game by value because the outcome ends with the call. The trigger is checked
// with EXPECT, since a fatal ASSERT cannot be used in a function that returns a value.
FreeGame PlayFree(const SlotGame& game) {
    SpinRandom random(7);
    SpinOutcome outcome;
    game.Spin(random, {1, 1}, outcome);
    EXPECT_TRUE(outcome.triggered);
    return outcome.free;
}

TEST(WildStagesTest, EachStageSweepsABlockOneReelWiderAcrossTheScreenOnce) {
    // A scatter on every free reel: the first four rounds add a stage each, up to five stages of 5,
    // 4, 3, 2 and 1 rounds.
    const SlotGame game(SlotMath::Parse(StagedMath(true)));
    const FreeGame free = PlayFree(game);
    // The loops below index exactly fifteen rounds, so a shorter game must stop the test here.
    ASSERT_EQ(free.rounds.size(), 15u);
    size_t at = 0;
    for (int32_t stage = 1; stage <= 5; ++stage) {
        // A block as wide as the stage number fits on five reels in 6 - stage places, one for each
        // round: stage 2 has 4 rounds.
        const int32_t rounds = 6 - stage;
        for (int32_t number = 1; number <= rounds; ++number, ++at) {
            SCOPED_TRACE("stage " + std::to_string(stage) + " round " + std::to_string(number));
            const FreeRound& round = free.rounds[at];
            // Bit n of the lock mask stands for reel n. In round 3 of stage 2 it is 0b11 << 2 =
            // 0b1100, so reels 2 and 3 are locked.
            EXPECT_EQ(StageLocks(round).now, ((1u << stage) - 1) << (number - 1));
            // The round number starts again at 1 in each stage, and the total is that of the
            // stage, not of the game.
            EXPECT_EQ(round.roundNumber, number);
            EXPECT_EQ(round.totalRound, rounds);
            EXPECT_EQ(StagesOf(round).stagesGranted, 1);
            // A stage counts as played in its own last round: stage 2 records 1, 1, 1, 2.
            EXPECT_EQ(StagesOf(round).stagesPlayed, number == rounds ? stage : stage - 1);
            for (int32_t reel = 0; reel < 5; ++reel) {
                if (!((StageLocks(round).now >> reel) & 1u)) continue;
                for (int32_t row = 0; row < 3; ++row)
                    EXPECT_EQ(round.round.screen[static_cast<size_t>(reel * 3 + row)], 0) << "the wild pays";
            }
        }
    }
    // The first round's scatters are already counted in its own record. Four rounds add one stage
    // each to the one granted, and the scatters from the fifth round on change nothing.
    EXPECT_EQ(StagesOf(free.rounds[0]).stagesAdded, 1);
    EXPECT_FALSE(free.rounds[0].maxTrigger);
    EXPECT_EQ(StagesOf(free.rounds.back()).stagesAdded, 4);
    EXPECT_TRUE(free.rounds.back().maxTrigger) << "five stages: scatters add no more";
}

TEST(WildStagesTest, ARoundRecordsItsStagesAndLockedReelsAndScattersThatAddAStage) {
    const SlotGame game(SlotMath::Parse(StagedMath(true)));
    SpinRandom random(7);
    SpinOutcome outcome;
    game.Spin(random, {1, 1}, outcome);
    const wire::Json reply = wire::FreeGameResult(game, outcome.free, outcome.base.Win());
    const wire::Json& first = reply["freeGameOneRoundResult"][0];
    // Comparing the dumped text also fixes the order of the keys and the kind of each value. The
    // locked reels are sent as true or false here, not as numbers.
    EXPECT_EQ(first["extendInfoForFreeGameResult"].dump(),
              wire::Json({{"totalStage", 1},
                          {"addStage", 1},
                          {"currentStage", 0},
                          {"lockColumn", {true, false, false, false, false}},
                          {"extendPlayerWin", outcome.free.rounds[0].round.Win()},
                          {"specialFeatureIndex", 0}})
                  .dump());
    // A round whose scatters add a stage carries this hit, while addRound stays 0 because the gain
    // is counted in stages.
    EXPECT_EQ(first["specialFeatureResult"][0]["specialHitInfo"], "reSpin_01");
    EXPECT_EQ(first["roundInfo"].dump(), wire::Json({{"roundNumber", 1}, {"totalRound", 5}, {"addRound", 0}}).dump());
    const wire::Json& fifth = reply["freeGameOneRoundResult"][4]["extendInfoForFreeGameResult"];
    EXPECT_EQ(fifth["currentStage"], 1) << "the last round of the first stage";
    // In its fifth round the one-reel block has moved from reel 0 to reel 4.
    EXPECT_EQ(fifth["lockColumn"].dump(), "[false,false,false,false,true]");
}

TEST(WildStagesTest, WithoutScattersTheGrantedStagesEnd) {
    const SlotGame game(SlotMath::Parse(StagedMath(false)));
    const FreeGame free = PlayFree(game);
    // One granted stage is one reel wide and takes five rounds; with no scatters nothing follows
    // it.
    ASSERT_EQ(free.rounds.size(), 5u);
    EXPECT_EQ(StagesOf(free.rounds.back()).stagesPlayed, 1);
    EXPECT_EQ(StagesOf(free.rounds.back()).stagesAdded, 0);
}

// The unchanged title is played in the test before this one, so each refusal here comes from the
// single change. A maxRound of 14 is one short of the fifteen rounds, and 6 stages would need a
// block wider than five reels.
TEST(WildStagesTest, AMathFileThatCannotPlayItsStagesIsRefused) {
    struct Case {
        const char* what;
        void (*change)(json&);
    };
    const Case cases[] = {
        {"the stage wild is no wild", [](json& f) { f["freeGame"]["stageWild"] = "A"; }},
        {"too few rounds for every stage", [](json& f) { f["freeGame"]["maxRound"] = 14; }},
        {"a choice grants no stages", [](json& f) { f["freeGame"]["choices"][0].erase("stages"); }},
        {"a choice grants more stages than reels", [](json& f) { f["freeGame"]["choices"][0]["stages"] = 6; }},
    };
    for (const Case& c : cases) {
        json file = StagedMath(false);
        c.change(file);
        EXPECT_THROW(SlotMath::Parse(file), MathError) << c.what;
    }
}

}  // namespace
}  // namespace slotmath
