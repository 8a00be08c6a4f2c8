/*
 * Plays the same seeds through two games built from one math file, with and without
 * `multiplierWilds`, and compares the two outcomes win by win. That works because both games read
 * generators started from the same seed, and the multiplier is drawn after the screen has landed.
 * What differs between the two outcomes is then the work of the multiplier alone. The reply's
 * record is checked against the same outcome, and a further test feeds broken settings to the
 * parser.
 */
#include "engine/runtime/BuildPaths.h"
#include "tools/devserver/slotmath/SlotGame.h"
#include "tools/devserver/slotmath/SlotWire.h"
#include "tools/devserver/slotmath/tests/TestMath.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace slotmath {
namespace {

using nlohmann::json;

// The small title whose base rounds' wilds carry a multiplier drawn from `values`.
json MultiplierMath(const std::vector<int32_t>& values, const std::vector<int32_t>& weights) {
    json file = testing::SmallMath();
    file["multiplierWilds"] = {{"values", values}, {"weights", weights}};
    return file;
}

// Follows the win's line from reel 0 over the `win.count` reels it pays on and looks each cell up
// as reel * rows + row. With three rows, a line in row 1 reads cell 7 on reel 2. A wild further
// along the line than the win reaches does not count.
bool ThroughAWild(const SlotMath& math, const Round& round, const LineWin& win) {
    for (int32_t reel = 0; reel < win.count; ++reel)
        if (math.wild[round.screen[static_cast<size_t>(
                reel * math.rows + math.lines[static_cast<size_t>(win.line)][static_cast<size_t>(reel)])]])
            return true;
    return false;
}

TEST(MultiplierWildsTest, ABrokenSettingNamesWhatIsWrong) {
    struct Case {
        const char* name;
        std::function<void(json&)> edit;
        const char* says;
    } cases[] = {
        {"a weight short", [](json& m) { m["multiplierWilds"]["weights"] = {1}; },
         "weights: expected an array of at least 2"},
        {"no weight",
         [](json& m) {
             m["multiplierWilds"]["weights"] = {0, 0};
         },
         "no value has a weight"},
        {"a multiplier of 0",
         [](json& m) {
             m["multiplierWilds"]["values"] = {0, 2};
         },
         "values"},
        {"ways", [](json& m) { m["gameHitPattern"] = "WaysGame"; }, "line wins a wild takes part in"},
    };
    for (const Case& c : cases) {
        // A fresh file for each case, so one edit cannot hide behind another.
        json file = MultiplierMath({1, 2}, {1, 1});
        c.edit(file);
        try {
            SlotMath::Parse(file);
            ADD_FAILURE() << c.name << ": parsed";
        } catch (const MathError& error) {
            // The message need only contain the fragment, so the path in front of it may change
            // freely.
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << c.name << ": " << error.what();
        }
    }
}

TEST(MultiplierWildsTest, TheLinesThroughAWildPayTimesTheSpinsMultiplierAndTheRecordGivesItToEveryWild) {
    const SlotGame plain(SlotMath::Parse(testing::SmallMath()));
    // One value with the whole weight: whatever number the draw takes, the multiplier is 3.
    const SlotGame tripled(SlotMath::Parse(MultiplierMath({3}, {1})));
    const SlotMath& math = tripled.Math();
    int32_t raised = 0, untouched = 0;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        // Two generators with one seed. A shared one would hand the second game the numbers that
        // follow the first game's, and the screens would differ.
        SpinRandom plainRandom(seed), tripledRandom(seed);
        SpinOutcome before, after;
        plain.Spin(plainRandom, {1, 1}, before);
        tripled.Spin(tripledRandom, {1, 1}, after);
        ASSERT_EQ(before.base.screen, after.base.screen) << "the draw comes after the screen";
        // Must stop the test on a mismatch, since the loop below reads both lists by one index.
        ASSERT_EQ(before.base.lineWins.size(), after.base.lineWins.size());
        bool takesAWild = false;
        for (size_t i = 0; i < after.base.lineWins.size(); ++i) {
            const bool wild = ThroughAWild(math, after.base, after.base.lineWins[i]);
            takesAWild |= wild;
            // The multiplier works line by line: in one spin a line win of 10 through a wild
            // becomes 30 while a line without one stays at 10.
            EXPECT_EQ(after.base.lineWins[i].win, before.base.lineWins[i].win * (wild ? 3 : 1)) << "seed " << seed;
            ++(wild ? raised : untouched);
        }
        EXPECT_EQ(after.baseWildMultiplier, takesAWild ? 3 : 1);
        // The whole gain lies in the line wins, so scatter pay is left as it was.
        EXPECT_EQ(after.base.Win() - before.base.Win(), after.base.lineWin - before.base.lineWin);
        const json record = wire::BaseGameResult(tripled, after)["extendInfoForbaseGameResult"];
        for (int32_t cell = 0; cell < math.Cells(); ++cell) {
            const bool isWild = math.wild[after.base.screen[static_cast<size_t>(cell)]];
            // Once one winning line has used a wild, each wild on the screen records 3, also those
            // outside the winning lines; otherwise the cells record 0. Cell 7 is read as reel 2,
            // row 1.
            EXPECT_EQ(record["wildMultiple"][cell / 3][cell % 3], takesAWild && isWild ? 3 : 0)
                << "seed " << seed << ", cell " << cell;
        }
    }
    // Without both kinds of line among the 300 seeds the comparison above would prove only half
    // the rule.
    EXPECT_GT(raised, 0);
    EXPECT_GT(untouched, 0);
}

