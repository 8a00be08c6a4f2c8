/*
 * Plays free rounds through the parse, cut and delay commands and checks the strips, the start
 * positions and the time until the stops. The fixture shares one FeatureProxy, ReelProxy and bus
 * among the commands, and a manual clock makes the delays measurable. A round is first taken with
 * TakeRound, which parses and cuts, and then timed with DelayOfRound. The first test takes its
 * rounds from a running devserver, the others use hand-set values or altered sample replies.
 */
#include "core/MessageListenerAttribute.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/BuildPaths.h"
#include "engine/tests/TestFolders.h"
#include "slot/framework/models/InitProxy.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/tests/SpinModelFixture.h"
#include "slot/games/Larrowen/FeatureProxy.h"
#include "slot/games/Larrowen/FreePrespinChangeWildStripCmd.h"
#include "slot/games/Larrowen/FreeSpinDelayStopCmd.h"
#include "slot/games/Larrowen/FreeStripLines.h"
#include "slot/games/Larrowen/WinParse_ExtendInfoCmd.h"

#include "tools/devserver/DevServer.h"
#include "tools/devserver/slotmath/SlotWire.h"
#include "tools/devserver/tests/SlotPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Korvane::Slot::Larrowen;
using Korvane::Slot::GameScene;

const slotmath::SlotGame& Larrowen() { return slottest::sample::TitleGame("200036.json"); }

// Notes the time of each reel message that lets the stops follow; DelayOfRound measures from its
// own start to that time.
struct Stops {
    std::vector<float> at;
    void OnSpinData() { at.push_back(engine::Time::unscaledTime()); }
};

class LarrowenFeatureTest : public slottest::SpinModelFixture {
protected:
    void SetUp() override {
        SpinModelFixture::SetUp();
        // Time moves in steps of 1/60 s, so a measured delay can miss the exact value by a frame.
        // The tests allow 1.5 frames, 0.025 s, which is still less than the 0.05 s that one symbol
        // takes at speed 20.
        engine::Engine::UseManualClock(1.0f / 60);
        init->gameID = "200036";
        init->entity = Korvane::Protocol::FromJsonText<Korvane::Protocol::InitResponseEntity>(
            slottest::sample::InitText(Larrowen()));
        features = Shared<FeatureProxy>();
        reels = Shared<Korvane::Slot::ReelProxy>();
        bus = Shared<IListener>();
        bus->AddListener(&stops);
        delay.reelSetting = std::make_shared<Korvane::Slot::ReelSetting>();
        delay.reelSetting->normalSpeed = 20;
        // Setup comes last, when the shared proxies, the listener and the reel setting are in
        // place.
        for (Korvane::ICommand* command : Commands()) command->Setup();
    }
    // The commands go to sleep and the listener leaves the bus while the bus is still held; stops
    // was added by address and must not stay registered after the fixture is gone.
    void TearDown() override {
        for (Korvane::ICommand* command : Commands()) command->Sleep();
        bus->RemoveListener(&stops);
        features.reset();
        reels.reset();
        bus.reset();
        if (server) server->Stop();
        SpinModelFixture::TearDown();
    }
    std::vector<Korvane::ICommand*> Commands() { return {&parse, &cut, &delay}; }

    // Plays the reply's round at a zero-based index through the parse and cut commands. Both are
    // reset before SetData, since the data's arrival is what sets them working and a later reset
    // would wipe their finished state.
    void TakeRound(const std::shared_ptr<Korvane::Protocol::SpinResponseEntity>& reply, int32_t index) {
        gameState->curScene = GameScene::Free;
        // The index is left one short of the wanted round, -1 for the first, before the data
        // arrive.
        spin->SetfreeResultIndex(index - 1);
        parse.DoReset();
        cut.DoReset();
        spin->SetData(reply);
    }
    // Runs the delay command alone and returns the seconds until the stop message. If the message
    // came not at all or more than once the result is -1, which no expected delay matches.
    float DelayOfRound() {
        delay.DoReset();
        const float start = engine::Time::unscaledTime();
        // Times from an earlier round would spoil the count of exactly one.
        stops.at.clear();
        delay.Execute(nullptr);
        EXPECT_TRUE(engine::Engine::RunUntil([&] { return delay.isJobComplete(); }, engine::RunLimit::Seconds(5)));
        return stops.at.size() == 1 ? stops.at[0] - start : -1;
    }

