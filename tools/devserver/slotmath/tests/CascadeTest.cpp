/*
 * Runs a ways title whose winning cells clear and refill until a screen wins nothing, and follows
 * each chain screen by screen, from the base round through its cascade list. The tests work out
 * for themselves which cells clear, what the chain pays and where a stage of the free game ends,
 * then compare this with the rounds and with the JSON. Most of them walk through seeds, each with
 * a fresh random source, and require that enough chains or stages turned up. The refill order is
 * tested on a fixed strip and stop instead.
 */
#include "tools/devserver/slotmath/SlotGame.h"
#include "tools/devserver/slotmath/SlotWire.h"
#include "tools/devserver/slotmath/mechanics/StagedRound.h"

#include "tools/devserver/slotmath/tests/TestMath.h"

#include <gtest/gtest.h>

#include <vector>

namespace slotmath {
namespace {

// The stage a free round keeps for its record.
const slotmath::mechanics::StageRound& StageOf(const slotmath::FreeRound& round) {
    return round.records.Of<slotmath::mechanics::StageRound>();
}

using nlohmann::json;

// The small ways title with cascades, and with a staged free game when asked.
SlotMath CascadeMath(bool stages = false) {
    json file = testing::SmallMath("WaysGame");
    file["cascade"] = {{"maxSteps", 20}};
    if (stages) {
        file["freeGame"]["maxRound"] = 100;
        file["freeGame"]["stages"] = {{"odds", {1, 2, 4}}, {"scatterRounds", {0, 2, 3, 4}}, {"maxStageRounds", 30}};
    }
    // The game built from this keeps the cascade in every case; the stages add the odds 1, 2 and 4
    // and a higher maxRound to the free game.
    return SlotMath::Parse(file);
}

uint64_t WinCells(const Round& round) {
    uint64_t cells = 0;
    // Ways can share cells, as a wild counts for several symbols; the OR keeps such a cell once.
    // Scatter cells are not in the mask, so they are expected to stay put.
    for (const WayWin& win : round.wayWins) cells |= win.cells;
    return cells;
}

TEST(CascadeTest, EachScreenClearsItsWinsAndRefillsThemFromTheStripAboveUntilOneWinsNothing) {
    const SlotGame game(CascadeMath());
    const int32_t cells = game.Math().Cells();
    int32_t chains = 0;
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        SpinRandom random(seed);
        SpinOutcome outcome;
        game.Spin(random, {1, 1}, outcome);
        const Round& base = outcome.base;
        // Only way wins start a chain: a screen that pays scatters alone has an empty cascade.
        EXPECT_EQ(base.cascade.empty(), base.wayWins.empty()) << "a winning screen clears, a plain one does not";
        if (base.cascade.empty()) continue;
        ++chains;
        int64_t paid = 0;
        // Points at the screen the next step came from: the base round first, then each step in
        // turn. The cells to clear are always taken from that screen, not from the first.
        const Round* before = &base;
        for (const Round& step : base.cascade) {
            const uint64_t cleared = WinCells(*before);
            for (int32_t cell = 0; cell < cells; ++cell) {
                if ((cleared >> cell) & 1u) continue;
                EXPECT_EQ(step.screen[static_cast<size_t>(cell)], before->screen[static_cast<size_t>(cell)])
                    << "a cell that did not win stays";
            }
            EXPECT_EQ(step.scatterWin, 0) << "scatters pay on the first screen only";
            paid += step.Win();
            before = &step;
        }
        EXPECT_TRUE(base.cascade.back().wayWins.empty()) << "the chain ends on a screen that wins nothing";
        EXPECT_EQ(base.cascadeWin, paid);
        // Win() of the base round already holds the whole chain, so adding cascadeWin to it would
        // count the steps twice.
        EXPECT_EQ(base.Win(), base.wayWin + base.scatterWin + paid);
    }
    // Keeps the test from passing on seeds that hardly ever cascade.
    EXPECT_GT(chains, 20);
}

TEST(CascadeTest, TheLowestClearedCellOfAReelTakesTheSymbolJustAboveTheScreen) {
    json file = testing::SmallMath("WaysGame");
    file["cascade"] = {{"maxSteps", 20}};
    // A on the first three reels at the stop; above it on each strip B, then C.
    const std::vector<std::string> strip{"C", "B", "A", "A", "A", "S"};
    file["base"] = {{"tables", {{strip, strip, strip, strip, strip}}}, {"weights", {1}}};
    const SlotGame game(SlotMath::Parse(file));
    SpinRandom random(1);
    SpinOutcome outcome;
    game.SpinAt(random, {1, 1}, {2, 2, 2, 2, 2}, outcome);
    ASSERT_FALSE(outcome.base.cascade.empty());
    const Round& first = outcome.base.cascade.front();
    constexpr uint8_t kA = 2, kB = 3, kC = 4;
    for (int32_t reel = 0; reel < 5; ++reel) {
        // Reading up from the bottom row: the strip going on above the screen.
        EXPECT_EQ(first.screen[static_cast<size_t>(reel * 3 + 2)], kB);
        EXPECT_EQ(first.screen[static_cast<size_t>(reel * 3 + 1)], kC);
        // Two symbols, B and C, lie above the stop, and the third cleared cell lies beyond them;
        // it is checked only for no longer being an A.
        EXPECT_NE(first.screen[static_cast<size_t>(reel * 3 + 0)], kA);
    }
}

TEST(CascadeTest, AStagedFreeGameDoublesItsOddsAndStartsEachStageWithTheRoundsCollected) {
    const SlotGame game(CascadeMath(true));
    int32_t staged = 0;
    // staged counts changes of stage, not games, and a single game can add two. The loop ends as
    // soon as five have been seen.
    for (uint64_t seed = 1; seed <= 3000 && staged < 5; ++seed) {
        SpinRandom random(seed);
        SpinOutcome outcome;
        game.Spin(random, {1, 1}, outcome);
        if (!outcome.triggered) continue;
        const auto& rounds = outcome.free.rounds;
        ASSERT_FALSE(rounds.empty());
        EXPECT_EQ(rounds.front().totalRound, 5);
        int64_t total = 0;
        for (size_t k = 0; k < rounds.size(); ++k) {
            const FreeRound& round = rounds[k];
            // Stages count from 0, so the shift gives 1, 2 and 4, the odds set in CascadeMath.
            EXPECT_EQ(round.multiplier, 1 << StageOf(round).stage);
            if (StageOf(round).stage == 2) {
                EXPECT_EQ(StageOf(round).nextStageRound, 0) << "the last stage collects nothing";
            }
            // roundNumber starts again at 1 in every stage. The test therefore compares rounds of
            // one stage only, and it also keeps k - 1 in range for the first round.
            if (round.roundNumber > 1) {
                EXPECT_GE(StageOf(round).nextStageRound, StageOf(rounds[k - 1]).nextStageRound);
            }
            const bool lastOfStage = round.roundNumber == round.totalRound;
            if (lastOfStage && k + 1 < rounds.size()) {
                EXPECT_EQ(StageOf(rounds[k + 1]).stage, StageOf(round).stage + 1);
                // The collected count becomes the new stage's own total and is not added to the
                // old one: 6 collected means a stage of 6 rounds.
                EXPECT_EQ(rounds[k + 1].totalRound, StageOf(round).nextStageRound);
                ++staged;
            }
            if (lastOfStage && k + 1 == rounds.size()) {
                // A game may stop at the end of a stage for two reasons: it was the last stage, or
                // nothing was collected for another.
                EXPECT_TRUE(StageOf(round).stage == 2 || StageOf(round).nextStageRound == 0);
            }
            // before and after run through all the stages and start from 0, so the base round's
            // win is not part of them.
            EXPECT_EQ(round.before, total);
            total += round.round.Win();
            EXPECT_EQ(round.after, total);
        }
        EXPECT_EQ(outcome.free.total, total);
        // The variable may share its name with the namespace, because a name in front of :: is
        // never looked up as a variable.
        const json wire = wire::FreeGameResult(game, outcome.free, outcome.base.Win());
        const json& extend = wire["freeGameOneRoundResult"].back()["extendInfoForFreeGameResult"];
        EXPECT_EQ(extend["currentStage"], StageOf(rounds.back()).stage);
        EXPECT_EQ(extend["odds"], rounds.back().multiplier);
        // The list holds the screens after the first, so a round without a cascade sends an empty
        // one.
        EXPECT_EQ(extend["freeGameOneRoundResultList"].size(), rounds.back().round.cascade.size());
    }
    EXPECT_GE(staged, 5) << "stages follow one another in a few hundred spins";
}

TEST(CascadeTest, ABaseRoundsChainGoesOutAsItsExtendInfoWithEachScreensOwnWin) {
    const SlotGame game(CascadeMath());
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        SpinRandom random(seed);
        SpinOutcome outcome;
        game.Spin(random, {1, 1}, outcome);
        // Looks for the first chain with two refills, so that the list has more than one entry to
        // match; the test returns after checking it.
        if (outcome.base.cascade.size() < 2) continue;
        const json base = wire::BaseGameResult(game, outcome);
        EXPECT_EQ(base["baseGameTotalWin"], outcome.base.Win());
        EXPECT_EQ(base["waysGameResult"]["playerWin"], outcome.base.wayWin) << "the first screen's own";
        const json& list = base["extendInfoForbaseGameResult"]["baseGameResultList"];
        ASSERT_EQ(list.size(), outcome.base.cascade.size());
        for (size_t k = 0; k < list.size(); ++k) {
            EXPECT_EQ(list[k]["baseGameTotalWin"], outcome.base.cascade[k].Win());
            EXPECT_EQ(list[k]["screenSymbol"].size(), 5u);
        }
        return;
    }
    FAIL() << "no chain of two in 400 spins";
}

TEST(CascadeTest, OnlyAWaysGameCascades) {
    json file = testing::SmallMath();
    file["cascade"] = {{"maxSteps", 20}};
    // SmallMath without an argument gives the title with lines, and the cascade is the only thing
    // added to it.
    EXPECT_THROW(SlotMath::Parse(file), MathError);
}

}  // namespace
}  // namespace slotmath
