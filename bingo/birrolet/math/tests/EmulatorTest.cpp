// The replaying math of an emulator build: a recorded game replayed ball for ball with the live
// scoring and pricing, the records advancing, looping or ending into live play, wild and free flags
// and recorded bonus games, and the factory that builds it only when asked and its files are sound.
#include "bingo/birrolet/math/BzRng.h"
#include "bingo/birrolet/math/DynamicDistributionWeighting.h"
#include "bingo/birrolet/math/EmulatorMathObject.h"
#include "bingo/birrolet/math/MathBaseObject.h"
#include "bingo/birrolet/math/MathObjectFactory.h"
#include "bingo/common/tests/RecordedGame.h"
#include "engine/runtime/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace MathDLL_QLV004;
using bingotest::PlayOf;
using bingotest::RecordedGame;
using bingotest::RecordedPlay;
using nlohmann::json;

namespace {

// One game on the live math with the replay's own settings.
RecordedGame RecordGame(uint64_t seed) {
    Rng::SeededRng rng(seed);
    DynamicDistributionWeighting rtp(90);
    MathBaseObject math(rng, rtp, 0.5, 5, 10, 20, 30);
    return bingotest::RecordGame(math);
}

struct ReplayFiles : bingotest::ReplayFiles {
    ReplayFiles() : bingotest::ReplayFiles("birrolet-replay", 41) {}
};

struct Replay {
    Rng::SeededRng rng{99};
    DynamicDistributionWeighting rtp{90};
    std::unique_ptr<Core::IMathBase> math;
    Core::EmulatorMathObject* emulator = nullptr;

    explicit Replay(const ReplayFiles& files, MathDefine::MathVersion version = MathDefine::MathVersion::Emulator) {
        math = Core::MathObjectFactory::CreateFor(version, files.machine, rng, rtp, 90.0, -1, 1, 100, 200, files.root);
        emulator = dynamic_cast<Core::EmulatorMathObject*>(math.get());
    }
};

}  // namespace

// The recorded cards and balls come back ball for ball, and the live scoring and pricing give
// the recorded results and prices after the deal and each extra ball.
TEST(BirroletReplay, ReplaysARecordedGameBallForBallWithTheLiveScoringAndPrices) {
    const RecordedGame r = RecordGame(5);
    ASSERT_GE(r.extras.size(), 2u);
    ReplayFiles files;
    files.Write(bingotest::ReplayData(true, {PlayOf(r)}));
    Replay replay(files);
    ASSERT_NE(replay.emulator, nullptr);
    bingotest::ExpectReplaysBallForBall(*replay.math, r, r.dealt.size());
}

// A looping record of one play replays it every game without a change of cards; plays on
// other cards announce the next set as a game ends; past the last play of a record that does not
// loop the math announces live cards (set -1), keeps the index file on the last play and deals
// at random.
TEST(BirroletReplay, PlaysAdvanceLoopAndEndIntoLivePlay) {
    const RecordedGame r = RecordGame(5);
    {
        ReplayFiles files;
        files.Write(bingotest::ReplayData(true, {PlayOf(r)}));
        Replay replay(files);
        int32_t changes = 0;
        replay.emulator->AddChangeCardNumbersHandler([&](const Core::ChangeCardNumbersArgs&) { ++changes; });
        for (int game = 0; game < 3; ++game) EXPECT_EQ(bingotest::PlayGame(*replay.math), r.dealt) << game;
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(files.StoredIndex(), 0);
    }
    {
        RecordedGame other = r;
        std::reverse(other.cards.begin(), other.cards.end());
        ReplayFiles files;
        files.Write(bingotest::ReplayData(false, {PlayOf(r, 5), PlayOf(other, 6), PlayOf(r, 5)}));
        Replay replay(files);
        std::vector<Core::ChangeCardNumbersArgs> events;
        replay.emulator->AddChangeCardNumbersHandler(
            [&](const Core::ChangeCardNumbersArgs& a) { events.push_back(a); });
        replay.math->GetChangeCardInfo();
        bingotest::PlayGame(*replay.math);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].CardNumberSetID, 6);
        EXPECT_EQ(events[0].CardNumbers, other.cards);
        EXPECT_EQ(files.StoredIndex(), 1);
    }
    {
        ReplayFiles files;
        files.Write(bingotest::ReplayData(false, {PlayOf(r), PlayOf(r), PlayOf(r)}), 2);
        Replay replay(files);
        std::vector<int32_t> sets;
        replay.emulator->AddChangeCardNumbersHandler(
            [&](const Core::ChangeCardNumbersArgs& a) { sets.push_back(a.CardNumberSetID); });
        EXPECT_EQ(bingotest::PlayGame(*replay.math), r.dealt);
        EXPECT_EQ(sets, std::vector<int32_t>{-1});
        EXPECT_FALSE(replay.emulator->IsEmulator());
        EXPECT_EQ(files.StoredIndex(), 2);
        EXPECT_NE(bingotest::PlayGame(*replay.math), r.dealt);
    }
}

