/*
 * Fixes the strips and the weights so that chance has almost nothing left to decide, then checks
 * the wild multiplier and the card pick against numbers worked out by hand. In the free game every
 * round retriggers, each retrigger turns the next card of a dealt row, and a card either adds
 * rounds or locks wilds that show from the following round on. The test carries the locked cells
 * along as a bit mask and goes over the same rounds twice, first in the outcome and then in the
 * JSON made from it. The last test covers card lists the parser refuses.
 */
#include "tools/devserver/slotmath/MechanicPlay.h"
#include "tools/devserver/slotmath/SlotGame.h"
#include "tools/devserver/slotmath/SlotWire.h"
#include "tools/devserver/slotmath/mechanics/CardPickRound.h"

#include "tools/devserver/slotmath/mechanics/WildMultiplierRound.h"
#include "tools/devserver/slotmath/tests/TestMath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

namespace slotmath {
namespace {

// The card pick a free round keeps for its record.
const slotmath::mechanics::CardRound& CardOf(const slotmath::FreeRound& round) {
    return round.records.Of<slotmath::mechanics::CardRound>();
}

using nlohmann::json;

// A cell is reel * kRows + row, both in the masks and on the screens.
constexpr int32_t kRows = 3;

TEST(CardPickTest, AWildInALinesMatchMultipliesItsWinAndTheBaseRecordSendsTheMultiplier) {
    // Stops 0 show the strips' first three symbols: the top row A A A C C pays A without a wild,
    // the middle row W A A B B pays A through the wild.
    json file = testing::SmallMath();
    file["base"] = {
        {"tables",
         {json::array({{"A", "W", "C"}, {"A", "A", "C"}, {"A", "A", "C"}, {"C", "B", "C"}, {"C", "B", "C"}})}},
        {"weights", {1}}};
    // A single value with a single weight leaves nothing to draw, so the multiplier is 3 whatever
    // the seed.
    file["wildMultiplier"] = {{"values", {3}}, {"weights", {1}}};
    const SlotGame game(SlotMath::Parse(file));
    SpinRandom random(5);
    SpinOutcome outcome;
    game.SpinAt(random, {1, 1}, {0, 0, 0, 0, 0}, outcome);
    EXPECT_EQ(outcome.baseWildMultiplier, 3);
    ASSERT_EQ(outcome.base.lineWins.size(), 2u);
    for (const LineWin& win : outcome.base.lineWins) {
        EXPECT_EQ(win.symbol, 2) << "line " << win.line;
        EXPECT_EQ(win.win, win.line == 0 ? 30 : 10) << "line " << win.line;
    }
    EXPECT_EQ(outcome.base.lineWin, 40);
    const wire::Json base = wire::BaseGameResult(game, outcome);
    EXPECT_EQ(base.at("extendInfoForbaseGameResult"), (json{{"wildMultiper", 3}}));
    EXPECT_EQ(base.at("baseGameTotalWin").get<int64_t>(), 40);
}

TEST(CardPickTest, EachRetriggerTurnsTheNextCardForRoundsOrLockedWildsUntilTheRowIsTurned) {
    // Every base round triggers; every free screen is scatters alone, so every free round
    // retriggers (the six wilds at most leave nine scatters).
    json file = testing::SmallMath();
    // Each strip is three symbols long, so a window of three rows shows one S on every reel
    // wherever it stops: five scatters against a triggerCount of 3.
    const json triggers =
        json::array({{"S", "B", "C"}, {"S", "B", "C"}, {"S", "B", "C"}, {"S", "B", "C"}, {"S", "B", "C"}});
    file["base"] = {{"tables", {triggers}}, {"weights", {1}}};
    const json scatters =
        json::array({{"S", "S", "S"}, {"S", "S", "S"}, {"S", "S", "S"}, {"S", "S", "S"}, {"S", "S", "S"}});
    file["free"] = {{"tables", {scatters}}, {"weights", {1}}};
    // Card 0 stands for the retriggerRounds, here 4 more rounds; cards 1 to 3 lock that many
    // wilds. maxRound of 12 is above the 3 + 4 = 7 rounds played, so it cuts nothing.
    file["freeGame"] = {
        {"triggerCount", 3}, {"rounds", 3}, {"maxRound", 12}, {"retriggerRounds", 4}, {"cardPick", {0, 1, 2, 3}}};
    file["wildMultiplier"] = {{"values", {2}}, {"weights", {1}}};
    const SlotGame game(SlotMath::Parse(file));
    SpinRandom random(7);
    SpinOutcome outcome;
    game.Spin(random, {1, 1}, outcome);
    ASSERT_TRUE(outcome.triggered);
    const FreeGame& free = outcome.free;
    // Sorted in a copy, because the dealt order is needed below to know which card each round
    // turns.
    std::vector<int32_t> sorted = free.cards;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int32_t>{0, 1, 2, 3})) << "the deck dealt in some order";
    // 3 rounds and the one card of rounds: 7 in all; the first four rounds each turn a card.
    ASSERT_EQ(free.rounds.size(), 7u);
    // Bit n is cell n. Holds the wilds locked by earlier rounds, never those of the round being
    // checked.
    uint64_t held = 0;
    for (size_t k = 0; k < free.rounds.size(); ++k) {
        const FreeRound& round = free.rounds[k];
        SCOPED_TRACE("round " + std::to_string(k + 1));
        EXPECT_EQ(CardOf(round).heldWilds, held);
        for (int32_t cell = 0; cell < 15; ++cell)
            EXPECT_EQ(round.round.screen[static_cast<size_t>(cell)] == 0, ((held >> cell) & 1u) != 0)
                << "cell " << cell;
        EXPECT_EQ(round.records.Of<mechanics::WildMultiplierRound>().multiplier, 2);
        const bool turns = k < free.cards.size();
        EXPECT_EQ(CardOf(round).picked, turns);
        EXPECT_EQ(round.maxTrigger, !turns) << "a retrigger after the last card adds nothing";
        // Counts the cards turned up to and including this round: 1, 2, 3, 4, then 4 for the rest.
        EXPECT_EQ(CardOf(round).cardsDealt, static_cast<int32_t>(std::min<size_t>(k + 1, free.cards.size())));
        // -1 is neither 0 nor above 0, so a round after the last card is expected to add no rounds
        // and lock no wilds.
        const int32_t card = turns ? free.cards[k] : -1;
        EXPECT_EQ(round.addRound, card == 0 ? 4 : 0);
        EXPECT_EQ(std::popcount(CardOf(round).pickedWilds), card > 0 ? card : 0);
        EXPECT_EQ(CardOf(round).pickedWilds & held, 0u) << "a card locks free cells";
        // Comes after all the checks, since the wilds a round picks are not yet on its own screen.
        held |= CardOf(round).pickedWilds;
    }

