/*
 * Plays one seeded spin against an in-process devserver, then feeds the reply round by round to
 * the Yestrin commands and views. SetUp fills the shared models before the commands are set up,
 * because the commands and the test work on the same proxies. In each round the power bonus
 * finishes first, then the chili command raises the display, then the balance command adds the
 * win. The expected values come from the server's own JSON, so the display and the balance are
 * held to what the server pays.
 */
#include "engine/loop/Engine.h"
#include "engine/runtime/BuildPaths.h"
#include "engine/tests/TestFolders.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/tests/SpinModelFixture.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/framework/win/WinBalanceCmd.h"
#include "slot/framework/win/WinLineParseCmd.h"
#include "slot/games/Yestrin/ChiliHitCmd.h"
#include "slot/games/Yestrin/GetChiliCmd.h"
#include "slot/games/Yestrin/PowerBonusFeatureCmd.h"
#include "slot/games/Yestrin/WinParse_ExtendInfoCmd.h"
#include "slot/games/Yestrin/tests/YestrinViews.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/tests/SlotPlayer.h"

namespace {

using namespace Korvane::Slot::Yestrin;
using Korvane::Slot::GameScene;

// The devserver's first Yestrin spin of a fresh player with this seed triggers eight free rounds
// that open with a power bonus of x2, which chilies raise to x8.
constexpr uint64_t kSeed = 419;

// Yestrin's free scene as the bundle lists it: its parse and flow commands, the character and the
// multiplier display, on the models of its init reply.
class YestrinSpinTest : public slottest::SpinModelFixture {
protected:
    void SetUp() override {
        SpinModelFixture::SetUp();
        // Time moves in fixed steps of a sixtieth of a second, so a 0.8 second raise takes about
        // 48 steps whatever the machine's speed.
        engine::Engine::UseManualClock(1.0f / 60);
        init->gameID = "200031";
        init->entity = Korvane::Protocol::FromJsonText<Korvane::Protocol::InitResponseEntity>(
            slottest::sample::InitText(slottest::sample::TitleGame("200031.json")));
        features = Shared<FeatureProxy>();
        bus = Shared<IListener>();
        auto reels = Shared<Korvane::Slot::ReelProxy>();
        yestrintest::PlaceCells(*reels);
        for (Korvane::ICommand* command : Commands()) command->Setup();
    }
    void TearDown() override {
        // The commands go to sleep while the views and models they work with still exist; only
        // then are these taken apart.
        for (Korvane::ICommand* command : Commands()) command->Sleep();
        // The views are plain pointers, so the hosts must be destroyed here. When a check fails
        // before BuildViews the list is empty and nothing happens.
        for (engine::GameObject* object : views.hosts) engine::Object::DestroyImmediate(object);
        // Fresh commands replace the used ones, which lets go of the models those held before the
        // fixture's own teardown.
        lines = {};
        parse = {};
        hits = {};
        power = {};
        chili = {};
        balanceCmd = {};
        features.reset();
        bus.reset();
        // Null unless the test body got as far as creating the server.
        if (server) server->Stop();
        SpinModelFixture::TearDown();
    }
    // Setup and Sleep both walk this list, so a command added to the fixture must be listed here
    // to get either.
    std::vector<Korvane::ICommand*> Commands() { return {&lines, &parse, &hits, &power, &chili, &balanceCmd}; }

    void BuildViews() {
        views = yestrintest::YestrinViews::Build(4, 0.8f, 1, 0.8f, std::make_shared<yestrintest::HeardSounds>());
        // These two messages come after Build, since only views that are already enabled can be
        // listening for them.
        bus->Broadcast(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP);
        bus->Broadcast(Korvane::Slot::FreeBoardEvent::ON_START_BOARD_COMPLETE);
    }
    // Commands reset ahead of the reply. The chili and balance commands are reset just before
    // their own Execute instead.
    std::vector<Korvane::ICommand*> PrespinCommands() { return {&lines, &parse, &hits, &power}; }

