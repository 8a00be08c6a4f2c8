/*
 * Plays one seeded Hesperyn spin on an in-process devserver and replays its free rounds through
 * the game's commands, checking the client's state against the reply. The fixture sets up the
 * parse, count, after-wins and check commands over shared feature and reel proxies. The test hands
 * over the same reply for each round and moves only the free result index. Within a round the
 * order is parse, count, after-wins, check, and the feature proxy and game state are read between
 * the steps.
 */
#include "engine/loop/Engine.h"
#include "engine/runtime/BuildPaths.h"
#include "engine/tests/TestFolders.h"
#include "engine/ui/Text.h"
#include "slot/framework/flows/FreeAfterShowWinFlowCmd.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/tests/SpinModelFixture.h"
#include "slot/games/Hesperyn/FeatureProxy.h"
#include "slot/games/Hesperyn/FreeNextRoundCheckCmd.h"
#include "slot/games/Hesperyn/NextRoundCountCmd.h"
#include "slot/games/Hesperyn/NextRoundCountView.h"
#include "slot/games/Hesperyn/WinParse_ExtendInfoCmd.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/tests/SlotPlayer.h"

namespace {

using namespace Korvane::Slot::Hesperyn;
using Korvane::Slot::GameScene;
using Korvane::Slot::GameState;

// The devserver's first Hesperyn spin of this stream triggers a free game of three bouts.
constexpr uint64_t kSeed = 1839;

class HesperynDevserverTest : public slottest::SpinModelFixture {
protected:
    void SetUp() override {
        SpinModelFixture::SetUp();
        engine::Engine::UseManualClock(1.0f / 60);
        init->gameID = "200019";
        init->entity = Korvane::Protocol::FromJsonText<Korvane::Protocol::InitResponseEntity>(
            slottest::sample::InitText(slottest::sample::TitleGame("200019.json")));
        features = Shared<FeatureProxy>();
        reels = Shared<Korvane::Slot::ReelProxy>();
        reels->allSymbols.assign(5, std::vector<Korvane::Slot::SymbolViewInfo>(3));
        reels->reelRollingInfo.Reset(5);
        for (Korvane::ICommand* command : Commands()) command->Setup();
    }
    void TearDown() override {
        for (Korvane::ICommand* command : Commands()) command->Sleep();
        // Null when a fatal check ended the test before the counter was made; TearDown runs even
        // then.
        if (counterHost) engine::Object::DestroyImmediate(counterHost);
        // Fresh commands replace the used ones first, so nothing the old ones hold outlives the
        // proxies released below.
        parse = {};
        count = {};
        afterWins = {};
        check = {};
        features.reset();
        reels.reset();
        if (server) server->Stop();
        SpinModelFixture::TearDown();
    }
    std::vector<Korvane::ICommand*> Commands() { return {&parse, &count, &afterWins, &check}; }
    // The same command objects run once per round, so each is reset first; otherwise the wait on
    // isJobComplete could be met by the round before.
    static void Run(Korvane::ICommand& command) {
        command.DoReset();
        command.Execute(nullptr);
    }

