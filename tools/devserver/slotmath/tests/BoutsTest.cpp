/*
 * Plays 300 triggered free games of a title whose free game runs in bouts and keeps its own tally
 * beside them: which bout a round falls in, how many scatters have been collected and how many
 * rounds they buy. Every free round is compared with that tally and with the JSON built from the
 * same outcome. A second test hands the parser bad bout lists and looks for the telling words in
 * each error. Both tests start from the shared small title and change its free game.
 */
#include "tools/devserver/slotmath/SlotGame.h"
#include "tools/devserver/slotmath/SlotWire.h"
#include "tools/devserver/slotmath/mechanics/BoutsRound.h"

#include "tools/devserver/slotmath/tests/TestMath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace slotmath {
namespace {

// The bout a free round keeps for its record.
const slotmath::mechanics::BoutRound& BoutOf(const slotmath::FreeRound& round) {
    return round.records.Of<slotmath::mechanics::BoutRound>();
}

using nlohmann::json;

constexpr uint8_t kBoutWild = 0, kBoutScatter = 1;

// The small title's free game in three bouts: the first on table 0 with reel 1 wild, the second
// on table 1 with reels 1 and 3, the last on table 0 with reels 1 to 3.
json BoutMath() {
    json file = testing::SmallMath();
    // Reels count from 0 and a screen is stored reel by reel, three rows each, so reel 1 is cells
    // 3 to 5.
    file["freeGame"]["bouts"] = {{{"table", 0}, {"wildReels", {1}}},
                                 {{"table", 1}, {"wildReels", {1, 3}}},
                                 {{"table", 0}, {"wildReels", {1, 2, 3}}}};
    return file;
}

TEST(BoutsTest, EachBoutPlaysTheSpinsItsScattersCollectedBeforeWithItsReelsWildAndTheRecordSaysSo) {
    const json file = BoutMath();
    const SlotGame game(SlotMath::Parse(file));
    const SlotMath& math = game.Math();
    SpinRandom random(7);
    SpinOutcome outcome;
    int32_t games = 0, secondBouts = 0, thirdBouts = 0, cut = 0;
    // Spins that do not trigger are passed over, so the count is of free games. The one outcome is
    // reused, and the rounds reference below is good only until the next Spin.
    while (games < 300) {
        game.Spin(random, {1, 1}, outcome);
        if (!outcome.triggered) continue;
        ++games;
        const std::vector<FreeRound>& rounds = outcome.free.rounds;
        const json reply = wire::FeatureGameResult(game, outcome);
        ASSERT_EQ(reply["freeGameOneRoundResult"].size(), rounds.size());
        // The first bout has five rounds. If it collects 3 scatters, boutStart becomes 5 and
        // boutRounds 3, so rounds 6 to 8 carry a total of 8 and the next bout can start at index
        // 8.
        int32_t boutRounds = 5, boutStart = 0, collected = 0;
        int64_t total = 0;
        for (size_t i = 0; i < rounds.size(); ++i) {
            SCOPED_TRACE("game " + std::to_string(games) + ", round " + std::to_string(i + 1));
            const FreeRound& round = rounds[i];
            if (static_cast<int32_t>(i) == boutStart + boutRounds) {
                // The bout before ended: the next plays what it collected.
                EXPECT_EQ(BoutOf(round).bout, BoutOf(rounds[i - 1]).bout + 1);
                // The start moves by the old bout's length, so this has to come before boutRounds
                // is replaced.
                boutStart += boutRounds;
                boutRounds = BoutOf(rounds[i - 1]).nextBoutRounds;
                collected = 0;
            }
            const json& bout = file["freeGame"]["bouts"][static_cast<size_t>(BoutOf(round).bout - 1)];
            const auto wildReels = bout["wildReels"].get<std::vector<int32_t>>();
            EXPECT_EQ(round.round.table, bout["table"].get<int32_t>());
            EXPECT_EQ(round.roundNumber, static_cast<int32_t>(i) + 1);
            EXPECT_EQ(round.totalRound, boutStart + boutRounds) << "a bout ends where its total says";
            EXPECT_EQ(round.addRound, 0);
            // The third bout is the last and collects nothing, which makes its expected next count
            // 0. Scatters are counted on the shown screen, because the played one has wilds over
            // whole reels and would hide some.
            if (BoutOf(round).bout < 3)
                collected +=
                    static_cast<int32_t>(std::count(round.shown.begin(), round.shown.begin() + 15, kBoutScatter));
            // The running count is checked after every round, not just at a bout's end. With 9
            // collected and 4 rounds left under maxRound, the record must say 4.
            EXPECT_EQ(BoutOf(round).nextBoutRounds, std::min(collected, math.maxRound - round.totalRound));
            // Adds one for each round whose count was capped, so one game can add several.
            cut += BoutOf(round).nextBoutRounds < collected;
            for (int32_t cell = 0; cell < 15; ++cell) {
                const bool wildReel = std::find(wildReels.begin(), wildReels.end(), cell / 3) != wildReels.end();
                EXPECT_EQ(round.round.screen[static_cast<size_t>(cell)],
                          wildReel ? kBoutWild : round.shown[static_cast<size_t>(cell)]);
            }
            const json& record = reply["freeGameOneRoundResult"][i]["extendInfoForFreeGameResult"];
            // Comparing the dumped text also tells an integer from a float, which json equality
            // does not: 1 and 1.0 are equal as values. Both sides are plain json with sorted keys,
            // so the order of the keys on the wire is not tested here.
            EXPECT_EQ(record.dump(), json({{"extendPlayerWin", round.round.Win()},
                                           {"specialFeatureIndex", 0},
                                           {"nextBoutSpinTime", BoutOf(round).nextBoutRounds},
                                           {"currentBout", BoutOf(round).bout}})
                                         .dump());
            total += round.round.Win();
        }
        EXPECT_EQ(static_cast<int32_t>(rounds.size()), boutStart + boutRounds);
        EXPECT_EQ(BoutOf(rounds.back()).nextBoutRounds, 0) << "a free game ends with a bout that collected nothing";
        EXPECT_EQ(outcome.free.total, total);
        secondBouts += BoutOf(rounds.back()).bout >= 2;
        thirdBouts += BoutOf(rounds.back()).bout == 3;
    }
    // Without these three, the test would still pass if no game got past the first bout or reached
    // the cap. A new seed has to meet them too.
    EXPECT_GT(secondBouts, 0);
    EXPECT_GT(thirdBouts, 0);
    EXPECT_GT(cut, 0) << "the most rounds cut a count";
}

TEST(BoutsTest, AFileWithBadBoutsIsRefusedByName) {
    const json bout = {{"table", 0}, {"wildReels", {1}}};
    const struct {
        const char* name;
        json bouts;
        // Merged into the free game. It has to be an object: an empty one changes nothing, while a
        // null patch would replace the whole free game.
        json more;
        const char* error;
    } cases[] = {
        {"four bouts", {bout, bout, bout, bout}, json::object(), "at most 3 bouts"},
        {"no bout", json::array(), json::object(), "bouts"},
        {"a table the free game lacks", {{{"table", 2}, {"wildReels", {1}}}}, json::object(), "bouts[0].table"},
        {"a reel twice", {{{"table", 0}, {"wildReels", {1, 1}}}}, json::object(), "reel 1 twice"},
        {"a reel the screen lacks", {{{"table", 0}, {"wildReels", {5}}}}, json::object(), "bouts[0].wildReels"},
        {"beside locking wilds", {bout}, {{"lockingWild", "W"}}, "rules of their own"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        json file = testing::SmallMath();
        file["freeGame"].merge_patch(c.more);
        file["freeGame"]["bouts"] = c.bouts;
        try {
            SlotMath::Parse(file);
            // A non-fatal failure, so the remaining cases still run.
            ADD_FAILURE() << "taken";
        } catch (const MathError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace slotmath