    std::shared_ptr<FeatureProxy> features;
    std::shared_ptr<Korvane::Slot::ReelProxy> reels;
    std::shared_ptr<IListener> bus;
    Stops stops;
    WinParse_ExtendInfoCmd parse;
    FreePrespinChangeWildStripCmd cut;
    FreeSpinDelayStopCmd delay;
    std::unique_ptr<devserver::DevServer> server;
};

TEST_F(LarrowenFeatureTest, ASpinOnTheDevserverCutsReelsTwoToFiveAndHoldsTheStopsLongerEachRound) {
    devserver::DevServer::Options options{engine::BuildPaths::Content(),
                                          engine::BuildPaths::Bundles(),
                                          0,
                                          engine::testing::FreshFolder("larrowen") / "players.sqlite",
                                          {}};
    // A fixed seed makes the spin repeatable, so the test can expect eight rounds and exact cuts.
    options.gameSlotSeeds = {{"200036", 340}};
    options.developer = true;  // the level hook opens the title to the player
    server = std::make_unique<devserver::DevServer>(options);
    const int port = server->Start();
    ASSERT_GT(port, 0);
    const devservertest::SlotPlayer player =
        devservertest::SlotPlayer::SignIn(port, "larrowen", devservertest::SlotPlayer::kEveryTitleLevel);
    const auto text = player.SpinEntity("200036", "larrowen-1");
    ASSERT_TRUE(text);
    const auto reply = std::make_shared<Korvane::Protocol::SpinResponseEntity>(
        Korvane::Protocol::FromJsonText<Korvane::Protocol::SpinResponseEntity>(*text));
    // The same text read as plain JSON gives the expected cuts without going through the records
    // under test.
    const auto sent = slotmath::wire::Json::parse(*text)["spinResult"]["freeGameResult"]["freeGameOneRoundResult"];
    ASSERT_EQ(sent.size(), 8u);
    // Reel 0 rolls on from where the free game's start put it.
    reels->refreshStripPos = std::vector<int32_t>{41, 0, 0, 0, 0};
    // Each round cuts three symbols fewer than the one before, so round k (from 0) keeps 3k more
    // and waits (3k + 4) / 20 s: 0.2 s at k = 0, 0.35 s at k = 1, 1.25 s at k = 7.
    const std::vector<float> seconds{0.2f, 0.35f, 0.5f, 0.65f, 0.8f, 0.95f, 1.1f, 1.25f};
    for (size_t k = 0; k < sent.size(); ++k) {
        SCOPED_TRACE("round " + std::to_string(k + 1));
        const int32_t c = sent[k]["extendInfoForFreeGameResult"]["reelLengthChangeNum"].get<int32_t>();
        EXPECT_EQ(c, 30 - 3 * static_cast<int32_t>(k));
        TakeRound(reply, static_cast<int32_t>(k));
        EXPECT_TRUE(parse.isJobComplete() && cut.isJobComplete());
        EXPECT_EQ(features->reelLengthChangeNum, c);
        EXPECT_EQ(features->firstRoundChangeNum, 30);
        // Rounds may use different strip tables, so the uncut lengths come from the table this
        // round names.
        const auto& table = Larrowen().Math().free.tables[sent[k]["usedTableIndex"].get<size_t>()];
        EXPECT_EQ(spin->strips[0].size(), table[0].size()) << "reel 0 keeps its strip";
        for (size_t reel = 1; reel < 5; ++reel) EXPECT_EQ(spin->strips[reel].size(), table[reel].size() - c);
        EXPECT_NEAR(DelayOfRound(), seconds[k], 1.5f / 60);
        ASSERT_TRUE(reels->refreshStripPos);
        EXPECT_EQ((*reels->refreshStripPos)[0], 41);
        // The cut strips start from their last symbol, index size - 1.
        for (size_t reel = 1; reel < 5; ++reel)
            EXPECT_EQ((*reels->refreshStripPos)[reel], static_cast<int32_t>(spin->strips[reel].size()) - 1);
        EXPECT_FALSE(reels->refreshScreenSymbol_DampingSymbol) << "no damping cells";
    }
    // The free game left in play and opened again in its fifth round: a new game's model, whose
    // delay still counts from the first round's cut, which the reply holds.
    features->firstRoundChangeNum = 0;
    // Index 4 is the fifth round: its cut is 18, so 12 symbols are kept and the delay is 16 / 20 =
    // 0.8 s. If the first cut stayed at the 0 set above, the delay would be only 0.2 s.
    TakeRound(reply, 4);
    EXPECT_EQ(features->firstRoundChangeNum, 30);
    EXPECT_NEAR(DelayOfRound(), seconds[4], 1.5f / 60);
}