// A spin no wild wins in draws nothing, so the spins after it are those of the title without
// the multipliers: Norvessa Fire's seeded rounds stay as they were until a wild takes a line in.
TEST(MultiplierWildsTest, ASpinWithoutAWildInItsWinsDrawsNothing) {
    json fireFile = json::parse(std::ifstream(engine::BuildPaths::Content() / "devserver" / "slots" / "200043.json"));
    const SlotGame fire(SlotMath::Parse(fireFile));
    // Taking the setting out of the same parsed file keeps strips, weights and features equal in
    // both games.
    fireFile.erase("multiplierWilds");
    const SlotGame without(SlotMath::Parse(fireFile));
    int32_t compared = 0;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        // The generators live on across the five spins, so an extra number drawn in one spin shows
        // up as a different screen in the next.
        SpinRandom withRandom(seed), withoutRandom(seed);
        for (int32_t spin = 0; spin < 5; ++spin) {
            SpinOutcome a, b;
            fire.Spin(withRandom, {1, 1}, a);
            without.Spin(withoutRandom, {1, 1}, b);
            ASSERT_EQ(a.base.screen, b.base.screen) << "seed " << seed << ", spin " << spin;
            ASSERT_EQ(a.link.total, b.link.total);
            EXPECT_EQ(a.base.Win() == b.base.Win(), a.baseWildMultiplier == 1);
            bool drew = false;
            for (const LineWin& win : a.base.lineWins) drew |= ThroughAWild(fire.Math(), a.base, win);
            // Here the multiplier has taken its draw, so the two generators are no longer in step
            // and the seed's later spins cannot be compared. The spin itself is not counted.
            if (drew) break;
            ++compared;
        }
    }
    // At most 200 * 5 = 1000 spins can be compared; this keeps early breaks from leaving the test
    // nearly empty.
    EXPECT_GT(compared, 300);
    // The record carries the feature's members beside the multipliers.
    SpinRandom random(13);
    SpinOutcome outcome;
    fire.Spin(random, {1, 1}, outcome);
    EXPECT_EQ(outcome.baseWildMultiplier, 2) << "the tour's seed";
    const json record = wire::BaseGameResult(fire, outcome)["extendInfoForbaseGameResult"];
    EXPECT_TRUE(record.contains("initLockScreen"));
    EXPECT_EQ(record["wildMultiple"][0][0], 2);
}

}  // namespace
}  // namespace slotmath
