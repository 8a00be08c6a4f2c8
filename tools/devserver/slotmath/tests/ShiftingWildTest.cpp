/*
 * Follows shifting wilds through a free game by keeping a bit mask of the cells they should hold
 * and moving it one reel on for each round. A round's mask comes from the wilds that the round
 * before recorded, so the rounds must be walked in order. The small title gives a game where the
 * outcome can be worked out by hand, and a shipped title with four rows shows the same rule on
 * real strips. The reply and the parser's refusals are checked as well.
 */
#include "engine/runtime/BuildPaths.h"
#include "tools/devserver/slotmath/MechanicPlay.h"
#include "tools/devserver/slotmath/SlotGame.h"
#include "tools/devserver/slotmath/SlotWire.h"
#include "tools/devserver/slotmath/mechanics/ShiftingWildRound.h"

#include "tools/devserver/slotmath/tests/TestMath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace slotmath {
namespace {

// The shifting wilds a free round keeps for its record.
const slotmath::mechanics::ShiftedWilds& ShiftedOf(const slotmath::FreeRound& round) {
    return round.records.Of<slotmath::mechanics::ShiftedWilds>();
}

using nlohmann::json;

constexpr int32_t kRows = 3;
// Bit reel * 3 + row, so reel 4, row 1 is bit 13. It fits screens of three rows; the title with
// four rows works out its own bits below.
uint64_t Cell(int32_t reel, int32_t row) { return uint64_t{1} << (reel * kRows + row); }

const SlotGame& Glimmerak() {
    static const SlotGame game(SlotMath::Load(engine::BuildPaths::Content() / "devserver" / "slots" / "200006.json"));
    return game;
}

TEST(ShiftingWildTest, WildsMoveOneReelARoundAndTheFifthReelsComeBackOnTheFirst) {
    // The small title with A shifting: every base round triggers; in the free game reel 0 stops at
    // A in its top row on its one stop, every other reel never shows A.
    json file = testing::SmallMath();
    const json triggers =
        json::array({{"S", "B", "C"}, {"S", "B", "C"}, {"S", "B", "C"}, {"S", "B", "C"}, {"S", "B", "C"}});
    file["base"] = {{"tables", {triggers}}, {"weights", {1}}};
    // A stands on reel 0 alone, so a wild seen on another reel can only have moved there.
    const json free =
        json::array({{"A", "B", "C"}, {"B", "C", "B"}, {"B", "C", "B"}, {"B", "C", "B"}, {"B", "C", "B"}});
    file["free"] = {{"tables", {free}}, {"weights", {1}}};
    // Long enough for a full turn: a wild locked in round 1 stands on reel 4 in round 5 and is
    // back on reel 0 in round 6.
    file["freeGame"]["rounds"] = 7;
    file["freeGame"]["shiftingWild"] = "A";
    const SlotGame game(SlotMath::Parse(file));
    SpinRandom random(3);
    SpinOutcome outcome;
    game.Spin(random, {1, 1}, outcome);
    ASSERT_TRUE(outcome.triggered);
    const std::vector<FreeRound>& rounds = outcome.free.rounds;
    ASSERT_EQ(rounds.size(), 7u);
    // Reel 0 shows one A a round, so a new wild locks each round it does not land on a wild that
    // came back; each wild moves one reel a round and wraps from reel 4 to reel 0.
    uint64_t carried = 0;
    bool wrapped = false;
    for (const FreeRound& round : rounds) {
        uint64_t moved = 0;
        // Moves each carried wild one reel on within its row. The modulo brings reel 4 back to
        // reel 0, so bit 13 becomes bit 1.
        for (int32_t reel = 0; reel < 5; ++reel)
            for (int32_t row = 0; row < kRows; ++row)
                if (carried & Cell(reel, row)) moved |= Cell((reel + 1) % 5, row);
        wrapped = wrapped || (carried & (Cell(4, 0) | Cell(4, 1) | Cell(4, 2))) != 0;
        EXPECT_EQ(ShiftedOf(round).shiftedWilds, moved) << "round " << round.roundNumber;
        // Finds A, id 2, in the reels' own symbols. The loop ends within reel 0 because its three
        // rows show the whole strip of three.
        int32_t aRow = 0;
        while (round.shown[static_cast<size_t>(aRow)] != 2) ++aRow;
        // An A that lands under a wild which has just come back locks nothing new, so no wild is
        // counted twice.
        EXPECT_EQ(ShiftedOf(round).newWilds, (moved & Cell(0, aRow)) ? 0 : Cell(0, aRow))
            << "round " << round.roundNumber;
        // Holds in both directions: a cell pays as wild if a wild moved there or A landed there,
        // and no other cell does.
        for (int32_t reel = 0; reel < 5; ++reel)
            for (int32_t row = 0; row < kRows; ++row)
                EXPECT_EQ(round.round.screen[static_cast<size_t>(reel * kRows + row)] == 0,
                          ((moved | Cell(0, aRow)) & Cell(reel, row)) != 0)
                    << "paid as wild: round " << round.roundNumber << ", reel " << reel << ", row " << row;
        // New wilds join the carried ones only now, after the round's move, so a wild stays on
        // reel 0 for the round that locks it.
        carried = ShiftedOf(round).shiftedWilds | ShiftedOf(round).newWilds;
    }
    EXPECT_TRUE(wrapped) << "some wild moved from reel 4 to reel 0";

    // Each round's record holds its wilds after the move, by reel and row.
    const wire::Json reply = wire::FreeGameResult(game, outcome.free, outcome.base.Win());
    for (size_t k = 0; k < rounds.size(); ++k) {
        const wire::Json& one = reply.at("freeGameOneRoundResult")[k];
        const wire::Json& extend = one.at("extendInfoForFreeGameResult");
        std::vector<std::string> keys;
        for (const auto& [key, value] : extend.items()) keys.push_back(key);
        // Compares the order of the keys as well as their names. It is not alphabetical, so the
        // reply's JSON type has to keep the order in which members are added.
        EXPECT_EQ(keys, (std::vector<std::string>{"extendPlayerWin", "wildPosition", "specialFeatureIndex"}));
        const auto wilds = extend.at("wildPosition").get<std::vector<std::vector<bool>>>();
        ASSERT_EQ(wilds.size(), 5u);
        for (int32_t reel = 0; reel < 5; ++reel)
            for (int32_t row = 0; row < kRows; ++row) {
                // The record leaves out the wilds locked in this very round; they appear one reel
                // further on in the next round's record.
                EXPECT_EQ(wilds[static_cast<size_t>(reel)][static_cast<size_t>(row)],
                          (ShiftedOf(rounds[k]).shiftedWilds & Cell(reel, row)) != 0);
                EXPECT_EQ(one.at("screenSymbol")[static_cast<size_t>(reel)][static_cast<size_t>(row)].get<int32_t>(),
                          rounds[k].shown[static_cast<size_t>(reel * kRows + row)])
                    << "the reels show their own symbols";
            }
    }
}

TEST(ShiftingWildTest, TheShiftingSymbolMustBeAPlainSymbolOfATitleWithAWild) {
    const struct {
        const char* name;
        const char* symbol;
        bool lockingToo;
        const char* error;
    } cases[] = {
        {"a wild", "W", false, "small.freeGame.shiftingWild: a wild or the scatter cannot turn into a wild"},
        {"the scatter", "S", false, "small.freeGame.shiftingWild: a wild or the scatter cannot turn into a wild"},
        {"beside locking reels", "A", true, "small.freeGame.shiftingWild: reels that lock leave no wild to shift"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        json file = testing::SmallMath();
        file["freeGame"]["shiftingWild"] = c.symbol;
        // The locking wild is a valid setting by itself; the case is about the two together.
        if (c.lockingToo) file["freeGame"]["lockingWild"] = "W";
        try {
            SlotMath::Parse(file);
            ADD_FAILURE() << "taken";
        } catch (const MathError& e) {
            // Compares the whole message, so the path in front must match too: title, section and
            // setting.
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

TEST(ShiftingWildTest, GlimmeraksFreeRoundsCarryTheirWildsAfterEachMove) {
    // Four rows change the layout: a cell's bit is reel * 4 + row here, and reel 4, row 1 is bit
    // 17.
    EXPECT_EQ(Glimmerak().Math().rows, 4);
    EXPECT_TRUE(Holds(Glimmerak().Math(), "shiftingWild"));
    for (uint64_t seed = 1; seed <= 2000; ++seed) {
        SpinRandom random(seed);
        SpinOutcome outcome;
        Glimmerak().Spin(random, {1, 1}, outcome);
        if (!outcome.triggered) continue;
        // Starts empty for each free game, as wilds do not pass from one game to the next.
        uint64_t carried = 0;
        for (const FreeRound& round : outcome.free.rounds) {
            uint64_t moved = 0;
            for (int32_t reel = 0; reel < 5; ++reel)
                for (int32_t row = 0; row < 4; ++row)
                    if ((carried >> (reel * 4 + row)) & 1u) moved |= uint64_t{1} << (((reel + 1) % 5) * 4 + row);
            EXPECT_EQ(ShiftedOf(round).shiftedWilds, moved) << "seed " << seed << ", round " << round.roundNumber;
            carried = ShiftedOf(round).shiftedWilds | ShiftedOf(round).newWilds;
        }
        // Counts the wilds that stand after the last round. The search ends at the first game with
        // three or more; triggered games met on the way have had their moves checked too.
        if (__builtin_popcountll(carried) >= 3) return;
    }
    // Reached only when the seeds run out, so the test cannot pass without having seen a game with
    // several wilds.
    FAIL() << "no seed up to 2000 plays a Glimmerak free game with three wilds";
}

}  // namespace
}  // namespace slotmath
