#include "engine/runtime/BuildPaths.h"
#include "tools/devserver/slotmath/MechanicPlay.h"
#include "tools/devserver/slotmath/mechanics/FreeMultiplier.h"
#include "tools/devserver/slotmath/sim/Simulation.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace slotmath {
namespace {

SlotMath Title(const char* file) {
    return SlotMath::Load(engine::BuildPaths::Content() / "devserver" / "slots" / file);
}

const SlotGame& Sample() {
    static const SlotGame game(Title("sample25.json"));
    return game;
}

TEST(SimulationTest, ASeededRunMeasuresTheSameAgain) {
    SpinRandom first(11), second(11);
    const SimulationReport a = Simulate(Sample(), 20000, first);
    const SimulationReport b = Simulate(Sample(), 20000, second);
    EXPECT_EQ(a.baseWin, b.baseWin);
    EXPECT_EQ(a.freeWin, b.freeWin);
    EXPECT_EQ(a.hits, b.hits);
    EXPECT_EQ(a.triggers, b.triggers);
    EXPECT_EQ(a.Format("x"), b.Format("x"));
}

TEST(SimulationTest, TheSampleTitleReturnsWhatItsMathIsMadeFor) {
    const SlotMath& math = Sample().Math();
    EXPECT_EQ(math.rows, 3);
    EXPECT_EQ(math.reels, 5);
    EXPECT_EQ(math.lines.size(), 25u);
    EXPECT_TRUE(math.luckyDraw);
    EXPECT_GT(math.gambleTimes, 0);
    SpinRandom random(1);
    const SimulationReport report = Simulate(Sample(), 400000, random);
    // The return the simulator confirms over two hundred million spins is 95.58 % +- 0.06 %; this shorter run's
    // interval is about 1.1 % either side.
    EXPECT_GT(report.Rtp(), 0.925);
    EXPECT_LT(report.Rtp(), 0.985);
    EXPECT_LT(report.RtpHalfWidth(), 0.02);
    EXPECT_GT(report.triggers, 0);
    EXPECT_GT(report.freeRounds, report.triggers * 5);
    EXPECT_GT(report.hits, report.spins / 4);
}

// A title's math over a million seeded spins: its return and its interval (the bounds hold this
// run; the comment gives what two hundred million spins confirm), how often a free game starts, and
// what the title's own feature must show.
struct TitleRun {
    const char* file;
    double rtpAbove, rtpBelow, halfWidthBelow;
    int32_t triggersOneIn[2];  // a free game starts between once in [0] and once in [1] spins
    std::function<void(const SlotMath&, const SimulationReport&)> feature;
};

void PrintTo(const TitleRun& run, std::ostream* out) { *out << run.file; }

class TitleSimulationTest : public testing::TestWithParam<TitleRun> {};

TEST_P(TitleSimulationTest, ReturnsWhatItsMathIsMadeForWithItsFreeGamesAsOftenAsMeant) {
    const TitleRun& run = GetParam();
    const SlotGame game(Title(run.file));
    SpinRandom random(1);
    const SimulationReport report = Simulate(game, 1'000'000, random);
    EXPECT_GT(report.Rtp(), run.rtpAbove);
    EXPECT_LT(report.Rtp(), run.rtpBelow);
    EXPECT_LT(report.RtpHalfWidth(), run.halfWidthBelow);
    EXPECT_GT(report.triggers, report.spins / run.triggersOneIn[0]);
    EXPECT_LT(report.triggers, report.spins / run.triggersOneIn[1]);
    run.feature(game.Math(), report);
}

INSTANTIATE_TEST_SUITE_P(
    Titles, TitleSimulationTest,
    testing::Values(
        // 96.34 % +- 0.16 %; the locked reels make the free game's wins wide.
        TitleRun{"200004.json",
                 0.925,
                 0.995,
                 0.03,
                 {120, 60},
                 [](const SlotMath& math, const SimulationReport&) {
                     EXPECT_EQ(math.machineType, "200004");
                     EXPECT_TRUE(Holds(math, "lockingWild"));
                 }},
        // 96.10 % +- 0.04 %.
        TitleRun{"200009.json",
                 0.945,
                 0.975,
                 0.01,
                 {70, 40},
                 [](const SlotMath& math, const SimulationReport& report) {
                     ASSERT_TRUE(Holds(math, "freeMultiplier"));
                     EXPECT_EQ(math.rows, 4);
                     EXPECT_EQ(report.wheelTurns, 0);
                     EXPECT_GT(report.multiplierChanges, 0);
                 }},
        // 95.25 % +- 0.09 %.
        TitleRun{
            "200007.json",
            0.935,
            0.975,
            0.015,
            {105, 75},
            [](const SlotMath& math, const SimulationReport&) { EXPECT_TRUE(Holds(math, "wildMultiplierCards")); }},
        // 95.54 % +- 0.08 %.
        TitleRun{"200006.json",
                 0.935,
                 0.975,
                 0.015,
                 {140, 100},
                 [](const SlotMath& math, const SimulationReport&) { EXPECT_TRUE(Holds(math, "shiftingWild")); }},
        // 95.72 % +- 0.05 %.
        TitleRun{"200003.json",
                 0.94,
                 0.975,
                 0.01,
                 {95, 70},
                 [](const SlotMath& math, const SimulationReport&) {
                     EXPECT_TRUE(Holds(math, "cardPick"));
                     EXPECT_TRUE(Holds(math, "wildMultiplier"));
                 }},
        // 95.54 % +- 0.07 %; scatters count along the lines, a free round pays at its odds.
        TitleRun{"200032.json",
                 0.925,
                 0.99,
                 0.015,
                 {150, 110},
                 [](const SlotMath& math, const SimulationReport& report) {
                     EXPECT_TRUE(math.scatterLines);
                     ASSERT_TRUE(Holds(math, "freeMultiplier"));
                     EXPECT_EQ(report.highestMultiplier, 8);
                     EXPECT_GT(report.multiplierChanges, report.triggers * 2);
                 }},
        // 95.75 % +- 0.07 %; a free game of figures in two rounds, the second after a filled scroll.
        TitleRun{"200033.json",
                 0.93,
                 0.99,
                 0.015,
                 {95, 70},
                 [](const SlotMath& math, const SimulationReport& report) {
                     std::vector<std::string> names;
                     for (const MechanicPlay* play : PlaysOf(math)) names.emplace_back(play->name);
                     EXPECT_EQ(names, std::vector<std::string>{"figureRounds"});
                     EXPECT_GT(report.freeRounds, report.triggers * 10) << "round 2 after many a round 1";
                 }},
        // 95.48 % +- 0.06 %; a free game in bouts, each played from the scatters of the bout before.
        TitleRun{"200019.json",
                 0.93,
                 0.985,
                 0.015,
                 {115, 90},
                 [](const SlotMath& math, const SimulationReport& report) {
                     ASSERT_TRUE(Holds(math, "bouts"));
                     EXPECT_GT(report.freeRounds, report.triggers * math.choices[0].rounds) << "bouts after the first";
                 }},
        // 95.30 % +- 0.07 %; wins clear and refill, and the free game climbs stages at doubling odds.
        TitleRun{"200028.json",
                 0.925,
                 0.985,
                 0.02,
                 {140, 100},
                 [](const SlotMath& math, const SimulationReport& report) {
                     ASSERT_TRUE(Holds(math, "cascade"));
                     ASSERT_TRUE(Holds(math, "stages"));
                     EXPECT_GT(report.cascadeSteps, report.spins / 2);
                     EXPECT_GE(report.highestStage, 3);
                     EXPECT_EQ(report.highestMultiplier, 16);
                 }},
        // 96.11 % +- 0.05 %; a free round pays at its number, two scatters add rounds.
        TitleRun{"200041.json",
                 0.93,
                 0.99,
                 0.015,
                 {95, 70},
                 [](const SlotMath& math, const SimulationReport& report) {
                     EXPECT_TRUE(Holds(math, "reelReverse"));
                     ASSERT_TRUE(Holds(math, "freeMultiplier"));
                     EXPECT_TRUE(math.parameters.Find<FreeMultiplier>()->rising);
                     EXPECT_EQ(math.RetriggerCount(), 2);
                     EXPECT_GT(report.highestMultiplier, 12);
                 }},
        // 95.67 % +- 0.10 %; balls collected on the last reel open doors that add rounds and turn M
        // symbols gold.
        TitleRun{"200030.json",
                 0.925,
                 0.99,
                 0.02,
                 {100, 65},
                 [](const SlotMath& math, const SimulationReport&) { ASSERT_TRUE(Holds(math, "ballDoors")); }},
        // 96.21 % +- 0.15 %; a free game of stages, whose wild block widens each stage.
        TitleRun{"200029.json",
                 0.92,
                 0.995,
                 0.03,
                 {130, 105},
                 [](const SlotMath& math, const SimulationReport& report) {
                     EXPECT_TRUE(Holds(math, "stageWild"));
                     EXPECT_GT(report.stagesAdded, report.triggers / 10);
                     EXPECT_GT(report.freeRounds, report.triggers * 5) << "added stages play past the first";
                 }},
        // 95.50 % +- 0.07 %; chilies raise the free rounds' multiplier from the power bonus's start.
        TitleRun{"200031.json",
                 0.93,
                 0.99,
                 0.015,
                 {95, 70},
                 [](const SlotMath& math, const SimulationReport& report) {
                     ASSERT_TRUE(Holds(math, "freeMultiplier"));
                     EXPECT_EQ(math.parameters.Find<FreeMultiplier>()->raiseSymbol, 3)
                         << "the chili, where the client looks for it";
                     EXPECT_EQ(report.highestMultiplier, 8);
                     EXPECT_GT(report.multiplierChanges, report.triggers);
                 }},
        // 95.52 % +- 0.04 %; a free round in about seven swaps a reel with the last, and both screens pay.
        TitleRun{"200039.json",
                 0.935,
                 0.98,
                 0.01,
                 {60, 45},
                 [](const SlotMath& math, const SimulationReport&) {
                     std::vector<std::string> names;
                     for (const MechanicPlay* play : PlaysOf(math)) names.emplace_back(play->name);
                     EXPECT_EQ(names, std::vector<std::string>{"reelSwap"});
                 }},
        // 94.71 % +- 0.14 %; the free strips keep more of their wild tail round by round, and reels
        // the wilds fill lock as wilds to the end of the free game.
        TitleRun{"200034.json",
                 0.925,
                 0.985,
                 0.025,
                 {95, 70},
                 [](const SlotMath& math, const SimulationReport&) {
                     std::vector<std::string> names;
                     for (const MechanicPlay* play : PlaysOf(math)) names.emplace_back(play->name);
                     EXPECT_EQ(names, (std::vector<std::string>{"addedWildLocks", "stripCut"}));
                 }},
        // 95.86 % +- 0.06 %; the free strips of reels 1 to 4 keep more of their wild tail round by round.
        TitleRun{"200036.json",
                 0.935,
                 0.98,
                 0.015,
                 {95, 70},
                 [](const SlotMath& math, const SimulationReport&) {
                     std::vector<std::string> names;
                     for (const MechanicPlay* play : PlaysOf(math)) names.emplace_back(play->name);
                     EXPECT_EQ(names, std::vector<std::string>{"stripCut"});
                 }},
        // 95.80 % +- 0.14 %; every free round adds wilds to the strips of the reels after the first.
        TitleRun{"200035.json",
                 0.925,
                 0.99,
                 0.025,
                 {120, 80},
                 [](const SlotMath& math, const SimulationReport&) {
                     std::vector<std::string> names;
                     for (const MechanicPlay* play : PlaysOf(math)) names.emplace_back(play->name);
                     EXPECT_EQ(names, std::vector<std::string>{"wildStrips"});
                 }},
        // 95.29 % +- 0.22 %; a screen filled with one symbol pays
        // thousands of bets, so a million spins leave a wide interval. Two scatters start a respin,
        // three to five a free game.
        TitleRun{"200042.json",
                 0.9,
                 1.0,
                 0.035,
                 {11, 7},
                 [](const SlotMath& math, const SimulationReport&) {
                     ASSERT_EQ(math.choices.size(), 4u);
                     EXPECT_EQ(math.choices.front().operation, "reSpin_01");
                 }},
        // 95.25 % +- 0.05 %; twenty one-cell reels, a wild landing in a free round locks its cell.
        TitleRun{"200037.json",
                 0.93,
                 0.98,
                 0.015,
                 {75, 55},
                 [](const SlotMath& math, const SimulationReport&) {
                     EXPECT_TRUE(math.cellReels);
                     EXPECT_EQ(math.StoppingReels(), 20);
                     std::vector<std::string> names;
                     for (const MechanicPlay* play : PlaysOf(math)) names.emplace_back(play->name);
                     EXPECT_EQ(names, std::vector<std::string>{"lockedCells"});
                 }},
        // 95.25 % +- 0.05 %; the same grid, its locks sent as true and false.
        TitleRun{"200038.json",
                 0.93,
                 0.98,
                 0.015,
                 {75, 55},
                 [](const SlotMath& math, const SimulationReport&) { EXPECT_TRUE(math.cellReels); }},
        // 95.51 % +- 0.06 %; a free round in about five turns its masks into
        // a face, which pays again, and three bonus symbols on a base screen stop the bonus wheel,
        // about once in 107 spins at 11.5 times the total bet, 10.8 % of the return.
        TitleRun{"200040.json",
                 0.93,
                 0.98,
                 0.015,
                 {140, 95},
                 [](const SlotMath& math, const SimulationReport& report) {
                     std::vector<std::string> names;
                     for (const MechanicPlay* play : PlaysOf(math)) names.emplace_back(play->name);
                     EXPECT_EQ(names, (std::vector<std::string>{"bonusWheel", "faceChange"}));
                     EXPECT_TRUE(report.bonusWheel);
                     EXPECT_GT(report.bonusTriggers, report.spins / 125);
                     EXPECT_LT(report.bonusTriggers, report.spins / 95);
                     EXPECT_GT(report.bonusWin, report.totalBet * 0.08);
                     EXPECT_LT(report.bonusWin, report.totalBet * 0.14);
                 }},
        // 95.52 % +- 0.06 %.
        TitleRun{"200005.json",
                 0.935,
                 0.975,
                 0.015,
                 {90, 75},
                 [](const SlotMath& math, const SimulationReport&) { EXPECT_TRUE(Holds(math, "archerWilds")); }},
        // 95.48 % +- 0.11 %: the hold-and-spin feature's third of
        // it makes the interval wide; a free round in about seven brings mystery wilds.
        TitleRun{"200044.json",
                 0.91,
                 0.99,
                 0.02,
                 {125, 100},
                 [](const SlotMath& math, const SimulationReport& report) {
                     std::vector<std::string> names;
                     for (const MechanicPlay* play : PlaysOf(math)) names.emplace_back(play->name);
                     EXPECT_EQ(names, (std::vector<std::string>{"holdAndSpin", "mysteryWilds"}));
                     EXPECT_GT(report.linkTriggers, report.spins / 300);
                 }}),
    [](const testing::TestParamInfo<TitleRun>& info) { return std::string(info.param.file).substr(0, 6); });

TEST(SimulationTest, QuibbertReturnsWhatItsMathIsMadeForWithASeriesEveryFortySpins) {
    static const SlotGame quibbert(Title("200001.json"));
    ASSERT_TRUE(Holds(quibbert.Math(), "lockRespin"));
    SpinRandom random(1);
    const SimulationReport report = Simulate(quibbert, 1'000'000, random);
    // Over two hundred million spins the simulator confirms 95.42 % +- 0.09 %; this run's interval is
    // about 0.9 % either side.
    EXPECT_GT(report.Rtp(), 0.935);
    EXPECT_LT(report.Rtp(), 0.975);
    EXPECT_LT(report.RtpHalfWidth(), 0.015);
    EXPECT_GT(report.respinTriggers, report.spins / 50);
    EXPECT_LT(report.respinTriggers, report.spins / 30);
    EXPECT_GT(report.wheelChanges, 0);
    EXPECT_GT(report.fullCounts, 0);
}

TEST(SimulationTest, CorvellinReturnsWhatItsMathIsMadeForWithAWheelInAboutEveryThirdFreeRound) {
    static const SlotGame corvellin(Title("200008.json"));
    ASSERT_TRUE(Holds(corvellin.Math(), "freeMultiplier"));
    EXPECT_EQ(corvellin.Math().parameters.Find<FreeMultiplier>()->wheel.size(), 8u);
    SpinRandom random(1);
    const SimulationReport report = Simulate(corvellin, 1'000'000, random);
    // Over two hundred million spins the simulator confirms 95.55 % +- 0.08 %; this run's interval is
    // about 1.1 % either side.
    EXPECT_GT(report.Rtp(), 0.94);
    EXPECT_LT(report.Rtp(), 0.98);
    EXPECT_LT(report.RtpHalfWidth(), 0.015);
    EXPECT_GT(report.wheelTurns, report.freeRounds / 3);
    EXPECT_LT(report.wheelTurns, report.freeRounds / 2);
    EXPECT_EQ(report.highestMultiplier, 32);
}

TEST(SimulationTest, OmbrettuReturnsWhatItsMathIsMadeForWithAPotRespinEveryFortySpins) {
    static const SlotGame ombrettu(Title("200002.json"));
    ASSERT_TRUE(Holds(ombrettu.Math(), "potRespin"));
    SpinRandom random(1);
    const SimulationReport report = Simulate(ombrettu, 1'000'000, random);
    // Over two hundred million spins the simulator confirms 95.65 % +- 0.10 %; this run's interval is
    // about 1.4 % either side.
    EXPECT_GT(report.Rtp(), 0.94);
    EXPECT_LT(report.Rtp(), 0.97);
    EXPECT_LT(report.RtpHalfWidth(), 0.02);
    EXPECT_GT(report.potTriggers, report.spins / 50);
    EXPECT_LT(report.potTriggers, report.spins / 30);
    EXPECT_GT(report.triggers, report.spins / 100);
    EXPECT_GT(report.levelUps, report.triggers);
}

}  // namespace
}  // namespace slotmath
