/*
 * Plays one seeded spin on a devserver started inside the test and replays its reply through
 * Sabrethil's commands, proxy and views. The fixture makes the shared proxies and the two
 * commands, SpinOnTheDevserver fetches the reply, and BuildReversal builds the reel views. The
 * test then hands the same reply to the spin model first as a base spin and after that once per
 * free round. In both cases the scene is set and the parse command reset before SetData, and the
 * views are read afterwards.
 */
#include "engine/loop/Engine.h"
#include "engine/runtime/BuildPaths.h"
#include "engine/tests/TestFolders.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/tests/SpinModelFixture.h"
#include "slot/games/Sabrethil/FeatureProxy_Sabrethil.h"
#include "slot/games/Sabrethil/FreeAddMultipleCmd.h"
#include "slot/games/Sabrethil/FreeMultipleView.h"
#include "slot/games/Sabrethil/FreeReverseReelView.h"
#include "slot/games/Sabrethil/WinParse_ExtendInfoCmd.h"
#include "slot/games/Sabrethil/tests/SabrethilHosts.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/tests/SlotPlayer.h"

namespace {

using namespace Korvane::Slot::Sabrethil;
using Korvane::Slot::GameScene;

// SetUp sizes the symbol grid with a literal 5, which has to stay equal to this.
constexpr int32_t kReels = 5;
// The devserver's first Sabrethil spin with this seed starts the free game.
constexpr uint64_t kTriggerSeed = 16;

class SabrethilTriggerTest : public slottest::SpinModelFixture {
protected:
    void SetUp() override {
        SpinModelFixture::SetUp();
        // Time moves in fixed steps of a sixtieth of a second, so the multiplier's show does not
        // depend on the speed of the machine.
        engine::Engine::UseManualClock(1.0f / 60);
        init->gameID = "200041";
        init->entity = Korvane::Protocol::FromJsonText<Korvane::Protocol::InitResponseEntity>(
            slottest::sample::InitText(slottest::sample::TitleGame("200041.json")));
        features = Shared<FeatureProxy_Sabrethil>();
        auto reels = Shared<Korvane::Slot::ReelProxy>();
        // Five reels of three default cells. The local pointer ends with SetUp, so the grid
        // reaches the code under test through the shared proxy.
        reels->allSymbols.assign(5, std::vector<Korvane::Slot::SymbolViewInfo>(3));
        parse.Setup();
        multiply.Setup();
    }
    // Undoes SetUp in reverse dependency order: the commands sleep first, then the view objects
    // go, then the commands and the proxy are released, and the base fixture comes last.
    void TearDown() override {
        parse.Sleep();
        multiply.Sleep();
        for (engine::GameObject* object : hosts) engine::Object::DestroyImmediate(object);
        parse = {};
        multiply = {};
        features.reset();
        // A test that never asked for a spin has no server to stop.
        if (server) server->Stop();
        SpinModelFixture::TearDown();
    }
    engine::GameObject* Host(const std::string& name) { return sabrethiltest::Host(hosts, name); }
    // Puts both views of a reel on one child object and appends them in reel order, so index i
    // means the same reel in both lists. The root is switched on last, when the lists are full.
    FreeReverseReelView* BuildReversal() {
        engine::GameObject* root = Host("Reels");
        auto* view = root->AddComponent<FreeReverseReelView>();
        for (int32_t reel = 0; reel < kReels; ++reel) {
            engine::GameObject* object = sabrethiltest::ReelUnder(root, reel);
            view->singleReelView.emplace_back(object->AddComponent<CustomSingleReelView>());
            view->freeSingleReverseReelView.emplace_back(object->AddComponent<FreeSingleReverseReelView>());
        }
        root->SetActive(true);
        return view;
    }
    // Returns null when the server does not start or the spin gives no text; the test's first
    // assertion turns that into a failure before anything is read from the reply.
    std::shared_ptr<Korvane::Protocol::SpinResponseEntity> SpinOnTheDevserver() {
        // The players' file lies in a fresh folder, so players of an earlier run cannot change
        // what this spin meets.
        devserver::DevServer::Options options{engine::BuildPaths::Content(),
                                              engine::BuildPaths::Bundles(),
                                              0,
                                              engine::testing::FreshFolder("sabrethil") / "players.sqlite",
                                              {}};
        // The seed goes into the options before the server is built from them. It fits the first
        // spin alone, so another spin made ahead of this one would change the result.
        options.slotSeed = kTriggerSeed;
        options.developer = true;  // the level hook opens the title to the player
        server = std::make_unique<devserver::DevServer>(options);
        const int port = server->Start();
        if (port <= 0) return nullptr;
        const devservertest::SlotPlayer player =
            devservertest::SlotPlayer::SignIn(port, "sabrethil", devservertest::SlotPlayer::kEveryTitleLevel);
        const auto text = player.SpinEntity("200041", "sabrethil-1");
        if (!text) return nullptr;
        return std::make_shared<Korvane::Protocol::SpinResponseEntity>(
            Korvane::Protocol::FromJsonText<Korvane::Protocol::SpinResponseEntity>(*text));
    }