    const wire::Json reply = wire::FreeGameResult(game, free, outcome.base.Win());
    for (size_t k = 0; k < free.rounds.size(); ++k) {
        SCOPED_TRACE("record " + std::to_string(k + 1));
        const FreeRound& round = free.rounds[k];
        const wire::Json& one = reply.at("freeGameOneRoundResult")[k];
        const wire::Json& extend = one.at("extendInfoForFreeGameResult");
        std::vector<std::string> keys;
        for (const auto& [key, value] : extend.items()) keys.push_back(key);
        // Compares the order of the keys as well as their names. The order is not alphabetical, so
        // the reply has to stay a wire::Json; a plain nlohmann::json would sort it.
        EXPECT_EQ(keys, (std::vector<std::string>{"extendPlayerWin", "specialFeatureIndex", "lockWildPosition",
                                                  "clientHitData", "hitDataLength", "wildMultiper"}));
        // Every record carries the whole row, cards not yet turned included; hitDataLength tells
        // how many of them are face up.
        EXPECT_EQ(extend.at("clientHitData").get<std::vector<int32_t>>(), free.cards);
        EXPECT_EQ(extend.at("hitDataLength").get<int32_t>(), CardOf(round).cardsDealt);
        EXPECT_EQ(extend.at("wildMultiper").get<int32_t>(), 2);
        const auto grid = extend.at("lockWildPosition").get<std::vector<std::vector<int32_t>>>();
        ASSERT_EQ(grid.size(), 5u);
        for (int32_t reel = 0; reel < 5; ++reel)
            for (int32_t row = 0; row < kRows; ++row) {
                const int32_t cell = reel * kRows + row;
                // 2 marks a wild held from an earlier round, 1 one picked in this round, 0 any
                // other cell. Cell 7, for instance, is reel 2, row 1.
                const int32_t expected = ((CardOf(round).heldWilds >> cell) & 1u)     ? 2
                                         : ((CardOf(round).pickedWilds >> cell) & 1u) ? 1
                                                                                      : 0;
                EXPECT_EQ(grid[static_cast<size_t>(reel)][static_cast<size_t>(row)], expected)
                    << "reel " << reel << ", row " << row;
            }
        // A card turned for wilds still names the retrigger; one after the row does not.
        EXPECT_EQ(one.at("specialFeatureResult")[0].at("specialHitInfo"),
                  CardOf(round).picked ? "freeGame_01" : "noSpecialHit");
        EXPECT_EQ(one.at("displayLogicInfo").at("maxTriggerCountFlag").get<bool>(), round.maxTrigger);
    }
}

TEST(CardPickTest, TheMathRefusesCardsBesideOtherLockingWildsOrMoreWildsThanCells) {
    json file = testing::SmallMath();
    // Five cards of three wilds come to 15, as many as the screen has cells, and that is already
    // refused.
    file["freeGame"]["cardPick"] = {3, 3, 3, 3, 3};
    EXPECT_THROW(SlotMath::Parse(file), MathError);
    file["freeGame"]["cardPick"] = {0, 4};
    EXPECT_THROW(SlotMath::Parse(file), MathError);
    // The same short list with a 1 in place of the 4. It parses at the end once lockingWild is
    // gone, which shows that the refusals in between were due to the 4 and to the lock.
    file["freeGame"]["cardPick"] = {0, 1};
    file["freeGame"]["lockingWild"] = "W";
    EXPECT_THROW(SlotMath::Parse(file), MathError);
    file["freeGame"].erase("lockingWild");
    EXPECT_TRUE(Holds(SlotMath::Parse(file), "cardPick"));
}

}  // namespace
}  // namespace slotmath
