/*
 * Checks free strips that end in a block of wilds, of which each round lets in a few more rows. A
 * helper plays one spin, rebuilds every free screen from the stop numbers and the cut that the
 * reply sends, and returns the cuts, so the tests only compare lists of numbers. The feature
 * weights are set so that one feature is certain, which makes the cuts predictable. Files whose
 * strips, weights or wilds do not fit the rule must be refused.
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

constexpr int32_t kBlock = 8;
constexpr int32_t kRows = 3;

// The small ways title whose every base round triggers; the free reels after the first keep 14
// symbols before a block of eight wilds.
json WildFile(json weights, int32_t lastWildRound) {
    json file = testing::SmallMath("WaysGame");
    const json triggers =
        json::array({{"S", "A", "B"}, {"S", "A", "B"}, {"S", "A", "B"}, {"S", "A", "B"}, {"S", "A", "B"}});
    json cut = json::array();
    // The block follows at indexes 14 to 21, so a cut of up to eight removes only wilds and the
    // full strip has 22 symbols.
    for (int32_t i = 0; i < 14; ++i) cut.push_back(std::vector<std::string>{"A", "B", "C"}[i % 3]);
    for (int32_t i = 0; i < kBlock; ++i) cut.push_back("W");
    const json free = json::array({{"A", "B", "C", "A", "B", "C"}, cut, cut, cut, cut});
    file["base"] = {{"tables", {triggers}}, {"weights", {1}}};
    file["free"] = {{"tables", {free}}, {"weights", {1}}};
    file["freeGame"]["wildStrips"] = {
        {"wildBlock", kBlock}, {"lastWildRound", lastWildRound}, {"featureWeights", std::move(weights)}};
    return file;
}

// Each round's cut, and that its screen is the window of the cut strips its stop values name.
std::vector<int32_t> CutsChecked(const json& file) {
    const SlotGame game(SlotMath::Parse(file));
    SpinRandom random(5);
    SpinOutcome outcome;
    game.Spin(random, {1, 1}, outcome);
    // A plain EXPECT, because a fatal ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(outcome.triggered);
    const wire::Json free = wire::FreeGameResult(game, outcome.free, outcome.base.Win());
    const auto& strips = game.Math().free.tables[0];
    std::vector<int32_t> cuts;
    for (const wire::Json& one : free["freeGameOneRoundResult"]) {
        const int32_t cut = one["extendInfoForFreeGameResult"]["reelLengthChangeNum"];
        cuts.push_back(cut);
        for (size_t reel = 0; reel < strips.size(); ++reel) {
            const auto& strip = strips[reel];
            // A cut of 6 leaves 16 symbols on reels 1 to 4, two of them wilds. Reel 0 has no wild
            // block and always turns at its full six.
            const int64_t length = static_cast<int64_t>(strip.size()) - (reel == 0 ? 0 : cut);
            // The sent number may exceed the strip; its remainder by the cut length is the top
            // row.
            const int64_t top = one["displayInfo"]["rngInfo"][reel][0].get<int64_t>() % length;
            for (int32_t row = 0; row < kRows; ++row)
                EXPECT_EQ(one["screenSymbol"][reel][static_cast<size_t>(row)],
                          strip[static_cast<size_t>((top + row) % length)])
                    << "reel " << reel << " row " << row;
            // The symbol just above the window. Adding the length first keeps the index from going
            // negative: with the top at 0 it is the last kept symbol.
            EXPECT_EQ(one["displayInfo"]["dampInfo"][reel][0], strip[static_cast<size_t>((top + length - 1) % length)]);
        }
    }
    return cuts;
}

TEST(WildStripsTest, EachRoundKeepsItsFeaturesRowsOfTheWildBlockMoreAndStopsOnTheCutStrips) {
    struct Case {
        const char* name;
        json weights;
        int32_t lastWildRound;
        std::vector<int32_t> cuts;  // five rounds
    };
    // The cut is the block of eight less the rows gained so far, never below 0: two rows a round
    // give 6, 4, 2, 0, 0. After lastWildRound it stays where it is, so the last case keeps the 4
    // it reached in round two.
    const std::vector<Case> cases{
        {"one row a round", {1, 0, 0}, 15, {7, 6, 5, 4, 3}},
        {"super card, two rows", {0, 1, 0}, 15, {6, 4, 2, 0, 0}},
        {"super card plus, four rows", {0, 0, 1}, 15, {4, 0, 0, 0, 0}},
        {"no wild after round two", {0, 1, 0}, 2, {6, 4, 4, 4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CutsChecked(WildFile(c.weights, c.lastWildRound)), c.cuts);
    }
}

TEST(WildStripsTest, TheRecordNamesTheFeatureAndAMathThatCannotCutIsRefused) {
    const SlotGame game(SlotMath::Parse(WildFile({0, 1, 0}, 15)));
    SpinRandom random(5);
    SpinOutcome outcome;
    game.Spin(random, {1, 1}, outcome);
    const wire::Json free = wire::FreeGameResult(game, outcome.free, outcome.base.Win());
    const wire::Json& extend = free["freeGameOneRoundResult"][0]["extendInfoForFreeGameResult"];
    // The index is the feature's place in featureWeights; only the second one has a weight here.
    EXPECT_EQ(extend["specialFeatureIndex"], 1);
    EXPECT_EQ(extend["extendPlayerWin"], free["freeGameOneRoundResult"][0]["playerWin"]);
    // Walking the items gives the keys in the order they are sent, so this fixes the order as well
    // as the names.
    EXPECT_EQ(std::vector<std::string>({"extendPlayerWin", "specialFeatureIndex", "reelLengthChangeNum"}), [&] {
        std::vector<std::string> keys;
        for (const auto& item : extend.items()) keys.push_back(item.key());
        return keys;
    }());

    json noBlock = WildFile({1, 0, 0}, 15);
    // Reel 2 now ends in A, so its last eight symbols are no longer all wilds.
    noBlock["free"]["tables"][0][2].back() = "A";
    json shortStrip = WildFile({1, 0, 0}, 15);
    // Dropping the first symbol leaves the wild block whole but makes this strip 21 symbols long,
    // one less than the other cut strips.
    shortStrip["free"]["tables"][0][3].erase(0);
    json noWeight = WildFile({0, 0, 0}, 15);
    json twoWeights = WildFile({1, 1}, 15);
    json wildNotFirst = WildFile({1, 0, 0}, 15);
    // The block is still made of W, which is no longer among the wilds.
    wildNotFirst["wilds"] = {"A"};
    for (const json& bad : {noBlock, shortStrip, noWeight, twoWeights, wildNotFirst})
        EXPECT_THROW(SlotMath::Parse(bad), MathError);
}

}  // namespace
}  // namespace slotmath