    std::shared_ptr<FeatureProxy> features;
    std::shared_ptr<Korvane::Slot::ReelProxy> reels;
    WinParse_ExtendInfoCmd parse;
    NextRoundCountCmd count;
    Korvane::Slot::FreeAfterShowWinFlowCmd afterWins;
    FreeNextRoundCheckCmd check;
    engine::GameObject* counterHost = nullptr;
    std::unique_ptr<devserver::DevServer> server;
};

TEST_F(HesperynDevserverTest, ASpinOnTheDevserverPlaysItsBoutsEachFromTheSpinsTheCounterCollected) {
    devserver::DevServer::Options options{engine::BuildPaths::Content(),
                                          engine::BuildPaths::Bundles(),
                                          0,
                                          engine::testing::FreshFolder("hesperyn") / "players.sqlite",
                                          {}};
    // Pins the title's random stream; the three bouts expected at the end hold for this seed.
    options.gameSlotSeeds = {{"200019", kSeed}};
    options.developer = true;  // the level hook opens the title to the player
    server = std::make_unique<devserver::DevServer>(options);
    const int port = server->Start();
    ASSERT_GT(port, 0);
    const devservertest::SlotPlayer player =
        devservertest::SlotPlayer::SignIn(port, "hesperyn", devservertest::SlotPlayer::kEveryTitleLevel);
    const auto text = player.SpinEntity("200019", "hesperyn-1");
    ASSERT_TRUE(text);
    auto reply = std::make_shared<Korvane::Protocol::SpinResponseEntity>(
        Korvane::Protocol::FromJsonText<Korvane::Protocol::SpinResponseEntity>(*text));
    // Fatal, since the next line follows both pointers. The rounds reference stays valid because
    // reply owns the result until the test ends.
    ASSERT_TRUE(reply->spinResult && reply->spinResult->freeGameResult);
    const auto& rounds = *reply->spinResult->freeGameResult->freeGameOneRoundResult;

    // The counter, its scatters flying from the reels' cells.
    counterHost = engine::GameObject::Create("NextRoundCount");
    auto* counter = counterHost->AddComponent<NextRoundCountView>();
    counter->scatterFlyDuration = 0.1f;
    counter->scatterFlyInterval = 0.1f;

    gameState->curScene = GameScene::Free;
    // boutEnd is the number of free spins granted so far: 8 at first, then raised by what each
    // finished bout collected. If bout 1 collects 3, bout 2 ends at spin 11.
    int32_t bout = 1, boutEnd = 8, bouts = 0;
    int64_t paid = 0;
    for (size_t k = 0; k < rounds.size(); ++k) {
        SCOPED_TRACE("spin " + std::to_string(k + 1));
        // The index is set one short of round k, -1 for the first, before the reply is handed
        // over; the checks below then take the spin as round k.
        spin->SetfreeResultIndex(static_cast<int32_t>(k) - 1);
        parse.DoReset();
        spin->SetData(reply);
        ASSERT_TRUE(features->freeExtendInfo);
        EXPECT_EQ(features->currentBout(), bout);
        ASSERT_TRUE(spin->roundInfo);
        EXPECT_EQ(spin->roundInfo->totalRound, boutEnd) << "the bout's total, the spins counted out included";
        Run(count);
        // The count finishes over engine frames, so the loop is run here; a count that never
        // completes fails after three seconds instead of hanging.
        ASSERT_TRUE(engine::Engine::RunUntil([&] { return count.isJobComplete(); }, engine::RunLimit::Seconds(3)));
        EXPECT_EQ(counter->nextRoundSpinTimes(), features->nextBoutSpinTime())
            << "the counter counts what the devserver counts";
        paid += rounds[k].playerWin;
        Run(afterWins);
        Run(check);
        // Idle means the bout still has spins to play; any other state is taken as its end and
        // checked below.
        if (gameState->nextState == GameState::Idle) continue;
        // The bout's last spin: the next bout plays what this one collected.
        ++bouts;
        EXPECT_EQ(static_cast<int32_t>(k) + 1, boutEnd);
        const int32_t collected = features->nextBoutSpinTime();
        EXPECT_EQ(gameState->nextState, collected > 0 ? GameState::FeatureStart : GameState::FeatureComplete);
        EXPECT_EQ(features->isExtraRound, collected > 0);
        boutEnd += collected;
        ++bout;
        // Cleared by hand so that a true left from this bout cannot reach the next bout's check,
        // above all the last one, which expects false.
        features->isExtraRound = false;
    }
    EXPECT_EQ(bouts, 3);
    // The last bout adds nothing, so boutEnd is now 8 plus all collected spins, and the reply must
    // hold exactly that many rounds.
    EXPECT_EQ(static_cast<int32_t>(rounds.size()), boutEnd);
    EXPECT_EQ(gameState->nextState, GameState::FeatureComplete);
    EXPECT_EQ(reply->spinResult->freeGameResult->freeGameTotalWin, paid);
    EXPECT_EQ(reply->spinResult->playerTotalWin, reply->spinResult->baseGameResult->baseGameTotalWin + paid);
}

}  // namespace
