/*
 * Builds small titles whose base spin always triggers, plays their free games from fixed seeds and
 * checks where mystery wilds land, what they pay and how the reply lists them. A chance of 1000
 * makes them certain and a chance of 0 rules them out, so the tests need not hunt for a lucky
 * round. The checks set the played rounds beside the JSON made from them. The last test does the
 * same on a shipped title, where it has to search the seeds.
 */
#include "engine/runtime/BuildPaths.h"
#include "tools/devserver/slotmath/MechanicPlay.h"
#include "tools/devserver/slotmath/SlotGame.h"
#include "tools/devserver/slotmath/SlotWire.h"
#include "tools/devserver/slotmath/tests/TestMath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace slotmath {
namespace {

using nlohmann::json;

// The small title whose every base round triggers (five scatters) a free game of `rounds` rounds
// with mystery wilds on free strips of A, B and C, where a line of five A pays 50 and a mixed one
// nothing; `chance` in a thousand rounds bring them.
json MysteryMath(int32_t chance, int32_t rounds = 6) {
    // Symbols are compared by their id further down: 0 is the wild, 1 the scatter S and 2 is A.
    json file = testing::SmallMath();
    const json triggers =
        json::array({{"S", "A", "B"}, {"S", "A", "B"}, {"S", "A", "B"}, {"S", "A", "B"}, {"S", "A", "B"}});
    // A strip of three symbols on three rows shows all three at whichever stop it lands, so each
    // reel has its S and the spin triggers.
    file["base"] = {{"tables", {triggers}}, {"weights", {1}}};
    // S stands once among six symbols, so a reel shows at most one scatter.
    const json plain = json::array({"A", "B", "C", "S", "B", "C"});
    file["free"] = {{"tables", {json::array({plain, plain, plain, plain, plain})}}, {"weights", {1}}};
    file["freeGame"]["rounds"] = rounds;
    // The two lists count differently. The four `wildWeights` stand for 1 to 4 normal wilds, as
    // there is at least one, while the three `extraWeights` stand for 0 to 2 extra ones.
    file["freeGame"]["mysteryWilds"] = {{"chance", chance}, {"wildWeights", {1, 1, 1, 1}}, {"extraWeights", {1, 1, 1}}};
    return file;
}

// Plays one paid spin and hands back its free game by value, since the outcome dies with the call.
// It checks the trigger with EXPECT because ASSERT needs a function that returns void.
FreeGame PlayMysteryFree(const SlotGame& game, uint64_t seed) {
    SpinRandom random(seed);
    SpinOutcome outcome;
    game.Spin(random, {1, 1}, outcome);
    EXPECT_TRUE(outcome.triggered);
    return outcome.free;
}

// Each case breaks one setting of a file that otherwise parses. In the case with too many wilds,
// thirteen extra weights allow up to 12 extra wilds, which with 4 normal ones makes 16 on a screen
// of 15 cells.
TEST(MysteryWildsTest, ABrokenSettingNamesWhatIsWrong) {
    struct Case {
        const char* name;
        std::function<void(json&)> edit;
        const char* says;
    } cases[] = {
        {"no chance", [](json& m) { m["freeGame"]["mysteryWilds"].erase("chance"); }, "no member \"chance\""},
        {"a chance above a thousand", [](json& m) { m["freeGame"]["mysteryWilds"]["chance"] = 1001; }, "chance"},
        {"no normal count weighs",
         [](json& m) {
             m["freeGame"]["mysteryWilds"]["wildWeights"] = {0, 0};
         },
         "wildWeights: no count has a weight"},
        {"more wilds than cells",
         [](json& m) { m["freeGame"]["mysteryWilds"]["extraWeights"] = std::vector<int32_t>(13, 1); },
         "more wilds than the screen has cells"},
        {"no wild to turn into", [](json& m) { m["wilds"] = json::array(); }, "there is none"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so the edits do not pile up.
        json file = MysteryMath(500);
        c.edit(file);
        try {
            SlotMath::Parse(file);
            ADD_FAILURE() << c.name << ": parsed";
        } catch (const MathError& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << c.name << ": " << error.what();
        }
    }
}

TEST(MysteryWildsTest, TheCellsTurnWildOnTheScreenShownAndPaidAndTheRecordListsTheNormalGroupFirst) {
    // A thousand in a thousand: each free round must bring mystery wilds.
    const SlotGame game(SlotMath::Parse(MysteryMath(1000)));
    int32_t withExtra = 0;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        const FreeGame free = PlayMysteryFree(game, seed);
        const json reply = wire::FreeGameResult(game, free, 0);
        for (size_t r = 0; r < free.rounds.size(); ++r) {
            const FreeRound& round = free.rounds[r];
            const json& record = reply["freeGameOneRoundResult"][r]["extendInfoForFreeGameResult"];
            // One flat list holds both groups: the first `normal` entries are the normal wilds and
            // the rest the extra ones.
            const auto cells = record["wildPosInScreen"].get<std::vector<int32_t>>();
            const auto normal = record["wildShowLevel1"].get<size_t>();
            ASSERT_GE(cells.size(), 1u) << "every round brings them";
            // Has to stop the test: with `normal` above the size, the iterators below would run
            // past the end and the unsigned subtraction would wrap around.
            ASSERT_LE(normal, cells.size());
            EXPECT_GE(normal, 1u) << "at least one normal wild";
            EXPECT_LE(normal, 4u);
            EXPECT_LE(cells.size() - normal, 2u);
            withExtra += cells.size() > normal;
            // Each group in cell order, no cell twice; the position index is reel * 3 + row.
            EXPECT_TRUE(std::is_sorted(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(normal)));
            // Order holds within a group, not across the list: {2, 9, 4} with two normal wilds is
            // in order.
            EXPECT_TRUE(std::is_sorted(cells.begin() + static_cast<std::ptrdiff_t>(normal), cells.end()));
            for (size_t cell = 0; cell < 15; ++cell) {
                const bool mystery = std::count(cells.begin(), cells.end(), static_cast<int32_t>(cell)) == 1;
                // A cell listed twice would count as two wilds but change one cell, so the groups
                // must not overlap.
                EXPECT_LE(std::count(cells.begin(), cells.end(), static_cast<int32_t>(cell)), 1);
                const int32_t shown = round.shown[cell];
                const int32_t paid = round.round.screen[cell];
                EXPECT_EQ(shown, paid) << "the reply shows the screen it pays";
                // Checked in one direction: a listed cell must hold the wild, id 0.
                if (mystery) {
                    EXPECT_EQ(paid, 0) << "seed " << seed << ", cell " << cell;
                }
            }
            // The scatters stay, so a retrigger counts them as the reels show them.
            EXPECT_EQ(reply["freeGameOneRoundResult"][r]["screenSymbol"][0].size(), 3u);
        }
    }
    // An extra count of 0 is allowed, so this shows that the checks on the second group had
    // something to check.
    EXPECT_GT(withExtra, 0) << "some round brings an extra group";
}

TEST(MysteryWildsTest, AMysteryCellNeverCoversAScatterAndPaysAsTheWild) {
    // The free strips show S B C on reel 0 and A A A elsewhere: a mystery wild on reel 0's B or C
    // completes the line of five A, a scatter's cell never turns.
    json file = MysteryMath(1000, 8);
    const json aces = json::array({"A", "A", "A"});
    // Replaces the free strips alone; the triggering base strips stay, so each seed still plays a
    // free game.
    file["free"]["tables"] = {json::array({json::array({"S", "B", "C"}), aces, aces, aces, aces})};
    const SlotGame game(SlotMath::Parse(file));
    int32_t paidThroughReelZero = 0;
    for (uint64_t seed = 1; seed <= 20; ++seed)
        for (const FreeRound& round : PlayMysteryFree(game, seed).rounds) {
            for (int32_t row = 0; row < 3; ++row) {
                // Works out what the reel drew before any cell turned, from the strip and the
                // stop. Stop 2 and row 2 give index 4 % 3 = 1, which is B. The paid screen no
                // longer tells, as a mystery wild overwrites the symbol.
                const int32_t drawn =
                    game.Math().free.tables[0][0][static_cast<size_t>((round.round.stops[0] + row) % 3)];
                if (drawn == 1) {
                    EXPECT_EQ(round.round.screen[static_cast<size_t>(row)], 1) << "the scatter stays";
                }
            }
            for (const LineWin& win : round.round.lineWins)
                if (win.count == 5 && win.symbol == 2) {  // five A
                    // Reel 0 fills cells 0 to 2, so the line's row on that reel is already the
                    // cell's index.
                    const int32_t row = game.Math().lines[static_cast<size_t>(win.line)][0];
                    // Reel 0's strip holds no A, so a line of five A can start there only on a
                    // cell that turned wild.
                    EXPECT_EQ(round.round.screen[static_cast<size_t>(row)], 0) << "reel 0 pays through a wild";
                    ++paidThroughReelZero;
                }
        }
    // The check above runs only on a line of five A; without one in the 20 seeds it would pass
    // untested.
    EXPECT_GT(paidThroughReelZero, 0);
}

TEST(MysteryWildsTest, WithoutTheirChanceARoundKeepsItsScreenAndItsRecordListsNone) {
    const SlotGame mystery(SlotMath::Parse(MysteryMath(0)));
    // The same file with the setting removed, so the two games differ in nothing but the draw for
    // the chance.
    json plainFile = MysteryMath(0);
    plainFile["freeGame"].erase("mysteryWilds");
    const SlotGame plain(SlotMath::Parse(plainFile));
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        const FreeGame with = PlayMysteryFree(mystery, seed);
        const json reply = wire::FreeGameResult(mystery, with, 0);
        for (const json& one : reply["freeGameOneRoundResult"]) {
            // The members are still written when there are no wilds: an empty list and a 0, not
            // null or left out.
            EXPECT_EQ(one["extendInfoForFreeGameResult"]["wildPosInScreen"], json::array());
            EXPECT_EQ(one["extendInfoForFreeGameResult"]["wildShowLevel1"], 0);
        }
        // The round's chance is one draw of its own; the screens are those of the title without it
        // only in the first round, whose stops come before it.
        const FreeGame without = PlayMysteryFree(plain, seed);
        EXPECT_EQ(with.rounds.front().round.screen, without.rounds.front().round.screen);
    }
}