    std::shared_ptr<FeatureProxy> features;
    std::shared_ptr<IListener> bus;
    Korvane::Slot::WinLineParseCmd lines;
    WinParse_ExtendInfoCmd parse;
    ChiliHitCmd hits;
    PowerBonusFeatureCmd power;
    GetChiliCmd chili;
    Korvane::Slot::WinBalanceCmd balanceCmd;
    yestrintest::YestrinViews views;
    std::unique_ptr<devserver::DevServer> server;
};

TEST_F(YestrinSpinTest, ASpinOnTheDevserverPlaysItsFreeGameWithThePowerBonusAndEveryChiliRaiseAtTheServersOdds) {
    // The fresh folder gives an empty player store, which keeps this the player's first spin; the
    // seed's outcome depends on that.
    devserver::DevServer::Options options{engine::BuildPaths::Content(),
                                          engine::BuildPaths::Bundles(),
                                          0,
                                          engine::testing::FreshFolder("yestrin") / "players.sqlite",
                                          {}};
    options.slotSeed = kSeed;
    options.developer = true;  // the level hook opens the title to the player
    server = std::make_unique<devserver::DevServer>(options);
    const int port = server->Start();
    ASSERT_GT(port, 0);
    const devservertest::SlotPlayer player =
        devservertest::SlotPlayer::SignIn(port, "yestrin", devservertest::SlotPlayer::kEveryTitleLevel);
    const auto text = player.SpinEntity("200031", "yestrin-1");
    ASSERT_TRUE(text);
    using Json = nlohmann::ordered_json;
    // The raw JSON is kept beside the typed reply, so a field lost in the conversion shows up as a
    // mismatch.
    const Json wire = Json::parse(*text);
    auto reply = std::make_shared<Korvane::Protocol::SpinResponseEntity>(
        Korvane::Protocol::FromJsonText<Korvane::Protocol::SpinResponseEntity>(wire.dump()));
    ASSERT_TRUE(reply->spinResult && reply->spinResult->freeGameResult);
    const Json& rounds = wire["spinResult"]["freeGameResult"]["freeGameOneRoundResult"];
    ASSERT_EQ(rounds.size(), 8u);

    BuildViews();
    std::vector<int32_t> shown;
    int32_t raises = 0;
    for (size_t k = 0; k < rounds.size(); ++k) {
        SCOPED_TRACE("round " + std::to_string(k + 1));
        gameState->curScene = GameScene::Free;
        // The index is set one short of the round that SetData is to bring up: -1 for the first, 6
        // for the eighth.
        spin->SetfreeResultIndex(static_cast<int32_t>(k) - 1);
        // Resetting must come before SetData: the power bonus reports its completion in answer to
        // the data, and a later reset would wipe it.
        for (Korvane::ICommand* command : PrespinCommands()) command->DoReset();
        spin->SetData(reply);
        const Json& record = rounds[k]["extendInfoForFreeGameResult"];
        EXPECT_EQ(power.isJobComplete(), k > 0) << "the power bonus holds the first spin only";
        ASSERT_TRUE(engine::Engine::RunUntil([&] { return power.isJobComplete(); }, engine::RunLimit::Seconds(5)));
        // Adds 0 or 1 for each round.
        raises += features->isGetChili();
        chili.DoReset();
        chili.Execute(nullptr);
        ASSERT_TRUE(engine::Engine::RunUntil([&] { return chili.isJobComplete(); }, engine::RunLimit::Seconds(5)));
        EXPECT_EQ(views.multiplier->shownMultiplier(), record["odds"].get<int32_t>()) << "what the round pays at";
        shown.push_back(views.multiplier->shownMultiplier());
        balanceCmd.DoReset();
        balanceCmd.Execute(nullptr);
    }
    // From x2 the steps are 3, 4, 6, 7 and 8, which makes five raises, one of them worth two; the
    // last two rounds stay at x8.
    EXPECT_EQ(shown, (std::vector<int32_t>{2, 3, 4, 6, 7, 8, 8, 8}));
    EXPECT_EQ(raises, 5) << "the first round pays at the power bonus's x2; x8 holds";
    // The last console line is the display's, because Console appends the character's lines first.
    EXPECT_EQ(views.Console().back(), "multiplier: x8 (the power bonus started it at x2)");
    // The balance gathered over the eight rounds leaves out the base round, so the next check adds
    // that win separately.
    EXPECT_EQ(balance->Win(), wire["spinResult"]["freeGameResult"]["freeGameTotalWin"].get<int64_t>());
    EXPECT_EQ(reply->spinResult->playerTotalWin,
              wire["spinResult"]["baseGameResult"]["baseGameTotalWin"].get<int64_t>() + balance->Win())
        << "what the devserver pays is the base round and the free game the display multiplied";
}

}  // namespace
