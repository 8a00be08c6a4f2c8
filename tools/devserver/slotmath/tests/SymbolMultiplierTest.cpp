/*
 * Checks a free game multiplier that starts at a weighted random value and grows with each raising
 * symbol on the screen. The builders make a title whose rounds show exactly two such symbols, so
 * the multiplier of each round can be worked out from the start value alone. Spins are then
 * compared on two sides, the recorded outcome and the reply sent to the client. The last test
 * feeds spoilt rules to the parser and looks for the rule's name in the error.
 */
#include "tools/devserver/slotmath/SlotGame.h"
#include "tools/devserver/slotmath/SlotWire.h"

#include "tools/devserver/slotmath/tests/TestMath.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace slotmath {
namespace {

using nlohmann::json;

// The small title with a trigger on every base round (five scatters) and free rounds that show A on
// the first, third and fifth reels and one B (the raising symbol) beside two wilds on the others.
json RaisingFile(const json& raising) {
    json file = testing::SmallMath();
    const json triggers =
        json::array({{"S", "A", "B"}, {"S", "A", "B"}, {"S", "A", "B"}, {"S", "A", "B"}, {"S", "A", "B"}});
    // Three symbols on three rows show the whole strip at any stop, so reels 1 and 3 bring one B
    // each: two raises a round. No S is on these strips, so the game cannot retrigger and stays at
    // 5 rounds.
    const json chilies =
        json::array({{"A", "A", "A"}, {"W", "W", "B"}, {"A", "A", "A"}, {"W", "W", "B"}, {"A", "A", "A"}});
    file["base"] = {{"tables", {triggers}}, {"weights", {1}}};
    file["free"] = {{"tables", {chilies}}, {"weights", {1}}};
    file["freeGame"]["symbolMultiplier"] = raising;
    return file;
}

// Start values and weights are paired by index, so both lists need the same length.
json Raising(const json& startValues, const json& startWeights, int32_t top = 8) {
    return {{"symbol", "B"}, {"step", 1}, {"top", top}, {"startValues", startValues}, {"startWeights", startWeights}};
}

TEST(SymbolMultiplierTest, EachRaisingSymbolOnARoundsScreenRaisesItsMultiplierFromTheStartUpToTheTop) {
    const SlotGame game(SlotMath::Parse(RaisingFile(Raising({3}, {1}))));
    SpinRandom random(1);
    SpinOutcome outcome;
    game.Spin(random, {1, 1}, outcome);
    ASSERT_TRUE(outcome.triggered);
    const json reply = wire::FeatureGameResult(game, outcome);
    const json& rounds = reply["freeGameOneRoundResult"];
    ASSERT_EQ(rounds.size(), 5u);
    // A round's own symbols count before it pays: 3 + 2 = 5, then 7, then 9 held at the top of 8.
    const std::vector<int32_t> expected{5, 7, 8, 8, 8};  // two raising symbols a round from 3, up to 8
    int32_t paying = 0;
    for (size_t i = 0; i < rounds.size(); ++i) {
        SCOPED_TRACE("round " + std::to_string(i + 1));
        const FreeRound& round = outcome.free.rounds[i];
        const json& record = rounds[i]["extendInfoForFreeGameResult"];
        EXPECT_EQ(record["odds"], expected[i]);
        EXPECT_EQ(record["initOdds"], 3);
        EXPECT_EQ(record["extendPlayerWin"], round.round.Win());
        EXPECT_EQ(record["specialFeatureIndex"], 0);
        // A copy is evaluated again without the raise, so the recorded outcome stays as it was.
        // Its win times the round's multiplier must give the recorded win: a plain 10 in the first
        // round would be paid as 50.
        Round plain = round.round;
        game.Evaluation().Evaluate(plain, 1, outcome.totalBet, 1);
        EXPECT_EQ(round.round.Win(), expected[i] * plain.Win()) << "the round pays at its raised multiplier";
        paying += plain.Win() > 0;
        // Symbols are sent as their index in the symbols list W, S, A, B, C, so B is 3.
        int32_t raisers = 0;
        for (const json& reel : rounds[i]["screenSymbol"])
            for (const json& symbol : reel) raisers += symbol == 3;
        EXPECT_EQ(raisers, 2) << "the raising symbols stand where the client looks for them";
    }
    // The product check also holds when both sides are zero, so some round must really have won.
    EXPECT_GT(paying, 0);
}

TEST(SymbolMultiplierTest, EachFreeGameStartsAtAValueDrawnByItsWeightAndEveryRoundSendsIt) {
    // Two start values of equal weight; forty seeds give both a chance to be drawn.
    const SlotGame game(SlotMath::Parse(RaisingFile(Raising({1, 4}, {1, 1}))));
    std::set<int32_t> starts;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SpinRandom random(seed);
        SpinOutcome outcome;
        game.Spin(random, {1, 1}, outcome);
        const json reply = wire::FeatureGameResult(game, outcome);
        const int32_t start = outcome.free.startMultiplier;
        starts.insert(start);
        for (const json& round : reply["freeGameOneRoundResult"])
            EXPECT_EQ(round["extendInfoForFreeGameResult"]["initOdds"], start);
        // The first round has already added its two symbols: a start of 1 is sent as 3, a start of
        // 4 as 6.
        EXPECT_EQ(reply["freeGameOneRoundResult"][0]["extendInfoForFreeGameResult"]["odds"], start + 2);
    }
    // Comparing whole sets shows both that each value was drawn and that nothing outside the list
    // was.
    EXPECT_EQ(starts, (std::set<int32_t>{1, 4}));
}

TEST(SymbolMultiplierTest, AFileWithABadRaiseIsRefusedByName) {
    const struct {
        const char* name;
        json change;
        const char* error;
    } cases[] = {
        {"the scatter raising", {{"symbol", "S"}}, "symbolMultiplier.symbol"},
        {"an unknown symbol", {{"symbol", "Q"}}, "symbolMultiplier.symbol"},
        {"a start above the top", {{"startValues", {9}}}, "symbolMultiplier.startValues"},
        {"a weight short", {{"startWeights", {1, 1}}}, "one weight per start value"},
        {"no weight", {{"startWeights", {0}}}, "no start value has a weight"},
        {"no step", {{"step", 0}}, "step"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        json raising = Raising({2}, {1});
        // A merge patch replaces a named array whole and leaves the other members alone, so two
        // startWeights end up against the single start value.
        raising.merge_patch(c.change);
        try {
            SlotMath::Parse(RaisingFile(raising));
            // Reached only when the parser accepts the file, which fails the case.
            ADD_FAILURE() << "taken";
        } catch (const MathError& e) {
            // Only a part of the message is compared, so its wording around that part may change.
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
    json beside = RaisingFile(Raising({2}, {1}));
    // The raise is valid here by itself; the refusal comes from naming a second multiplier rule
    // next to it.
    beside["freeGame"]["retriggerMultipliers"] = {1, 2};
    EXPECT_THROW(SlotMath::Parse(beside), MathError) << "a free game's multiplier changes by one rule";
}

}  // namespace
}  // namespace slotmath
