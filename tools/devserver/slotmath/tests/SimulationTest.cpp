#include "tools/devserver/slotmath/sim/Simulation.h"

#include <gtest/gtest.h>

namespace slotmath {
namespace {

SlotMath Title(const char* file) { return SlotMath::Load(std::filesystem::path(CASINO_CONTENT_DIR) / "devserver" / "slots" / file); }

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
    // The return the simulator confirms over ten million spins is 95.4 %; this shorter run's
    // interval is about 1.1 % either side.
    EXPECT_GT(report.Rtp(), 0.925);
    EXPECT_LT(report.Rtp(), 0.985);
    EXPECT_LT(report.RtpHalfWidth(), 0.02);
    EXPECT_GT(report.triggers, 0);
    EXPECT_GT(report.freeRounds, report.triggers * 5);
    EXPECT_GT(report.hits, report.spins / 4);
}

TEST(SimulationTest, IlvantaReturnsWhatItsMathIsMadeForWithAFreeGameEveryHundredSpinsOrSo) {
    static const SlotGame ilvanta(Title("200004.json"));
    EXPECT_EQ(ilvanta.Math().machineType, "200004");
    EXPECT_GE(ilvanta.Math().lockingWild, 0);
    SpinRandom random(1);
    const SimulationReport report = Simulate(ilvanta, 1'000'000, random);
    // Over twenty million spins the simulator confirms 96.1 % +- 0.5 %; the locked reels make the
    // free game's wins wide, so this run's interval is about 2.2 % either side.
    EXPECT_GT(report.Rtp(), 0.925);
    EXPECT_LT(report.Rtp(), 0.995);
    EXPECT_LT(report.RtpHalfWidth(), 0.03);
    EXPECT_GT(report.triggers, report.spins / 120);
    EXPECT_LT(report.triggers, report.spins / 60);
}

TEST(SimulationTest, QuibbertReturnsWhatItsMathIsMadeForWithASeriesEveryFortySpins) {
    static const SlotGame quibbert(Title("200001.json"));
    ASSERT_TRUE(quibbert.Math().lockRespin);
    SpinRandom random(1);
    const SimulationReport report = Simulate(quibbert, 1'000'000, random);
    // Over twenty million spins the simulator confirms 95.5 % +- 0.3 %; this run's interval is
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
    ASSERT_TRUE(corvellin.Math().freeMultiplier);
    EXPECT_EQ(corvellin.Math().freeMultiplier->wheel.size(), 8u);
    SpinRandom random(1);
    const SimulationReport report = Simulate(corvellin, 1'000'000, random);
    // Over twenty million spins the simulator confirms 95.9 % +- 0.2 %; this run's interval is
    // about 1.1 % either side.
    EXPECT_GT(report.Rtp(), 0.94);
    EXPECT_LT(report.Rtp(), 0.98);
    EXPECT_LT(report.RtpHalfWidth(), 0.015);
    EXPECT_GT(report.wheelTurns, report.freeRounds / 3);
    EXPECT_LT(report.wheelTurns, report.freeRounds / 2);
    EXPECT_EQ(report.highestMultiplier, 32);
}

TEST(SimulationTest, FennicksMathReturnsWhatItIsMadeForWithItsMultiplierRisingOnRetriggers) {
    static const SlotGame fennick(Title("200009.json"));
    ASSERT_TRUE(fennick.Math().freeMultiplier);
    EXPECT_EQ(fennick.Math().rows, 4);
    SpinRandom random(1);
    const SimulationReport report = Simulate(fennick, 1'000'000, random);
    // Over twenty million spins the simulator confirms 96.0 % +- 0.1 %; this run's interval is
    // about 0.6 % either side.
    EXPECT_GT(report.Rtp(), 0.945);
    EXPECT_LT(report.Rtp(), 0.975);
    EXPECT_LT(report.RtpHalfWidth(), 0.01);
    EXPECT_EQ(report.wheelTurns, 0);
    EXPECT_GT(report.multiplierChanges, 0);
    EXPECT_GT(report.triggers, report.spins / 70);
    EXPECT_LT(report.triggers, report.spins / 40);
}

TEST(SimulationTest, OmbrettuReturnsWhatItsMathIsMadeForWithAPotRespinEveryFortySpins) {
    static const SlotGame ombrettu(Title("200002.json"));
    ASSERT_TRUE(ombrettu.Math().potRespin);
    SpinRandom random(1);
    const SimulationReport report = Simulate(ombrettu, 1'000'000, random);
    // Over twenty million spins the simulator confirms 95.8 % +- 0.3 %; this run's interval is
    // about 1.4 % either side.
    EXPECT_GT(report.Rtp(), 0.94);
    EXPECT_LT(report.Rtp(), 0.97);
    EXPECT_LT(report.RtpHalfWidth(), 0.02);
    EXPECT_GT(report.potTriggers, report.spins / 50);
    EXPECT_LT(report.potTriggers, report.spins / 30);
    EXPECT_GT(report.triggers, report.spins / 100);
    EXPECT_GT(report.levelUps, report.triggers);
}

TEST(SimulationTest, DrosmereReturnsWhatItsMathIsMadeForWithAFreeGameEveryNinetySpinsOrSo) {
    static const SlotGame drosmere(Title("200007.json"));
    EXPECT_TRUE(drosmere.Math().wildMultiplierCards);
    SpinRandom random(1);
    const SimulationReport report = Simulate(drosmere, 1'000'000, random);
    EXPECT_GT(report.Rtp(), 0.935);
    EXPECT_LT(report.Rtp(), 0.975);
    EXPECT_LT(report.RtpHalfWidth(), 0.015);
    EXPECT_GT(report.triggers, report.spins / 105);
    EXPECT_LT(report.triggers, report.spins / 75);
}

TEST(SimulationTest, GlimmerakReturnsWhatItsMathIsMadeForWithAFreeGameEveryHundredAndTwentySpinsOrSo) {
    static const SlotGame glimmerak(Title("200006.json"));
    EXPECT_GE(glimmerak.Math().shiftingWild, 0);
    SpinRandom random(1);
    const SimulationReport report = Simulate(glimmerak, 1'000'000, random);
    // Over twenty million spins the simulator confirms 95.4 % +- 0.3 %; this run's interval is
    // about 1.1 % either side.
    EXPECT_GT(report.Rtp(), 0.935);
    EXPECT_LT(report.Rtp(), 0.975);
    EXPECT_LT(report.RtpHalfWidth(), 0.015);
    EXPECT_GT(report.triggers, report.spins / 140);
    EXPECT_LT(report.triggers, report.spins / 100);
}

TEST(SimulationTest, WexalonReturnsWhatItsMathIsMadeForWithAFreeGameEveryEightyTwoSpinsOrSo) {
    static const SlotGame wexalon(Title("200003.json"));
    EXPECT_TRUE(wexalon.Math().cardPick);
    EXPECT_TRUE(wexalon.Math().wildMultiplier);
    SpinRandom random(1);
    const SimulationReport report = Simulate(wexalon, 1'000'000, random);
    // Over twenty million spins the simulator confirms 95.7 % +- 0.2 %; this run's interval is
    // about 0.7 % either side.
    EXPECT_GT(report.Rtp(), 0.94);
    EXPECT_LT(report.Rtp(), 0.975);
    EXPECT_LT(report.RtpHalfWidth(), 0.01);
    EXPECT_GT(report.triggers, report.spins / 95);
    EXPECT_LT(report.triggers, report.spins / 70);
}

TEST(SimulationTest, ZellarineReturnsWhatItsMathIsMadeForWithAFreeGameEveryEightySpinsOrSo) {
    static const SlotGame zellarine(Title("200005.json"));
    ASSERT_TRUE(zellarine.Math().archerWilds);
    SpinRandom random(1);
    const SimulationReport report = Simulate(zellarine, 1'000'000, random);
    // Over twenty million spins the simulator confirms 95.5 % +- 0.2 %; this run's interval is
    // about 0.9 % either side.
    EXPECT_GT(report.Rtp(), 0.935);
    EXPECT_LT(report.Rtp(), 0.975);
    EXPECT_LT(report.RtpHalfWidth(), 0.015);
    EXPECT_GT(report.triggers, report.spins / 90);
    EXPECT_LT(report.triggers, report.spins / 75);
}

}  // namespace
}  // namespace slotmath
