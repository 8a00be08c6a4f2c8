/*
 * Checks wild multipliers that are carried from round to round and raised by drawn cards. A
 * synthetic title fixes each free screen, so that the only things left to chance are the table,
 * which picks the start multipliers, and the cards. The test keeps its own running multiplier and
 * compares it with the round's record, the line wins and the client reply. Further tests cover the
 * parser's error texts and the start values of a real title loaded from the content folder.
 */
#include "engine/runtime/BuildPaths.h"
#include "tools/devserver/slotmath/MechanicPlay.h"
#include "tools/devserver/slotmath/SlotGame.h"
#include "tools/devserver/slotmath/SlotWire.h"
#include "tools/devserver/slotmath/mechanics/WildMultiplierCardsRound.h"

#include "tools/devserver/slotmath/tests/TestMath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace slotmath {
namespace {

// The carried wild multipliers a free round keeps for its record.
const slotmath::mechanics::CardsRound& CarriedOf(const slotmath::FreeRound& round) {
    return round.records.Of<slotmath::mechanics::CardsRound>();
}

using nlohmann::json;

// The small title with three multiplier wilds X, Y, Z on the middle reel: every base round
// triggers; in the free game every row reads A A X A A, so both lines win through X.
json MultiplierMath(const json& cardWeights) {
    json file = testing::SmallMath();
    file["symbols"] = {"W", "S", "A", "B", "C", "X", "Y", "Z"};
    file["wilds"] = {"W", "X", "Y", "Z"};
    // The multiplier wilds pay nothing of their own, so a line A A X A A can only win as five A,
    // with odds of 50.
    file["payTable"]["X"] = {0, 0, 0, 0, 0, 0};
    file["payTable"]["Y"] = {0, 0, 0, 0, 0, 0};
    file["payTable"]["Z"] = {0, 0, 0, 0, 0, 0};
    const json triggers =
        json::array({{"S", "B", "C"}, {"S", "B", "C"}, {"S", "B", "C"}, {"S", "B", "C"}, {"S", "B", "C"}});
    file["base"] = {{"tables", {triggers}}, {"weights", {1}}};
    // Each strip repeats one symbol, so the screen is the same at every stop. There is no scatter
    // either, which keeps the game at its 6 rounds.
    const json free =
        json::array({{"A", "A", "A"}, {"A", "A", "A"}, {"X", "X", "X"}, {"A", "A", "A"}, {"A", "A", "A"}});
    // The three tables are equal on purpose: the drawn table then changes nothing but the row of
    // start multipliers, 4, 2, 1 for tables 0 and 1 and 8, 4, 2 for table 2.
    file["free"] = {{"tables", {free, free, free}}, {"weights", {1, 1, 1}}};
    file["freeGame"]["rounds"] = 6;
    file["freeGame"]["wildMultiplierCards"] = {{"wilds", {"X", "Y", "Z"}},
                                               {"reel", 2},
                                               {"top", 32},
                                               {"start", {{4, 2, 1}, {4, 2, 1}, {8, 4, 2}}},
                                               {"cardWeights", cardWeights}};
    return file;
}

TEST(WildMultiplierCardsTest, TheFirstLineThroughAMiddleWildDrawsItsCardAndEveryLineThroughItPaysItsMultiplier) {
    const SlotGame game(SlotMath::Parse(MultiplierMath({1, 1, 1})));
    // Indexed by the card's value, so the places used are 1, 2 and 4.
    bool sawEach[5] = {};
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SpinRandom random(seed);
        SpinOutcome outcome;
        game.Spin(random, {1, 1}, outcome);
        ASSERT_TRUE(outcome.triggered);
        const std::vector<FreeRound>& rounds = outcome.free.rounds;
        const int32_t table = rounds.front().round.table;
        // The running multiplier of X. It is set once per free game and carried through the rounds
        // below, as the game carries its own.
        int32_t multiplier = table == 2 ? 8 : 4;
        const wire::Json reply = wire::FreeGameResult(game, outcome.free, outcome.base.Win());
        for (size_t k = 0; k < rounds.size(); ++k) {
            const FreeRound& round = rounds[k];
            SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(k + 1));
            // Below the top a card is drawn in every round, because both lines pass through X each
            // time. At 32 the drawing stops.
            if (multiplier < 32) {
                EXPECT_EQ(CarriedOf(round).cardWild, 0);
                // This must stop the test on an unexpected card, since the value is used as an
                // index into sawEach below.
                ASSERT_TRUE(CarriedOf(round).card == 1 || CarriedOf(round).card == 2 || CarriedOf(round).card == 4)
                    << CarriedOf(round).card;
                // With X at 16 a card of 4 would give 64, so only 1 or 2 may come up there.
                EXPECT_LE(multiplier * CarriedOf(round).card, 32) << "no card lifts a wild past the top";
                sawEach[CarriedOf(round).card] = true;
                // The card counts in the round that draws it, so it is applied before the wins are
                // checked: 4 with a card of 2 becomes 8, and each line pays 50 * 8 = 400.
                multiplier *= CarriedOf(round).card;
            } else {
                // Without a draw the record holds -1 for the wild and 0 for the card, and the
                // multiplier stays at 32.
                EXPECT_EQ(CarriedOf(round).cardWild, -1) << "a wild at the top draws no card";
                EXPECT_EQ(CarriedOf(round).card, 0);
            }
            // Y and Z are on no free strip, so they keep their start values through the whole
            // game.
            EXPECT_EQ(CarriedOf(round).wildMultipliers,
                      (std::array<int32_t, 3>{multiplier, table == 2 ? 4 : 2, table == 2 ? 2 : 1}));
            // Both lines, A A X A A: A five times (odds 50) at the wild's multiplier, one card a round.
            ASSERT_EQ(round.round.lineWins.size(), 2u);
            EXPECT_EQ(round.round.lineWins[0].win, 50 * multiplier);
            EXPECT_EQ(round.round.lineWins[1].win, 50 * multiplier);
            EXPECT_EQ(round.round.lineWin, 100 * multiplier);
            const wire::Json& extend = reply.at("freeGameOneRoundResult")[k].at("extendInfoForFreeGameResult");
            EXPECT_EQ(extend.at("featureWildMultiplier").get<std::vector<int32_t>>(),
                      (std::vector<int32_t>{CarriedOf(round).wildMultipliers.begin(),
                                            CarriedOf(round).wildMultipliers.end()}));
            EXPECT_EQ(extend.at("extendPlayerWin").get<int64_t>(), round.round.Win());
        }
    }
    // The cards have equal weights, but a single game may miss one, so they are collected over all
    // forty seeds.
    EXPECT_TRUE(sawEach[1] && sawEach[2] && sawEach[4]) << "every card value is drawn";
}

