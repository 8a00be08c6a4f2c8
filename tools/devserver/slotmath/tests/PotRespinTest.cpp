/*
 * Plays a shipped title from its own math file and follows its pot symbols through the respin
 * after a base spin and through the levels of a free game. As the strips are the real ones, each
 * test describes the spin it wants and searches the seeds for the first that fits. It then
 * compares three views of that spin: the screen shown, the screen paid and the reply's JSON. The
 * math is loaded once and shared by the tests.
 */
#include "engine/runtime/BuildPaths.h"
#include "tools/devserver/slotmath/SlotGame.h"
#include "tools/devserver/slotmath/SlotWire.h"
#include "tools/devserver/slotmath/mechanics/PotRespin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace slotmath {
namespace {

// The static local loads the file on the first call and later calls return the same game. It is
// const, so no test can change it for another.
const SlotGame& Ombrettu() {
    static const SlotGame game(SlotMath::Load(engine::BuildPaths::Content() / "devserver" / "slots" / "200002.json"));
    return game;
}

// These ids, and the row count below, must agree with the title's file; the tests compare screen
// cells with them directly.
constexpr int32_t kWild = 0;
constexpr int32_t kMystery = 13;
constexpr int32_t kRows = 3;

// Tries seeds from 1 to 49,999, each with a new generator, and returns the first outcome `wanted`
// accepts, so a run always finds the same spin. If none fits it records a failure and returns an
// empty outcome; the test goes on, which is why callers assert the trigger afterwards.
SpinOutcome Find(const std::function<bool(const SpinOutcome&)>& wanted) {
    for (uint64_t seed = 1; seed < 50'000; ++seed) {
        SpinRandom random(seed);
        SpinOutcome outcome;
        Ombrettu().Spin(random, {1, 1}, outcome);
        if (wanted(outcome)) return outcome;
    }
    ADD_FAILURE() << "no seed plays the spin asked for";
    return {};
}

TEST(PotRespinTest, TheBaseScreensPotSymbolsHoldAsMysteriesUnderTheCoveredWildReelAndRevealAsOne) {
    const PotRespin& feature = *Ombrettu().Math().parameters.Find<PotRespin>();
    // Asks for at least 3, then 4, then 5 pot symbols. If the first spin found already has five,
    // the later passes find the same one again.
    for (int i = 0; i < 3; ++i) {
        const SpinOutcome outcome = Find([&](const SpinOutcome& o) {
            // A pot index of 0 or more marks a pot symbol; other symbols give a negative one.
            int32_t pots = 0;
            for (int32_t cell = 0; cell < 15; ++cell)
                pots += feature.PotIndex(o.base.screen[static_cast<size_t>(cell)]) >= 0;
            return o.pots.triggered && pots >= 3 + i;
        });
        ASSERT_TRUE(outcome.pots.triggered);
        EXPECT_FALSE(outcome.triggered) << "never beside the free game";
        EXPECT_TRUE(
            Ombrettu().Math().parameters.Find<PotRespin>()->ShowsWild(outcome.base.screen, Ombrettu().Math().rows));
        const int32_t revealed = outcome.pots.pots.changed;
        EXPECT_GE(feature.PotIndex(revealed), 0);
        for (int32_t cell = 0; cell < 15; ++cell) {
            const auto at = static_cast<size_t>(cell);
            // The wild reel is tested first because it wins: a pot symbol that landed there is
            // covered by the wild and does not become a mystery. Cell 7 belongs to reel 7 / 3 = 2.
            if (cell / kRows == feature.wildReel) {
                EXPECT_EQ(outcome.pots.shown[at], kWild) << "cell " << cell;
            } else if (feature.PotIndex(outcome.base.screen[at]) >= 0) {
                EXPECT_EQ(outcome.pots.shown[at], kMystery) << "cell " << cell;
            }
            // The shown and the paid screen differ in the mysteries alone, and these are paid as
            // one and the same symbol.
            EXPECT_EQ(outcome.pots.round.screen[at],
                      outcome.pots.shown[at] == kMystery ? revealed : outcome.pots.shown[at]);
            EXPECT_EQ(feature.PotIndex(outcome.pots.shown[at]) >= 0, false)
                << "the respin shows no pot symbol of its own";
        }
        EXPECT_EQ(outcome.pots.total, outcome.pots.round.Win());
        EXPECT_EQ(outcome.TotalWin(), outcome.base.Win() + outcome.pots.total);

        // On the wire: the trigger, the record, and one round whose screen keeps the mysteries.
        const wire::Json base = wire::BaseGameResult(Ombrettu(), outcome);
        EXPECT_EQ(base["specialFeatureResult"][0]["specialHitInfo"], "baseGameReSpin");
        EXPECT_EQ(base["extendInfoForbaseGameResult"]["changedSymbolID"], revealed);
        const wire::Json free = wire::FeatureGameResult(Ombrettu(), outcome);
        // Stops the test on a wrong size, as round 0 is read next.
        ASSERT_EQ(free["freeGameOneRoundResult"].size(), 1u);
        const wire::Json& round = free["freeGameOneRoundResult"][0];
        EXPECT_EQ(free["freeGameTotalWin"], outcome.pots.total);
        EXPECT_EQ(round["usedTableIndex"], feature.respinTable);
        EXPECT_EQ(round["screenSymbol"][feature.wildReel], wire::Json::array({kWild, kWild, kWild}));
        EXPECT_EQ(round["extendInfoForFreeGameResult"]["isShowWild"], true);
        // The respin reveals a symbol but raises no level, so the flag stays false while
        // `changedSymbolID` is still filled.
        EXPECT_EQ(round["extendInfoForFreeGameResult"]["isChangeSymbol"], false);
        EXPECT_EQ(round["extendInfoForFreeGameResult"]["changedSymbolID"], revealed);
        // The running win here starts from the base win, unlike `freeGameTotalWin` above, which is
        // the respin's alone.
        EXPECT_EQ(round["displayLogicInfo"]["afterAccumulateWinWithBaseGameWin"], outcome.TotalWin());
    }
}

TEST(PotRespinTest, AFreeGameLevelsUpOneSymbolAtATimeOnlyOnRoundsWhoseWildReelShowsAWild) {
    const PotRespin& feature = *Ombrettu().Math().parameters.Find<PotRespin>();
    // Asks for two level-ups in one free game, so the test sees a round played on the level that
    // the first one led to.
    const SpinOutcome outcome = Find([](const SpinOutcome& o) {
        int32_t ups = 0;
        for (const FreeRound& round : o.free.rounds) ups += round.records.Of<PotRound>().changeSymbol;
        return o.triggered && ups >= 2;
    });
    ASSERT_TRUE(outcome.triggered);
    // Levels count down: the game starts at `StartLevel()` and a level-up lowers the index towards
    // 0, the highest symbol.
    int32_t level = feature.StartLevel();
    for (const FreeRound& round : outcome.free.rounds) {
        const PotRound& pots = round.records.Of<PotRound>();
        // Compared before `level` moves: the round is played on the level it began with, and a
        // level-up affects the strips from the next round on.
        EXPECT_EQ(pots.table, feature.levelTables[static_cast<size_t>(level)]) << "the level's table";
        // Every lower pot symbol already shows as the level's.
        for (int32_t cell = 0; cell < 15; ++cell)
            EXPECT_LE(feature.PotIndex(round.shown[static_cast<size_t>(cell)]), level);
        EXPECT_EQ(pots.showWild,
                  Ombrettu().Math().parameters.Find<PotRespin>()->ShowsWild(round.shown, Ombrettu().Math().rows));
        // At level 0 no higher symbol is left, so a wild on the wild reel changes nothing there.
        EXPECT_EQ(pots.changeSymbol, pots.showWild && level > 0);
        if (pots.changeSymbol) {
            // Read before the decrement, since the old symbol is needed to find the cells that
            // turn.
            const int32_t before = feature.potSymbols[static_cast<size_t>(level)];
            --level;
            // Neighbouring pot symbols have consecutive ids, the higher symbol having the lower
            // id.
            EXPECT_EQ(pots.changed + 1, before) << "the level's symbol turns into the next higher one";
            for (int32_t cell = 0; cell < 15; ++cell) {
                const auto at = static_cast<size_t>(cell);
                if (cell / kRows == feature.wildReel) {
                    // In a round that levels up the whole wild reel pays as wild, whatever its
                    // other rows showed.
                    EXPECT_EQ(round.round.screen[at], kWild);
                } else if (round.shown[at] == before) {
                    EXPECT_EQ(round.round.screen[at], pots.changed);
                }
            }
        }
        // Holds in each round: without a level-up, `changed` names the level's current symbol.
        EXPECT_EQ(pots.changed, feature.potSymbols[static_cast<size_t>(level)]);
    }
    const wire::Json free = wire::FeatureGameResult(Ombrettu(), outcome);
    const wire::Json& first = free["freeGameOneRoundResult"][0]["extendInfoForFreeGameResult"];
    for (const char* key : {"isShowWild", "isChangeSymbol", "changedSymbolID", "tableIdxInFreeGame", "extendPlayerWin"})
        EXPECT_TRUE(first.contains(key)) << key;
}

// Three scatters pick the first choice and four or more the second; asking for 6 shows that 4 is a
// lower bound and not an exact match.
TEST(PotRespinTest, TheScatterCountPicksTheFreeGame) {
    const SlotMath& math = Ombrettu().Math();
    ASSERT_EQ(math.choices.size(), 2u);
    EXPECT_EQ(math.choices[math.ChoiceFor(3)].operation, "freeGame_02");
    EXPECT_EQ(math.choices[math.ChoiceFor(4)].operation, "freeGame_03");
    EXPECT_EQ(math.choices[math.ChoiceFor(6)].operation, "freeGame_03");
    const SpinOutcome outcome = Find([](const SpinOutcome& o) { return o.triggered && o.base.scatterCount >= 4; });
    EXPECT_EQ(outcome.free.rounds.front().totalRound, 12);
    EXPECT_EQ(wire::BaseGameResult(Ombrettu(), outcome)["specialFeatureResult"][0]["specialHitInfo"], "freeGame_03");
}

}  // namespace
}  // namespace slotmath