TEST(MysteryWildsTest, NorvessaWatersFreeRoundsCarryTheFeaturesRecordBesideTheirMysteryWilds) {
    const SlotGame water(SlotMath::Load(engine::BuildPaths::Content() / "devserver" / "slots" / "200044.json"));
    // The test is about two features in one record, so it stops if the title has lost the other
    // one.
    ASSERT_TRUE(Holds(water.Math(), "holdAndSpin"));
    EXPECT_EQ(water.Math().symbols[static_cast<size_t>(water.Math().scatter)], "C1");
    int32_t mysteryRounds = 0;
    // Ends at five mystery rounds or when the seeds run out, whichever comes first.
    for (uint64_t seed = 1; seed < 3000 && mysteryRounds < 5; ++seed) {
        SpinRandom random(seed);
        SpinOutcome outcome;
        water.Spin(random, {1, 1}, outcome);
        if (!outcome.triggered) continue;
        const json reply = wire::FreeGameResult(water, outcome.free, outcome.base.Win());
        for (const json& one : reply["freeGameOneRoundResult"]) {
            const json& record = one["extendInfoForFreeGameResult"];
            EXPECT_EQ(record["totalRespinRound"], 0) << "no value symbol stands on the free strips";
            EXPECT_TRUE(record.contains("initLockScreen"));
            // Adds 1 for a round whose list has entries.
            mysteryRounds += !record["wildPosInScreen"].empty();
        }
    }
    // At least, not exactly: the count is tested between free games, so a game that starts at 4
    // and brings three such rounds ends at 7.
    EXPECT_GE(mysteryRounds, 5);
}

}  // namespace
}  // namespace slotmath