TEST(WildMultiplierCardsTest, TheRulesMustNameThreeWildsAndACardOneThatCanBeDrawn) {
    const struct {
        const char* name;
        const char* member;
        json value;
        const char* error;
    } cases[] = {
        {"two wilds", "wilds", {"X", "Y"}, "small.freeGame.wildMultiplierCards.wilds: three wilds"},
        {"a plain symbol", "wilds", {"X", "Y", "A"}, "small.freeGame.wildMultiplierCards.wilds: not one of the wilds"},
        {"no card 1",
         "cardWeights",
         {0, 1, 1},
         "small.freeGame.wildMultiplierCards.cardWeights: the card 1 must be drawable"},
        {"a start past the top",
         "start",
         {{64, 2, 1}},
         "small.freeGame.wildMultiplierCards.start[0]: 64 is outside 1 to 32"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        json file = MultiplierMath({1, 1, 1});
        // The named member is replaced whole while the rest of the rules stays valid, so each case
        // has one cause.
        file["freeGame"]["wildMultiplierCards"][c.member] = c.value;
        try {
            SlotMath::Parse(file);
            ADD_FAILURE() << "taken";
        } catch (const MathError& e) {
            // The full text is compared. Its path begins with "small", the machineType of the
            // shared title.
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

TEST(WildMultiplierCardsTest, DrosmeresFreeGamesStartFromTheirFirstTablesMultipliers) {
    // The rules come from a file in the content folder, so a change to that title's tables or
    // start values also changes what this test must expect.
    static const SlotGame drosmere(
        SlotMath::Load(engine::BuildPaths::Content() / "devserver" / "slots" / "200007.json"));
    ASSERT_TRUE(Holds(drosmere.Math(), "wildMultiplierCards"));
    int32_t games = 0;
    // Free games come up by chance with real strips, so seeds are tried until twenty have
    // triggered. The bound of 3000 ends the search, and the count after the loop fails if it was
    // not enough.
    for (uint64_t seed = 1; seed <= 3000 && games < 20; ++seed) {
        SpinRandom random(seed);
        SpinOutcome outcome;
        drosmere.Spin(random, {1, 1}, outcome);
        if (!outcome.triggered) continue;
        ++games;
        const FreeRound& first = outcome.free.rounds.front();
        // The first round's record already includes its card, so the start values have to be
        // multiplied before comparing. From table 2, a card of 2 on wild 1 turns 8, 4, 2 into 8,
        // 8, 2.
        std::array<int32_t, 3> expected =
            first.round.table == 2 ? std::array<int32_t, 3>{8, 4, 2} : std::array<int32_t, 3>{4, 2, 1};
        // A negative cardWild means that no card was drawn; the start values are then expected
        // unchanged.
        if (CarriedOf(first).cardWild >= 0)
            expected[static_cast<size_t>(CarriedOf(first).cardWild)] *= CarriedOf(first).card;
        EXPECT_EQ(CarriedOf(first).wildMultipliers, expected) << "seed " << seed;
    }
    EXPECT_EQ(games, 20);
}

}  // namespace
}  // namespace slotmath
