/*
 * Checks the two ways a free game's multiplier can change: a wheel that may turn in a round, and a
 * list that moves on with each retrigger. MultiplierGame puts the settings into a small title
 * whose every spin triggers, and Play spins it once and keeps the outcome beside its wire reply.
 * The tests then walk the rounds in order, because the multiplier of a round depends on those
 * before it. The last test feeds in broken settings and expects the error to name them.
 */
#include "tools/devserver/slotmath/SlotGame.h"
#include "tools/devserver/slotmath/SlotWire.h"
#include "tools/devserver/slotmath/mechanics/FreeMultiplier.h"
#include "tools/devserver/slotmath/mechanics/WheelTurn.h"

#include "tools/devserver/slotmath/tests/TestMath.h"

#include <gtest/gtest.h>

#include <vector>

namespace slotmath {
namespace {

using nlohmann::json;

// The small title with a trigger on every base round (five scatters) and free rounds that pay
// lines of A, with a changing free-game multiplier.
SlotGame MultiplierGame(const json& multiplier, int32_t rounds = 6) {
    json file = testing::SmallMath();
    const json triggers =
        json::array({{"S", "A", "B"}, {"S", "A", "B"}, {"S", "A", "B"}, {"S", "A", "B"}, {"S", "A", "B"}});
    file["base"] = {{"tables", {triggers}}, {"weights", {1}}};
    file["free"] = {{"tables", {triggers}}, {"weights", {1}}};
    file["freeGame"]["rounds"] = rounds;
    file["freeGame"]["maxRound"] = 30;
    // Each member given replaces the one of that name as a whole, so a wheel passed without its
    // chance stays without it.
    for (const auto& [key, value] : multiplier.items()) file["freeGame"][key] = value;
    // Parse throws on a bad setting before any game exists, which the refusal test below relies
    // on.
    return SlotGame(SlotMath::Parse(file));
}

struct Played {
    SpinOutcome outcome;
    json reply;
};

// A fresh generator for each call makes the result depend on the game and the seed alone, so a
// failing seed can be played again.
Played Play(const SlotGame& game, uint64_t seed) {
    Played played;
    SpinRandom random(seed);
    game.Spin(random, {1, 1}, played.outcome);
    played.reply = wire::FeatureGameResult(game, played.outcome);
    return played;
}

TEST(FreeMultiplierTest, AWheelRoundSendsItsCycleAndLandingAndPaysFromThenOnAtWhereItLands) {
    const SlotGame game = MultiplierGame({{"multiplierWheel", {{"values", {2, 3, 5, 8}}, {"chance", 500}}}});
    int32_t wheels = 0;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        const Played played = Play(game, seed);
        // Starts at 1 in each free game and carries over between rounds: a landing on index 2 sets
        // 5, and the rounds after it expect 5 until the wheel turns again.
        int32_t multiplier = 1;
        const auto& rounds = played.reply["freeGameOneRoundResult"];
        ASSERT_EQ(rounds.size(), played.outcome.free.rounds.size());
        for (size_t i = 0; i < rounds.size(); ++i) {
            const FreeRound& round = played.outcome.free.rounds[i];
            const json& record = rounds[i]["extendInfoForFreeGameResult"];
            // A negative index marks a round without a wheel.
            const int32_t wheelIndex = round.records.Of<mechanics::WheelTurn>().index;
            if (wheelIndex >= 0) {
                ++wheels;
                multiplier = game.Math().parameters.Find<FreeMultiplier>()->wheel[static_cast<size_t>(wheelIndex)];
            }
            EXPECT_EQ(record["IsHitBonusFlag"], wheelIndex >= 0);
            EXPECT_EQ(record["BonusOdds"], multiplier) << "the multiplier the round pays at, wheel or not";
            EXPECT_EQ(record["BonusCycleData"], json::array({2, 3, 5, 8}));
            if (wheelIndex >= 0) {
                EXPECT_EQ(record["BonusCycleData"][record["BonusOddsIndex"].get<size_t>()], record["BonusOdds"]);
            }
            // The same screen paid without a multiplier, times the multiplier.
            Round unmultiplied = round.round;
            // Pays a copy of the round again at multiplier 1, so the played one keeps its wins. A
            // screen worth 40 here must have paid 200 at multiplier 5.
            game.Evaluation().Evaluate(unmultiplied, 1, played.outcome.totalBet, 1);
            EXPECT_EQ(round.round.Win(), multiplier * unmultiplied.Win());
            EXPECT_EQ(rounds[i]["playerWin"], round.round.Win());
        }
    }
    // Twenty games must show more than one wheel each on average, so the wheel checks above cannot
    // pass unused.
    EXPECT_GT(wheels, 20);
}

TEST(FreeMultiplierTest, ARetriggerRaisesTheMultiplierOfTheRoundsAfterIt) {
    // Every free round shows five scatters, so each retriggers until the most rounds are reached.
    const SlotGame game = MultiplierGame({{"retriggerMultipliers", {1, 2, 4}}, {"retriggerRounds", 2}}, 2);
    const Played played = Play(game, 1);
    const auto& rounds = played.reply["freeGameOneRoundResult"];
    std::vector<int32_t> multipliers;
    for (const json& round : rounds) {
        EXPECT_FALSE(round["extendInfoForFreeGameResult"].contains("IsHitBonusFlag"));
        multipliers.push_back(round["extendInfoForFreeGameResult"]["multiper"]);
    }
    // The comparison below copies the first four entries, so fewer rounds must stop the test here.
    ASSERT_GE(multipliers.size(), 4u);
    EXPECT_EQ(std::vector<int32_t>(multipliers.begin(), multipliers.begin() + 4), (std::vector<int32_t>{1, 2, 4, 4}))
        << "the first round pays at the first; the last multiplier holds on";
    EXPECT_TRUE(played.outcome.free.rounds.back().maxTrigger || rounds.size() == 30u);
}

TEST(FreeMultiplierTest, AFileWithABadMultiplierIsRefusedByName) {
    // Each case breaks one setting: an empty value list, a value of 0, a chance above 1000, a
    // missing chance and a negative multiplier. error is the part of the message that has to name
    // it.
    const struct {
        json multiplier;
        const char* error;
    } cases[] = {
        {{{"multiplierWheel", {{"values", json::array()}, {"chance", 100}}}}, "multiplierWheel.values"},
        {{{"multiplierWheel", {{"values", {2, 0}}, {"chance", 100}}}}, "multiplierWheel.values"},
        {{{"multiplierWheel", {{"values", {2}}, {"chance", 1001}}}}, "multiplierWheel.chance"},
        {{{"multiplierWheel", {{"values", {2}}}}}, "chance"},
        {{{"retriggerMultipliers", {1, -2}}}, "retriggerMultipliers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        try {
            MultiplierGame(c.multiplier);
            // Reached only when the bad file was accepted; without it such a case would pass in
            // silence.
            ADD_FAILURE() << "taken";
        } catch (const MathError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace slotmath
