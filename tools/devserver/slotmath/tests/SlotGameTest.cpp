/*
 * Tests how a slot title is played, mostly on a small JSON math whose strips are rewritten so that
 * the scatter count does not depend on chance. The JSON helpers build or change that math, a test
 * parses it into a SlotMath, builds a SlotGame on it and spins with a SpinRandom. A spin that
 * triggers either plays its free game at once or stops to wait for a pick, and then PlayFree is
 * called with the chosen index. Later tests pin the random source, the gamble's cards, the
 * optional win lists and the errors for faulty maths.
 */
#include "engine/runtime/BuildPaths.h"
#include "tools/devserver/slotmath/SlotGame.h"

#include "tools/devserver/slotmath/tests/TestMath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace slotmath {
namespace {

using nlohmann::json;

// Strips of three symbols show all three on every screen: "S" on each reel makes every round
// show five scatters.
json Reels(const std::vector<std::string>& strip) { return json::array({strip, strip, strip, strip, strip}); }

// The base game gets a single table, so its draw has one possible result. The free game gets two
// tables with equal strips: which one is played shows only in a round's table number, and a choice
// may name table 0 or 1.
json WithStrips(json math, const json& base, const json& free) {
    math["base"] = {{"tables", {base}}, {"weights", {1}}};
    math["free"] = {{"tables", {free, free}}, {"weights", {1, 1}}};
    return math;
}

// The two choices differ in rounds, multiplier and table, so a test that picks the second can tell
// it from the first by any of them. Table 1 needs a math with two free tables, as WithStrips
// writes.
json WithChoices(json math) {
    math["luckyDraw"] = {
        {{"operation", "freeGame_01"}, {"rounds", 5}, {"multiplier", 1}, {"table", 0}},
        {{"operation", "freeGame_02"}, {"rounds", 3}, {"multiplier", 2}, {"table", 1}, {"retriggerRounds", 1}}};
    return math;
}

TEST(SlotGameTest, ATriggerWithoutALuckyDrawPlaysItsFreeGameInTheSameSpin) {
    json file = WithStrips(testing::SmallMath(), Reels({"S", "A", "B"}), Reels({"A", "B", "C"}));
    file["freeGame"]["rounds"] = 6;
    const SlotGame game(SlotMath::Parse(file));
    SpinRandom random(1);
    SpinOutcome outcome;
    game.Spin(random, {1, 1}, outcome);
    EXPECT_TRUE(outcome.triggered);
    EXPECT_FALSE(outcome.waitingForPick);
    EXPECT_EQ(outcome.base.scatterCount, 5);
    ASSERT_EQ(outcome.free.rounds.size(), 6u);  // no scatter in the free strips: no retrigger
    // The free rounds' running total starts at 0, without the base win, and each round must begin
    // where the last one ended. Round wins of 30, 0 and 20 would give 0, 30, 30 before and 30, 30,
    // 50 after.
    int64_t before = 0;
    for (size_t i = 0; i < outcome.free.rounds.size(); ++i) {
        const FreeRound& round = outcome.free.rounds[i];
        EXPECT_EQ(round.roundNumber, static_cast<int32_t>(i + 1));
        EXPECT_EQ(round.totalRound, 6);
        EXPECT_EQ(round.addRound, 0);
        EXPECT_FALSE(round.maxTrigger);
        EXPECT_EQ(round.before, before);
        EXPECT_EQ(round.after, before + round.round.Win());
        before = round.after;
    }
    EXPECT_EQ(outcome.free.total, before);
    EXPECT_EQ(outcome.TotalWin(), outcome.base.Win() + before);
}

// Scatters on the free strips too make every free round ask for a retrigger. The total goes from 5
// to 9 after round 1, then to 12 after round 2, where only 3 of the 4 rounds fit.
TEST(SlotGameTest, RetriggersAddRoundsUpToTheMostRounds) {
    json file = WithStrips(testing::SmallMath(), Reels({"S", "A", "B"}), Reels({"S", "A", "B"}));
    file["freeGame"]["rounds"] = 5;  // the most rounds is 12, a retrigger adds 4
    const SlotGame game(SlotMath::Parse(file));
    SpinRandom random(2);
    SpinOutcome outcome;
    game.Spin(random, {1, 1}, outcome);
    ASSERT_EQ(outcome.free.rounds.size(), 12u);
    const auto& rounds = outcome.free.rounds;
    EXPECT_EQ(rounds[0].addRound, 4);
    EXPECT_EQ(rounds[0].totalRound, 5);  // the total before its own retrigger
    EXPECT_FALSE(rounds[0].maxTrigger);
    EXPECT_EQ(rounds[1].addRound, 3);  // cut at 12
    EXPECT_EQ(rounds[1].totalRound, 9);
    EXPECT_TRUE(rounds[1].maxTrigger);
    // These rounds still show five scatters, yet add nothing once the total has reached 12.
    for (size_t i = 2; i < rounds.size(); ++i) {
        EXPECT_EQ(rounds[i].addRound, 0);
        EXPECT_EQ(rounds[i].totalRound, 12);
        EXPECT_TRUE(rounds[i].maxTrigger);
    }
}

TEST(SlotGameTest, FewerScattersThanTheTriggerStartNothing) {
    json file = WithStrips(testing::SmallMath(), Reels({"A", "B", "C"}), Reels({"S", "A", "B"}));
    file["freeGame"]["rounds"] = 5;
    // Only the first two reels get a scatter. Each three-symbol strip shows its "S" exactly once
    // at any stop, so the count is 2 whatever the seed.
    file["base"]["tables"][0][0] = {"S", "A", "B"};
    file["base"]["tables"][0][1] = {"S", "A", "B"};
    const SlotGame game(SlotMath::Parse(file));
    SpinRandom random(3);
    SpinOutcome outcome;
    game.Spin(random, {1, 1}, outcome);
    EXPECT_EQ(outcome.base.scatterCount, 2);
    EXPECT_FALSE(outcome.triggered);
    EXPECT_TRUE(outcome.free.rounds.empty());
    EXPECT_EQ(outcome.free.total, 0);
}

TEST(SlotGameTest, ALuckyDrawWaitsForItsPickAndThePickChoosesTheFreeGame) {
    const SlotGame game(
        SlotMath::Parse(WithChoices(WithStrips(testing::SmallMath(), Reels({"S", "A", "B"}), Reels({"A", "B", "C"})))));
    SpinRandom random(4);
    SpinOutcome outcome;
    game.Spin(random, {5, 2}, outcome);
    EXPECT_TRUE(outcome.triggered);
    EXPECT_TRUE(outcome.waitingForPick);
    EXPECT_TRUE(outcome.free.rounds.empty());

    EXPECT_EQ(game.ChoiceOf("freeGame_02"), 1);
    // An operation that is none of the choices gives -1, which must not be passed on as an index.
    EXPECT_EQ(game.ChoiceOf("baseGame"), -1);
    FreeGame free;
    // The pick is a second call at the same bet as the spin, with the index ChoiceOf gave.
    game.PlayFree(random, {5, 2}, 1, free);
    ASSERT_EQ(free.rounds.size(), 3u);
    EXPECT_EQ(free.choice, 1);
    for (const FreeRound& round : free.rounds) {
        EXPECT_EQ(round.round.table, 1);  // the choice's own table
        // The choice's multiplier on the round's own pay.
        Round plain = game.Evaluation().NewRound();
        // The played screen is evaluated again in a fresh round, which gives the pay to compare
        // with the doubled one.
        plain.screen = round.round.screen;
        game.Evaluation().Evaluate(plain, 10, 100, 1);
        EXPECT_EQ(round.round.Win(), 2 * plain.Win());
    }
}

TEST(SlotGameTest, SeededSourcesDealTheSameSpins) {
    const SlotGame game(SlotMath::Parse(testing::SmallMath()));
    SpinRandom first(42), second(42), other(43);
    int differences = 0;
    for (int i = 0; i < 50; ++i) {
        Round a = game.Evaluation().NewRound(), b = a, c = a;
        game.PlayBase(first, {1, 1}, a);
        game.PlayBase(second, {1, 1}, b);
        game.PlayBase(other, {1, 1}, c);
        EXPECT_EQ(a.stops, b.stops);
        EXPECT_EQ(a.screen, b.screen);
        // Two seeds may land on the same stops in a single spin, so differences are counted over
        // all 50 and one is enough.
        differences += a.stops != c.stops;
    }
    EXPECT_GT(differences, 0);
}

TEST(SlotGameTest, RandomDrawsStayBelowTheirBound) {
    SpinRandom secure;
    EXPECT_FALSE(secure.Seeded());
    for (uint32_t bound : {1u, 2u, 7u, 52u, 1000u}) {
        std::set<uint32_t> seen;
        for (int i = 0; i < 2000; ++i) {
            const uint32_t value = secure.Below(bound);
            ASSERT_LT(value, bound);
            seen.insert(value);
        }
        // With even draws, 2000 of them all but surely reach each of 52 values, while a bound of
        // 1000 would leave about 135 unseen, so full coverage is asked only of the small bounds.
        if (bound <= 52) {
            EXPECT_EQ(seen.size(), bound);
        }
    }
    // No value lies below 0, so this bound is the exception to the rule above and answers 0.
    EXPECT_EQ(secure.Below(0), 0u);
}

TEST(SlotGameTest, AGambleDealsDistinctCardsAndComparesTheirRanks) {
    SpinRandom random(9);
    std::set<GambleDeal::Outcome> outcomes;
    for (int i = 0; i < 500; ++i) {
        const GambleDeal deal = SlotGame::Gamble(random);
        // A set drops duplicates, so equal sizes mean that no card was dealt twice. It is also
        // ordered, so its first and last elements bound all the cards.
        std::set<int32_t> cards(deal.cards.begin(), deal.cards.end());
        ASSERT_EQ(cards.size(), deal.cards.size());
        EXPECT_GE(*cards.begin(), 0);
        EXPECT_LE(*cards.rbegin(), 51);
        // The first card is the banker's and the second the player's; the others have no say in
        // the outcome. Distinct cards can still tie, because ranks are compared and not card
        // numbers.
        const int32_t banker = SlotGame::Rank(deal.cards[0]), player = SlotGame::Rank(deal.cards[1]);
        const GambleDeal::Outcome expected = player > banker    ? GambleDeal::Outcome::PlayerWin
                                             : player == banker ? GambleDeal::Outcome::Tie
                                                                : GambleDeal::Outcome::BankWin;
        EXPECT_EQ(deal.outcome, expected);
        outcomes.insert(deal.outcome);
    }
    EXPECT_EQ(outcomes.size(), 3u);
}

// One fault: the edit is applied to a fresh copy of the small math, and the message is a part of
// the error text that must appear.
struct BadMath {
    const char* name;
    void (*edit)(json&);
    const char* message;
};

const BadMath kBadMath[] = {
    {"no strips", [](json& m) { m.erase("base"); }, "no member \"base\""},
    {"a symbol the file does not name", [](json& m) { m["base"]["tables"][0][2][0] = "Q"; }, "unknown symbol \"Q\""},
    {"a line off the screen", [](json& m) { m["lines"][0][1] = 3; }, "small.lines[0]: 3 is outside 0 to 2"},
    {"odds for too few counts",
     [](json& m) {
         // Only the path is matched here, so the wording after it may change freely.
         m["payTable"]["A"] = {0, 1};
     },
     "small.payTable.A"},
    {"a free game without a scatter", [](json& m) { m.erase("scatter"); }, "needs a scatter"},
    {"a level that is no number", [](json& m) { m["betLevels"]["x"] = 1; }, "\"x\" is no level"},
};

// A caller that reads no win list (the simulator) gets spins that pay alike with the lists left
// empty, but where a mechanic of the title reads them (the wild multiplier, the cascades).
TEST(SlotGameTest, SpinsForACallerThatReadsNoListPayAlikeAndListOnlyWhatAMechanicReads) {
    struct Title {
        const char* file;
        // Whether the win lists must be filled even for a caller that does not ask for them.
        bool listed;
    };
    for (const Title& title : {Title{"200004.json", false}, Title{"200009.json", false}, Title{"200003.json", true},
                               Title{"200028.json", true}}) {
        SCOPED_TRACE(title.file);
        const SlotGame game(SlotMath::Load(engine::BuildPaths::Content() / "devserver" / "slots" / title.file));
        // Equal seeds keep both runs on the same spins, as long as leaving out the lists does not
        // change the number of draws.
        SpinRandom listing(3), counting(3);
        SpinOutcome listed, counted;
        // The free game carries a flag of its own, so both are cleared. The outcome is reused for
        // all 3000 spins, and the flags have to outlast each of them.
        counted.listsWins = counted.free.listsWins = false;
        const auto wins = [](const SpinOutcome& outcome) {
            size_t count = outcome.base.lineWins.size() + outcome.base.wayWins.size();
            for (const FreeRound& round : outcome.free.rounds)
                count += round.round.lineWins.size() + round.round.wayWins.size();
            return count;
        };
        size_t listedWins = 0;
        for (int spin = 0; spin < 3000; ++spin) {
            game.Spin(listing, {1, 1}, listed);
            game.Spin(counting, {1, 1}, counted);
            ASSERT_EQ(counted.TotalWin(), listed.TotalWin()) << "spin " << spin;
            ASSERT_EQ(wins(counted), title.listed ? wins(listed) : 0u) << "spin " << spin;
            listedWins += wins(listed);
        }
        // Guards against an empty comparison: if the listing run found no wins either, the checks
        // above would hold without proving anything.
        EXPECT_GT(listedWins, 1000u);
    }
}

TEST(SlotGameTest, AMathFileWithFaultsIsRefusedByName) {
    for (const BadMath& bad : kBadMath) {
        SCOPED_TRACE(bad.name);
        json file = testing::SmallMath();
        bad.edit(file);
        try {
            SlotMath::Parse(file);
            // Reached only when the faulty math parses. The failure does not end the test, so the
            // remaining cases still run.
            ADD_FAILURE() << "parsed";
        } catch (const MathError& e) {
            EXPECT_NE(std::string(e.what()).find(bad.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace slotmath
