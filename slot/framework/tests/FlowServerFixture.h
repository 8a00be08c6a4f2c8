/*
 * Runs a slot game's flow commands against an HTTP game server inside the test process.
 * StartDevServer starts the devserver, signs a player in and passes the address to OpenGame, which
 * registers the lobby's callbacks, installs the slot agent and connects; a test with a scripted
 * server calls OpenGame itself. StartScene then builds a state machine on the shared stateProxy,
 * and RunUntilState steps frames until the wanted state comes. Spin and ServerCredit post to the
 * server directly, so a test can compare the game's view with the server's.
 */
#pragma once

#include "engine/http/HttpPump.h"
#include "engine/loop/Engine.h"
#include "engine/runtime/BuildPaths.h"
#include "engine/tests/TestFolders.h"
#include "engine/tests/support/FixtureServer.h"
#include "slot/framework/agent/SlotAgent.h"
#include "slot/framework/bases/MonoListener.h"
#include "slot/framework/net/HTTPHandler.h"
#include "slot/framework/net/NetworkProxy.h"
#include "slot/framework/state/GameStateController.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/tests/SlotSceneFixture.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/tests/SlotPlayer.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace slottest {

// The Transition state's stand-in: the scene change is not the flow's under test.
struct RestCmd : Korvane::ICommand {
    RestCmd() { isLazy = true; }
    // Neither completes the job nor asks for another state, so nothing here moves the machine on.
    void Execute(engine::Behaviour*) override {}
};

// A slot game opened from the lobby whose flow commands talk over HTTP to a game server: the
// real devserver on 127.0.0.1 with one signed-in player (seeded draws), or a scripted one. The
// lobby's credit is `credit`, moved by the game's credit reports.
class FlowServerFixture : public SlotSceneFixture {
protected:
    using Json = nlohmann::ordered_json;

    // Has the container resolve INetwork to the real HTTP handler, so the commands' requests reach
    // the server.
    std::string Bindings() const override {
        return "    <BindMap><bind>Korvane.Slot.INetwork</bind><to>Korvane.Slot.HTTPHandler</to></BindMap>\n";
    }
    // The scene goes first, while the proxies its commands use still exist, and the server stops
    // last, once the game that talks to it is down. A test with a scripted server leaves `server`
    // null.
    void TearDown() override {
        if (root) engine::Object::DestroyImmediate(root.Get());
        engine::Engine::RemoveFrameHook(httpHook);
        network.reset();
        stateProxy.reset();
        SlotSceneFixture::TearDown();
        if (server) server->Stop();
    }

    // The port is known only after Start, so the sign-in and the game's address have to follow it.
    // A failed ASSERT returns from this helper alone; the calling test runs on unless it checks
    // for a fatal failure.
    void StartDevServer(uint64_t seed) {
        devserver::DevServer::Options options{engine::BuildPaths::Content(),
                                              engine::BuildPaths::Bundles(),
                                              0,
                                              engine::testing::FreshFolder("slot-flows") / "players.sqlite",
                                              {}};
        options.slotSeed = seed;
        options.keptRequests = 4096;
        server = std::make_unique<devserver::DevServer>(options);
        const int port = server->Start();
        ASSERT_GT(port, 0);
        player = devservertest::SlotPlayer::SignIn(port, "flows");
        ASSERT_FALSE(player.token.empty());
        OpenGame(testsupport::LoopbackUrl(port, "/game"));
    }

    // The game as the lobby opens it, connected to the server at `address`.
    void OpenGame(const std::string& address) {
        // Gives the HTTP pump its turn in the Input phase of a frame; TearDown needs the returned
        // id to take the hook out again.
        httpHook =
            engine::Engine::AddFrameHook(engine::FramePhase::Input, [] { engine::HttpPump::Instance().Wait(2); });
        scene->AddComponent<Korvane::MonoListener>();
        GameBridge* bridge = GameBridge::Instance();
        // The token is looked up at the time of the call; with no signed-in player the game gets
        // the plain word "token".
        bridge->RegisterJWT([this] { return player.token.empty() ? std::string("token") : player.token; },
                            [](const std::string&) {});
        bridge->RegisterCheckJWTRefreshCallBack([] { return false; });
        bridge->RegisterForceLogOutCallBack([](const std::string&) {});
        // A credit report overwrites `credit`, which the last callback hands back, so the game
        // reads its own latest report. The credit arrives as int64 and the error code as int32,
        // and the As<> types have to match that.
        bridge->RegisterGameToLobbyEvent(
            [this](Korvane::Slot::SlotGameToLobbyUpdate evt, const engine::ObjectArray& args) {
                if (evt == Korvane::Slot::SlotGameToLobbyUpdate::ON_CREDIT_CHANGE) credit = args.at(0).As<int64_t>();
                if (evt == Korvane::Slot::SlotGameToLobbyUpdate::ON_ERROR_RESPONSE)
                    lobbyErrors.push_back(args.at(0).As<int32_t>());
            },
            [this] { return credit; });
        Korvane::Slot::SlotAgent::Install();
        bridge->SwitchSlotGameProvider();
        bridge->Load();
        // The address has to be in place before Connect below. The cast to a reference throws if
        // the provider is not the SlotAgent installed above.
        dynamic_cast<Korvane::Slot::SlotAgent&>(bridge->GameProvider()).LobbyToGameData().gameInfo.gameServerIp =
            address;
        network = Shared<Korvane::Slot::NetworkProxy>();
        stateProxy = Shared<Korvane::Slot::GameStateProxy>();
        network->Connect();
        ASSERT_TRUE(engine::Engine::RunUntil([this] { return network->isConnected; }, engine::RunLimit::Frames(10)));
    }