    std::shared_ptr<FeatureProxy_Sabrethil> features;
    WinParse_ExtendInfoCmd parse;
    FreeAddMultipleCmd multiply;
    std::vector<engine::GameObject*> hosts;
    std::unique_ptr<devserver::DevServer> server;
};

TEST_F(SabrethilTriggerTest, ASpinOnTheDevserverStartsTheFreeGameWhoseSpinsTurnTheirReelsAndRaiseTheMultiplier) {
    const auto reply = SpinOnTheDevserver();
    ASSERT_TRUE(reply && reply->spinResult && reply->spinResult->freeGameResult);
    // Both views are live before the first SetData, so they are there to take what the parse
    // yields.
    FreeReverseReelView* reversal = BuildReversal();
    engine::GameObject* host = Host("Multiplier");
    auto* multiplier = host->AddComponent<FreeMultipleView>();
    host->SetActive(true);

    gameState->curScene = GameScene::Base;
    parse.DoReset();
    spin->SetData(reply);
    // The spin that triggers the free game already carries the extend info, although it is shown
    // in the base scene.
    ASSERT_TRUE(features->freeExtendInfo);
    EXPECT_EQ(reversal->isReverse, std::vector<bool>(kReels, false)) << "the base game never turns a reel";

    const auto& rounds = *reply->spinResult->freeGameResult->freeGameOneRoundResult;
    // Eight is the free game's starting number of rounds; the closing check adds the rounds won on
    // the way.
    ASSERT_GE(rounds.size(), 8u);
    int64_t paid = 0;
    int32_t turned = 0;
    int32_t added = 0;
    for (size_t k = 0; k < rounds.size(); ++k) {
        SCOPED_TRACE("free spin " + std::to_string(k + 1));
        gameState->curScene = GameScene::Free;
        // The index is set one behind, and SetData moves on to the round to show: for k = 0 it is
        // -1 and the round number becomes 1, for k = 4 it is 3 and the number becomes 5.
        spin->SetfreeResultIndex(static_cast<int32_t>(k) - 1);
        // Reset before SetData, so that the completion asserted below belongs to this round and
        // not to the one before.
        parse.DoReset();
        spin->SetData(reply);
        ASSERT_TRUE(parse.isJobComplete());
        ASSERT_TRUE(features->freeExtendInfo);
        const std::vector<int32_t>& directions = features->freeExtendInfo->reelDirection;
        ASSERT_EQ(directions.size(), static_cast<size_t>(kReels));
        for (int32_t reel = 0; reel < kReels; ++reel) {
            // Direction 1 is the normal one and any other value means turned: directions 1, 1, 2,
            // 1, 1 must leave just the middle reel reversed and add one to the count.
            EXPECT_EQ(reversal->isReverse[static_cast<size_t>(reel)], directions[static_cast<size_t>(reel)] != 1);
            turned += directions[static_cast<size_t>(reel)] != 1;
        }
        // The spin pays at its number: the multiplier the view shows for it.
        const int32_t number = spin->roundInfo->roundNumber;
        EXPECT_EQ(number, static_cast<int32_t>(k) + 1);
        EXPECT_EQ(features->freeExtendInfo->roundMultiper, number);
        EXPECT_EQ(multiplier->shownText(), std::to_string(number) + "x");
        paid += rounds[k].playerWin;
        added += spin->roundInfo->addRound;
        // The raise comes after the round has been checked at its own multiplier: round 3 shows
        // 3x, and once the command completes 4x stands ready for round 4.
        multiply.DoReset();
        multiply.Execute(nullptr);
        // The limit turns a command that never completes into a failed assertion instead of an
        // endless loop.
        ASSERT_TRUE(engine::Engine::RunUntil([&] { return multiply.isJobComplete(); }, engine::RunLimit::Seconds(3)));
        EXPECT_EQ(multiplier->shownText(), std::to_string(number + 1) + "x");
    }
    // Without a turned reel the comparisons above would also pass for a view that never reverses
    // anything.
    EXPECT_GT(turned, 0);
    // With 3 extra rounds won in total, for example, the reply must hold 11.
    EXPECT_EQ(static_cast<int32_t>(rounds.size()), 8 + added);
    EXPECT_EQ(paid, reply->spinResult->freeGameResult->freeGameTotalWin);
}

}  // namespace
