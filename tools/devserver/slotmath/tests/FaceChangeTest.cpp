/*
 * Plays ways games built from small JSON math files whose short strips fix which symbols land on
 * each reel, then holds the spin outcome and the wire reply made from it against each other. Each
 * test edits the JSON, parses it into a game, spins once with a seeded generator and reads the
 * result. Two tests cover free rounds whose mask symbols turn into a face, the third a bonus wheel
 * started by the base screen. Settings that cannot work must make the parse throw.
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

// The small ways title whose base rounds trigger and whose free rounds show B on the first three
// reels with the mask C below it on every reel: the masks all turn into A, which then pays on
// five reels beside the landed B.
json FaceFile() {
    json file = testing::SmallMath("WaysGame");
    const json triggers =
        json::array({{"S", "A", "B"}, {"S", "A", "B"}, {"S", "A", "B"}, {"S", "A", "B"}, {"S", "A", "B"}});
    const json free =
        json::array({{"B", "C", "B"}, {"B", "C", "B"}, {"B", "C", "B"}, {"C", "C", "C"}, {"C", "C", "C"}});
    // Each base strip is exactly as long as a reel is high, so whatever the stop, every reel shows
    // one S and the spin triggers. The single table leaves no other set of strips to draw.
    file["base"] = {{"tables", {triggers}}, {"weights", {1}}};
    file["free"] = {{"tables", {free}}, {"weights", {1}}};
    // A is the one face to draw, and the first test counts on chance 1000 to turn the masks in the
    // very first free round.
    file["freeGame"]["faceChange"] = {{"chance", 1000}, {"mask", "C"}, {"faces", {"A"}}, {"weights", {1}}};
    return file;
}

TEST(FaceChangeTest, TheMasksTurnIntoTheFaceWhoseWinLeadsTheChangedResultAndTheRoundPaysBoth) {
    const SlotGame game(SlotMath::Parse(FaceFile()));
    SpinRandom random(5);
    SpinOutcome outcome;
    game.Spin(random, {1, 1}, outcome);
    ASSERT_TRUE(outcome.triggered);
    const FreeRound& round = outcome.free.rounds.front();
    const wire::Json free = wire::FreeGameResult(game, outcome.free, outcome.base.Win());
    const wire::Json& one = free["freeGameOneRoundResult"][0];
    const wire::Json& extend = one["extendInfoForFreeGameResult"];
    ASSERT_TRUE(extend["isFaceChangeFlag"]);
    // Every C (the mask) turns into A: nine of them, on the last two reels and the middle row.
    int32_t masks = 0;
    // Cells run down each reel in turn, reel * 3 + row, so cell 7 is reel 2, row 1. modifyData
    // holds the new symbol's index where a mask stood and -1 where the cell stays.
    for (int32_t cell = 0; cell < 15; ++cell) {
        const bool mask = round.round.screen[static_cast<size_t>(cell)] == 4;
        masks += mask;
        EXPECT_EQ(extend["modifyData"][cell / 3][cell % 3], mask ? 2 : -1) << cell;
    }
    EXPECT_EQ(masks, 9);
    EXPECT_EQ(extend["modifyData"][4], json::array({2, 2, 2}));
    EXPECT_EQ(extend["waysGameResult"]["waysResult"][0]["symbolID"], 2) << "the face's win first";
    const int64_t changed = extend["waysGameResult"]["playerWin"].get<int64_t>();
    EXPECT_GT(changed, 0);
    // The round pays the landed screen's ways and the changed screen's.
    EXPECT_EQ(one["waysGameResult"]["playerWin"], round.round.wayWin);
    EXPECT_EQ(one["playerWin"], round.round.wayWin + round.round.scatterWin + changed);
    // before and after are running totals, so their difference is what this round alone added.
    EXPECT_EQ(round.after - round.before, round.round.Win());
    EXPECT_EQ(extend["waysGameResult"]["waysResult"][0]["symbolID"], 2);
}

TEST(FaceChangeTest, WithoutAMaskOnTheFirstReelNothingChangesAndBadFacesAreRefused) {
    json file = FaceFile();
    // A first strip of B alone keeps C off reel 0 while the other reels still show it, so masks
    // elsewhere on the screen must not be enough.
    file["free"]["tables"][0][0] = {"B", "B", "B"};
    const SlotGame game(SlotMath::Parse(file));
    SpinRandom random(5);
    SpinOutcome outcome;
    game.Spin(random, {1, 1}, outcome);
    const wire::Json free = wire::FreeGameResult(game, outcome.free, outcome.base.Win());
    const wire::Json& extend = free["freeGameOneRoundResult"][0]["extendInfoForFreeGameResult"];
    for (const wire::Json& one : free["freeGameOneRoundResult"])
        EXPECT_FALSE(one["extendInfoForFreeGameResult"]["isFaceChangeFlag"]);
    // The reply still carries the grid when nothing changes, with -1 in each row of reel 0.
    EXPECT_EQ(extend["modifyData"][0], json::array({-1, -1, -1}));

    // The mask itself, the scatter and the wild are each refused as a face. Every pass starts from
    // a fresh good file, so the throw comes from the face alone.
    for (const json& faces : {json::array({"C"}), json::array({"S"}), json::array({"W"})}) {
        SCOPED_TRACE(faces.dump());
        json bad = FaceFile();
        bad["freeGame"]["faceChange"]["faces"] = faces;
        EXPECT_THROW(SlotMath::Parse(bad), MathError);
    }
}

TEST(FaceChangeTest, ABaseScreenWithEnoughBonusSymbolsStopsTheWheelOnAMultipleOfTheTotalBet) {
    json file = testing::SmallMath("WaysGame");
    const json base =
        json::array({{"C", "A", "B"}, {"C", "A", "B"}, {"C", "A", "B"}, {"A", "A", "B"}, {"A", "A", "B"}});
    // C lands once on each of the first three reels and not on the last two, so every base screen
    // has exactly the three the wheel asks for.
    file["base"] = {{"tables", {base}}, {"weights", {1}}};
    // All the weight sits on the third stop, so the wheel must land on 20; a total bet of 20 would
    // then win 400.
    file["bonusWheel"] = {{"symbol", "C"}, {"count", 3}, {"strip", {5, 10, 20, 50}}, {"weights", {0, 0, 1, 0}}};
    const SlotGame game(SlotMath::Parse(file));
    SpinRandom random(2);
    SpinOutcome outcome;
    game.Spin(random, {2, 1}, outcome);
    ASSERT_TRUE(outcome.bonus.triggered);
    EXPECT_EQ(outcome.bonus.odds, 20);
    EXPECT_EQ(outcome.bonus.total, 20 * outcome.totalBet);
    EXPECT_EQ(outcome.TotalWin(), outcome.base.Win() + outcome.bonus.total);
    const wire::Json result = wire::BaseGameResult(game, outcome);
    EXPECT_EQ(result["specialFeatureResult"][0]["specialHitInfo"], "bonusGame_01");
    EXPECT_EQ(result["specialFeatureResult"][0]["specialScreenWin"], outcome.bonus.total);
    for (int32_t cell = 0; cell < 15; ++cell)
        EXPECT_EQ(result["specialFeatureResult"][0]["specialScreenHitData"][cell / 3][cell % 3],
                  outcome.base.screen[static_cast<size_t>(cell)] == 4)
            << cell;
    const wire::Json bonus = wire::BonusGameResult(game, outcome);
    EXPECT_EQ(bonus["odds"], 20);
    EXPECT_EQ(bonus["reelData"], json::array({5, 10, 20, 50}));
    EXPECT_EQ(bonus["bonusGameTotalWin"], outcome.bonus.total);
    // The same file was accepted above, so the weights cause the throw: with all of them zero
    // there is no stop to draw.
    file["bonusWheel"]["weights"] = {0, 0, 0, 0};
    EXPECT_THROW(SlotMath::Parse(file), MathError);
}

}  // namespace
}  // namespace slotmath