TEST_F(LarrowenFeatureTest, TheDelayHasNoBoundAndNeverShortensBelowTheRollingCount) {
    // No round is taken in this test, so the screen, the strips and both cuts are set by hand.
    spin->screenSymbol.assign(5, std::vector<int32_t>(3, 7));
    spin->strips.assign(5, std::vector<int32_t>(40, 7));
    struct Case {
        int32_t first, cut;
        float seconds;
    };
    // The first case keeps 30 symbols: (30 + 4) / 20 = 1.7 s. In the second the cut grew from 10
    // to 14, and the -4 counts as 0, leaving 4 / 20 = 0.2 s, the same as for equal cuts.
    for (const Case& one : {Case{30, 0, 1.7f}, Case{10, 14, 0.2f}, Case{10, 10, 0.2f}}) {
        SCOPED_TRACE("first " + std::to_string(one.first) + ", cut " + std::to_string(one.cut));
        features->firstRoundChangeNum = one.first;
        features->reelLengthChangeNum = one.cut;
        EXPECT_NEAR(DelayOfRound(), one.seconds, 1.5f / 60);
    }
    // The view's own defaults, speed 20 and 4 rolling symbols, match the command's setting, so the
    // text must show the first case's 1.70 s.
    FreeStripLines lines;
    lines.featureProxy = features;
    std::vector<std::string> shown;
    features->firstRoundChangeNum = 30;
    features->reelLengthChangeNum = 0;
    lines.AppendConsoleLines(shown);
    EXPECT_EQ(shown, std::vector<std::string>{
                         "free strips: reels 2 to 5 cut by 0 symbols, 30 kept beyond the first round; the stops come "
                         "after 1.70 s"});
}

TEST_F(LarrowenFeatureTest, ACutTheStripsCannotTakeIsRefusedAndTheRoundPlaysUncut) {
    const auto played =
        slottest::sample::FindIn(Larrowen(), [](const slotmath::SpinOutcome& o) { return o.triggered; });
    const int32_t length = static_cast<int32_t>(Larrowen().Math().free.tables[0][1].size());
    // A cut of the whole length would leave an empty strip, so the largest one accepted is length
    // - 1; the other two values lie beyond the strip and below zero.
    for (const int32_t bad : {length, length + 5, -1}) {
        SCOPED_TRACE("cut " + std::to_string(bad));
        const auto changed = slottest::sample::WithFreeRound(played, 1, [&](slotmath::wire::Json& round) {
            round["extendInfoForFreeGameResult"]["reelLengthChangeNum"] = bad;
        });
        const auto reply = Reply(changed);
        TakeRound(reply, 1);
        EXPECT_TRUE(parse.isJobComplete() && cut.isJobComplete());
        // The refusal shows as a cut of 0, and both commands still complete, so a bad record does
        // not hold up the round.
        EXPECT_EQ(features->reelLengthChangeNum, 0);
        for (size_t reel = 0; reel < 5; ++reel)
            EXPECT_EQ(spin->strips[reel].size(), Larrowen().Math().free.tables[0][reel].size());
    }
    // A cut leaving a single symbol still has the last symbol to start from.
    const auto one = slottest::sample::WithFreeRound(played, 1, [&](slotmath::wire::Json& round) {
        round["extendInfoForFreeGameResult"]["reelLengthChangeNum"] = length - 1;
    });
    const auto reply = Reply(one);
    TakeRound(reply, 1);
    EXPECT_EQ(features->reelLengthChangeNum, length - 1);
    EXPECT_EQ(spin->strips[1].size(), 1u);
}

}  // namespace

// Registration lets the bus find OnSpinData by its message.
ENGINE_TYPE(Stops, "LarrowenTest.Stops") {
    type.Method("OnSpinData", &Stops::OnSpinData,
                {MessageListenerAttribute(Korvane::Slot::ReelEvent::ON_SPIN_DATA_SETUP)});
}