    // The player's credit as the server keeps it.
    int64_t ServerCredit() const {
        // Takes the second element of the first userMoney entry: [[1, 5000]] gives 5000. Without a
        // reply the result is -1; a body of another shape throws.
        httplib::Client client("127.0.0.1", player.port);
        const auto reply =
            client.Post("/LoginService/GetAccountInfo", {{"Authorization", player.token}}, "{}", "application/json");
        if (!reply) return -1;
        return Json::parse(reply->body).at("userMoney").at(0).at(1).get<int64_t>();
    }
    // A base spin of the player at the least bet, sent past the game; its reply entity.
    Json Spin(const std::string& requestSN) const {
        // The entity travels as a JSON string inside the JSON message, in both directions, hence
        // the dump within a dump and the parse within a parse. No reply gives null, and an entity
        // that does not parse gives a discarded value instead of an exception.
        Json spinRequest = {{"betLine", 25},           {"lineBet", 1},
                            {"playerBet", 0},          {"waysBet", 0},
                            {"wayGameBetColumn", 0},   {"operation", "baseGame"},
                            {"extraBetType", nullptr}, {"denom", 1}};
        Json entity = {{"spinRequest", spinRequest}, {"machineType", "sample25"}, {"useItemId", 0},
                       {"guideStateID", 0},          {"machineId", nullptr},      {"requestSN", requestSN}};
        httplib::Client client("127.0.0.1", player.port);
        const auto reply =
            client.Post("/game/ServerService/postMessage", {{"Authorization", player.token}},
                        Json{{"code", "slot.spin"}, {"entity", entity.dump()}}.dump(), "application/json");
        if (!reply) return nullptr;
        return Json::parse(Json::parse(reply->body).value("entity", "{}"), nullptr, false);
    }
    // The first spin of the player whose reply `wanted` accepts.
    Json SpinUntil(const std::function<bool(const Json&)>& wanted, int most = 3000) {
        // `spins` runs on across calls, so a requestSN does not repeat within a test: a first call
        // that takes three spins uses flow-1 to flow-3, and the next starts at flow-4. Null means
        // that no reply was accepted.
        for (int i = 0; i < most; ++i) {
            Json reply = Spin("flow-" + std::to_string(++spins));
            if (reply.is_object() && wanted(reply)) return reply;
        }
        return nullptr;
    }

    // A scene's state machine, started in `gameScene` at Init with these commands per state.
    void StartScene(Korvane::Slot::GameScene gameScene, std::vector<Korvane::Slot::StateSetting> settings) {
        // Needs OpenGame to have set stateProxy. A scene left from an earlier call is destroyed
        // first, so that two state machines do not drive the same proxy.
        if (root) engine::Object::DestroyImmediate(root.Get());
        stateProxy->curScene = gameScene;
        stateProxy->nextScene = Korvane::Slot::GameScene::None;
        root = engine::GameObject::Create("SceneRoot");
        // Kept inactive until the controller has its settings, so that it does not wake without
        // them.
        root->SetActive(false);
        auto collection = std::make_shared<Korvane::Slot::StateSettingCollection>();
        collection->settings = std::move(settings);
        root->AddComponent<Korvane::Slot::GameStateController>()->settingsCollection = collection;
        root->SetActive(true);
    }
    template <class Command>
    static Korvane::Slot::StateSetting Step(Korvane::Slot::GameState state) {
        Korvane::Slot::StateSetting setting;
        setting.state = state;
        setting.commands = {std::make_shared<Command>()};
        return setting;
    }
    // Returns false when the frames run out before the state is reached.
    bool RunUntilState(Korvane::Slot::GameState state, int frames = 600) {
        return engine::Engine::RunUntil([this, state] { return stateProxy->curState == state; },
                                        engine::RunLimit::Frames(frames));
    }

    std::unique_ptr<devserver::DevServer> server;
    devservertest::SlotPlayer player;
    int spins = 0;
    int32_t httpHook = 0;
    int64_t credit = 0;  // the lobby's
    std::vector<int32_t> lobbyErrors;
    std::shared_ptr<Korvane::Slot::NetworkProxy> network;
    std::shared_ptr<Korvane::Slot::GameStateProxy> stateProxy;
    engine::Ref<engine::GameObject> root;
};

}  // namespace slottest