// A recorded wild flag makes that extra ball the wild ball on its recorded number; a record of
// eleven flags deals no extra ball. A bonus record for a card the balls did not trigger makes it
// trigger, with its balls.
TEST(BirroletReplay, WildFlagsAndRecordedBonusGames) {
    const RecordedGame r = RecordGame(5);
    std::vector<bool> wild(12, false);
    wild[0] = true;
    {
        ReplayFiles files;
        RecordedPlay play = PlayOf(r, 0, wild);
        play.bonus = {{"3", 7}};
        files.Write(bingotest::ReplayData(
            true, {play}, {{{"BonusDataSetID", 7}, {"BonusDatas", json(std::vector<int32_t>(280, 9))}}}));
        Replay replay(files);
        replay.math->GetChangeCardInfo();
        replay.math->GetSpinResult();
        const auto triggers = replay.math->SpinResult().ary_TriggerBonusCardIDs();
        EXPECT_NE(std::find(triggers.begin(), triggers.end(), 3), triggers.end());
        ASSERT_EQ(replay.emulator->BonusDataSet().count(3), 1u);
        EXPECT_EQ(replay.emulator->BonusDataSet().at(3), std::vector<int32_t>(280, 9));
        EXPECT_TRUE(replay.math->PickExtraBall());
        EXPECT_EQ(replay.emulator->iPossibleNum(), r.extras[0]);
        EXPECT_EQ(replay.math->SpinResult().vec_iDealingBall.size(), r.dealt.size());
    }
    {
        ReplayFiles files;
        files.Write(bingotest::ReplayData(true, {PlayOf(r, 0, std::vector<bool>(11, false))}));
        Replay replay(files);
        replay.math->GetSpinResult();
        EXPECT_FALSE(replay.math->PickExtraBall());
        EXPECT_EQ(replay.math->SpinResult().vec_iDealingBall.size(), r.dealt.size());
    }
}

// The shipped build's Release never reads a replay file, even a broken one; Emulator without the
// files is the live math, with a broken file an error to the caller; the provider names the
// paths it looks at in the debug log.
TEST(BirroletReplay, TheFactoryBuildsTheReplayOnlyInAnEmulatorBuildWithSoundFiles) {
    EXPECT_EQ(MathDefine::BuildVersion, MathDefine::MathVersion::Release);
    const RecordedGame r = RecordGame(5);
    ReplayFiles broken;
    broken.Write(bingotest::ReplayData(true, {PlayOf(r)}));
    std::ofstream(broken.Folder() / "EmulatorData.json") << "{\"IsLoop\": \"yes\"";
    Replay release(broken, MathDefine::MathVersion::Release);
    EXPECT_EQ(release.emulator, nullptr);
    EXPECT_NE(dynamic_cast<MathBaseObject*>(release.math.get()), nullptr);
    EXPECT_THROW(Replay{broken}, std::runtime_error);

    ReplayFiles missing;
    std::vector<std::string> traces;
    engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
    const int sink = engine::Log::AddSink([&](const engine::LogRecord& record) { traces.push_back(record.message); });
    Replay live(missing);
    engine::Log::RemoveSink(sink);
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
    EXPECT_EQ(live.emulator, nullptr);
    EXPECT_NE(dynamic_cast<MathBaseObject*>(live.math.get()), nullptr);
    const std::string data = "strDataPath = " + (missing.Folder() / "EmulatorData.json").string();
    EXPECT_NE(std::find(traces.begin(), traces.end(), data), traces.end());
}
