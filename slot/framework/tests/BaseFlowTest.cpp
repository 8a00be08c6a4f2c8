#include "app/bridge/GameEvent.h"
#include "core/MessageListenerAttribute.h"
#include "core/MessageRequest.h"
#include "engine/audio/AudioListener.h"
#include "engine/http/HttpPump.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/BuildPaths.h"
#include "engine/tests/TestFolders.h"
#include "engine/tests/support/FixtureServer.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/agent/SlotAgent.h"
#include "slot/framework/autoplay/AutoPlayButtonView.h"
#include "slot/framework/autoplay/AutoPlayProxy.h"
#include "slot/framework/bases/MonoListener.h"
#include "slot/framework/events/TransitionEvent.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/flows/BaseAfterScatterCmd.h"
#include "slot/framework/flows/BaseAfterShowWinCmd.h"
#include "slot/framework/flows/BaseIdleFlowCmd.h"
#include "slot/framework/flows/BaseInitFlowCmd.h"
#include "slot/framework/flows/BasePrespinFlowCmd.h"
#include "slot/framework/flows/BaseRollCompleteCmd.h"
#include "slot/framework/flows/BaseSpinFlowCmd.h"
#include "slot/framework/flows/InitFlowCmd.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/GuideProxy.h"
#include "slot/framework/models/InitProxy.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/net/HTTPHandler.h"
#include "slot/framework/net/NetworkProxy.h"
#include "slot/framework/parsers/LvInfoParserCmd.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/state/GameStateController.h"
#include "slot/framework/state/GameStateProxyEvent.h"
#include "slot/framework/state/SceneController.h"
#include "slot/framework/tests/SampleReplies.h"
#include "slot/framework/tests/SlotSceneFixture.h"
#include "slot/framework/tests/StateSettings.h"
#include "slot/framework/ui/SpinButtonView.h"
#include "slot/framework/ui/TransitionCmd.h"
#include "slot/framework/win/BaseShowWinCmd.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/tests/SlotPlayer.h"

#include <httplib.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace FlowFixture {

// The bus listener, the win command and the lobby lambdas all append here, so one list shows how
// their events interleave. It outlives a single test, which is why SetUp empties it.
std::vector<std::string> trace;

// The other areas of the game as the flows meet them on the bus: the reels stop as soon as they
// are handed their stops, or, holding, a frame after a press; the count-up ends as it starts, or, holding, at
// a press; states, replies and the round's end are noted.
struct GameSide {
    std::shared_ptr<Korvane::Slot::GameStateProxy> gameStateProxy;
    std::shared_ptr<IListener> listener;
    bool holdReels = false;
    bool holdCountUp = false;
    // Runs inside the round-end message, before the game is back in Idle, so a test can change the
    // lobby at exactly that point. Empty means nothing extra happens.
    std::function<void()> atRoundEnd;
    void OnStateChange() { trace.push_back("state " + Korvane::Slot::GameStateName(gameStateProxy->curState)); }
    void OnSceneChange() { trace.push_back("scene " + Korvane::Slot::GameSceneName(gameStateProxy->curScene)); }
    void OnRequestSpin() { trace.push_back("reels spin"); }
    void OnSpinReply() { trace.push_back("reply"); }
    void OnSpinDataSetup() {
        trace.push_back("reels told to stop");
        // Sent from inside the handler and not through NextFrame, so the flow has to cope with
        // reels that stop while it is still handing them their stops.
        if (!holdReels) listener->Broadcast(Korvane::Slot::ReelEvent::ON_ALL_REEL_STOP);
    }
    void OnCountUp() {
        trace.push_back("count-up");
        if (!holdCountUp) NextFrame(Korvane::Slot::UIEvent::ON_SCROLLING_END);
    }
    void OnSpinDown() {
        // The same press message means different things by state. The press that starts a round in
        // Idle matches neither branch and leaves no line, so a line here proves a press arrived
        // while reels or count-up were being held.
        if (gameStateProxy->curState == Korvane::Slot::GameState::Spin && holdReels) {
            trace.push_back("reels stop at the press");
            NextFrame(Korvane::Slot::ReelEvent::ON_ALL_REEL_STOP);
        } else if (gameStateProxy->curState == Korvane::Slot::GameState::ShowWin && holdCountUp) {
            trace.push_back("count-up ends at the press");
            NextFrame(Korvane::Slot::UIEvent::ON_SCROLLING_END);
        }
    }
    // As the reels and the count-up do, a frame after they are told.
    void NextFrame(const char* message) {
        // The lambda owns a copy of the listener pointer, so the bus stays alive until the call
        // even if this object is reset first. The message is kept as a bare pointer, so callers
        // must pass text that outlives the delay, as the event constants do.
        engine::Tweens::DelayedCall(0.0f, [bus = listener, message] { bus->Broadcast(message); });
    }
    void OnStripPos() { trace.push_back("reels at strip positions"); }
    void OnScreen() { trace.push_back("reels show the screen"); }
    void OnRoundEnd() {
        trace.push_back("round over");
        if (atRoundEnd) atRoundEnd();
    }
    void OnHideTransition() { trace.push_back("transition hides"); }
};

// The win display's part of ShowAllWin: shows the round's win and hands it to the balance.
struct ShowWinsCmd : Korvane::ICommand {
    // The four proxies are filled by injection through the type registration below; Execute uses
    // them without a null check.
    std::shared_ptr<Korvane::Slot::GameStateProxy> gameStateProxy;
    std::shared_ptr<Korvane::Slot::SpinProxy> spinProxy;
    std::shared_ptr<Korvane::Slot::BalanceProxy> balanceProxy;
    std::shared_ptr<Korvane::Slot::WinProxy> winProxy;
    // Static because Open builds the command inside a settings list and gives the test no handle
    // to the instance.
    static inline bool toFeature = false;  // the round goes on in the Free scene instead
    void Execute(engine::Behaviour*) override {
        trace.push_back("wins shown " + std::to_string(spinProxy->totalWin));
        winProxy->haveWin = spinProxy->totalWin > 0;
        // The balance has to hold the win before the state moves on, since the win is credited
        // later, after AfterShowWin.
        balanceProxy->SetWin(spinProxy->totalWin);
        // The command reports itself done before it asks for the next state or scene, so it is not
        // still running when the change is handled.
        SetisJobComplete(true);
        // Reading the flag also clears it: one round goes to the Free scene and the next takes the
        // ordinary way, without the test having to reset anything.
        if (std::exchange(toFeature, false))
            gameStateProxy->RequestChangeScene(Korvane::Slot::GameScene::Free);
        else
            gameStateProxy->RequestChangeState(Korvane::Slot::GameState::ShowWin);
    }
};

// The whole of a feature scene: straight back to the Base scene.
struct BackToBaseCmd : Korvane::ICommand {
    // Needed for the request back to the Base scene; filled by injection like the proxies of the
    // win command.
    std::shared_ptr<Korvane::Slot::GameStateProxy> gameStateProxy;
    void Execute(engine::Behaviour*) override {
        SetisJobComplete(true);
        gameStateProxy->RequestChangeScene(Korvane::Slot::GameScene::Base);
    }
};

}  // namespace FlowFixture

ENGINE_TYPE(FlowFixture::GameSide, "FlowFixture.GameSide") {
    using FlowFixture::GameSide;
    using L = MessageListenerAttribute;
    using namespace Korvane::Slot;
    // The inject marks fill both pointers, and each listener attribute ties one method to one bus
    // message. A handler missing from this list would simply not be called, and its line would be
    // absent from the trace.
    type.Field("gameStateProxy", &GameSide::gameStateProxy, {{"inject"}})
        .Field("listener", &GameSide::listener, {{"inject"}})
        .Method("OnStateChange", &GameSide::OnStateChange, {L(GameStateProxyEvent::ON_STATE_CHANGE)})
        .Method("OnSceneChange", &GameSide::OnSceneChange, {L(GameStateProxyEvent::ON_SCENE_CHANGE)})
        .Method("OnRequestSpin", &GameSide::OnRequestSpin, {L(ReelEvent::REQUEST_SPIN)})
        .Method("OnSpinReply", &GameSide::OnSpinReply, {L(NetworkProxy::SPIN_RESPONSE)})
        .Method("OnSpinDataSetup", &GameSide::OnSpinDataSetup, {L(ReelEvent::ON_SPIN_DATA_SETUP)})
        .Method("OnCountUp", &GameSide::OnCountUp, {L(UIEvent::REQUEST_SCROLLING_WIN)})
        .Method("OnSpinDown", &GameSide::OnSpinDown, {L(UIEvent::ON_SPIN_DOWN)})
        .Method("OnStripPos", &GameSide::OnStripPos, {L(ReelEvent::REFRESH_REEL_BY_STRIP_POS)})
        .Method("OnScreen", &GameSide::OnScreen, {L(ReelEvent::REFRESH_REEL_BY_SCREEN_SYMBOL)})
        .Method("OnRoundEnd", &GameSide::OnRoundEnd, {L(UIEvent::ON_SPIN_END_WITHOUT_WIN)})
        .Method("OnHideTransition", &GameSide::OnHideTransition, {L(TransitionEvent::REQUEST_HIDE)});
}
ENGINE_TYPE(FlowFixture::BackToBaseCmd, "FlowFixture.BackToBaseCmd") {
    // The base type is declared along with the field, so the command is known to the reflection as
    // an ICommand and not just as a struct of its own.
    type.Base<Korvane::ICommand>().Field("gameStateProxy", &FlowFixture::BackToBaseCmd::gameStateProxy, {{"inject"}});
}
ENGINE_TYPE(FlowFixture::ShowWinsCmd, "FlowFixture.ShowWinsCmd") {
    using FlowFixture::ShowWinsCmd;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &ShowWinsCmd::gameStateProxy, {{"inject"}})
        .Field("spinProxy", &ShowWinsCmd::spinProxy, {{"inject"}})
        .Field("balanceProxy", &ShowWinsCmd::balanceProxy, {{"inject"}})
        .Field("winProxy", &ShowWinsCmd::winProxy, {{"inject"}});
}

namespace {

using FlowFixture::trace;
using Json = nlohmann::ordered_json;
using Korvane::Slot::GameScene;
using Korvane::Slot::GameState;
using Korvane::Slot::StateSetting;
using Strings = std::vector<std::string>;

using devservertest::kMachine;
// The lobby hands this over as a number, while the requests carry it as the text "77", which is
// what the log checks look for.
constexpr int32_t kMachineID = 77;

// Builds one fresh command per type, in the order the types are written: Commands<A, B>() makes A,
// then appends the result of Commands<B>(), giving A, B.
template <class T, class... Rest>
std::vector<std::shared_ptr<Korvane::ICommand>> Commands() {
    std::vector<std::shared_ptr<Korvane::ICommand>> commands{std::make_shared<T>()};
    // Without the compile-time test the last type would ask for Commands<>(), which has no T and
    // does not compile.
    if constexpr (sizeof...(Rest) > 0) {
        auto rest = Commands<Rest...>();
        commands.insert(commands.end(), rest.begin(), rest.end());
    }
    return commands;
}

using slottest::MoveTo;
using slottest::Setting;

// A slot game opened from the lobby against the real devserver on 127.0.0.1: its Init scene runs
// the init flow, its Base scene the base flow, with the win display played by the test. The
// lobby's side (credit, the game's updates and events) is recorded.
class BaseFlowTest : public slottest::SlotSceneFixture {
protected:
    // Binds the network interface to the HTTP handler, so requests leave the process for real. The
    // refused-spin test relies on this binding when it casts the network to HTTPHandler and
    // changes its url.
    std::string Bindings() const override {
        return "    <BindMap><bind>Korvane.Slot.INetwork</bind><to>Korvane.Slot.HTTPHandler</to></BindMap>\n";
    }
    // The order matters: the server has to be running before the player signs in, and its port has
    // to be known before the lobby data names the server address. The callbacks are in place
    // before the bridge loads the game.
    void SetUp() override {
        SlotSceneFixture::SetUp();
        trace.clear();
        // A fresh folder means no bet level stored by an earlier run can leak in, so the game
        // opens on its first level.
        ASSERT_TRUE(engine::PlayerPrefs::Open(engine::testing::FreshFolder("baseflow") / "prefs.sqlite"));
        devserver::DevServer::Options options{engine::BuildPaths::Content(),
                                              engine::BuildPaths::Bundles(),
                                              0,
                                              engine::testing::FreshFolder("baseflow-server") / "players.sqlite",
                                              {}};
        // A fixed seed makes the rounds repeatable, which the search for a winning round depends
        // on.
        options.slotSeed = 7;
        // GameRequests counts entries in the server's record of requests, so this limit has to
        // stay above what one test sends.
        options.keptRequests = 4096;
        server = std::make_unique<devserver::DevServer>(options);
        port = server->Start();
        ASSERT_GT(port, 0);
        player = devservertest::SlotPlayer::SignIn(port, "flow");
        ASSERT_FALSE(player.token.empty());
        // Each frame waits a little for the HTTP pump. Replies come from a real server on another
        // thread, and without the wait the frame budget of RunUntil could be used up before one
        // arrives.
        httpHook =
            engine::Engine::AddFrameHook(engine::FramePhase::Input, [] { engine::HttpPump::Instance().Wait(2); });

        scene->AddComponent<Korvane::MonoListener>();
        GameBridge* bridge = GameBridge::Instance();
        // The token is read from the player at each call. A replacement token would be dropped,
        // and the next callback answers that no refresh is due.
        bridge->RegisterJWT([this] { return player.token; }, [](const std::string&) {});
        bridge->RegisterCheckJWTRefreshCallBack([] { return false; });
        bridge->RegisterSoundCheckCallBack([] { return true; });
        bridge->RegisterGetMaxBetIdCallBack([] { return 7; });
        bridge->RegisterGameToLobbyEvent(
            [this](Korvane::Slot::SlotGameToLobbyUpdate evt, const engine::ObjectArray& args) {
                using Korvane::Slot::SlotGameToLobbyUpdate;
                if (evt == SlotGameToLobbyUpdate::ON_CREDIT_CHANGE) {
                    // Storing the reported value closes the loop: the credit callback below
                    // returns it at the next query, so stakes and wins add up over several rounds
                    // as they would in a lobby.
                    lobbyCredit = args.at(0).As<int64_t>();
                    trace.push_back("credit " + std::to_string(lobbyCredit));
                } else if (evt == SlotGameToLobbyUpdate::ON_CREDIT_NOT_ENOUGH) {
                    trace.push_back("lobby: credit not enough");
                }
            },
            [this] { return lobbyCredit; });
        Korvane::Slot::SlotAgent::Install();
        bridge->SwitchSlotGameProvider();
        bridge->Load();
        // The cast is to a reference, so a provider of another type ends in an exception here and
        // not in a null pointer later.
        auto& agent = dynamic_cast<Korvane::Slot::SlotAgent&>(bridge->GameProvider());
        agent.LobbyToGameData().gameInfo.gameServerIp = "http://127.0.0.1:" + std::to_string(port) + "/game";
        // The optional has to hold a value before the machine id is written through it on the next
        // line.
        agent.LobbyToGameData().machineInfo = MachineInfo{};
        agent.LobbyToGameData().machineInfo->MachineID = kMachineID;
        agent.onGameStateChange.Add(
            [](int32_t state, int32_t) { trace.push_back("lobby state " + std::to_string(state)); });
        agent.onGameEventTrigger.Add([this](const std::string& evt, const engine::Any& param) {
            hostEvents.push_back(evt);
            // Every event name is kept, but the parameter is unpacked as a MessageRequest just for
            // a popup, the one event known here to carry it.
            if (evt == GameEvent::ON_MESSAGE_POPUP) popups.push_back(param.As<MessageRequest>());
        });
    }
    // Scenes go first, while the bus and the server still exist. Then the listener leaves the bus
    // and drops its proxies, the frame hook goes, and the server is stopped after the base fixture
    // has finished with the game.
    void TearDown() override {
        for (const engine::Ref<engine::GameObject>& root : roots)
            if (root) engine::Object::DestroyImmediate(root.Get());
        // The pointer is null when a test ended before Open injected it. The local copy also keeps
        // the bus alive through the call.
        if (auto listener = side.listener) listener->RemoveListener(&side);
        side = {};
        popups.clear();
        engine::Engine::RemoveFrameHook(httpHook);
        SlotSceneFixture::TearDown();
        if (server) server->Stop();
        engine::PlayerPrefs::Close();
    }

    ::LobbyToGameData& Lobby() {
        // Returns the agent's own data by reference, so an assignment in a test is seen by the
        // game. What the init request depends on has to be written before Open.
        return dynamic_cast<Korvane::Slot::SlotAgent&>(GameBridge::Instance()->GameProvider()).LobbyToGameData();
    }

    // Builds one scene root with its two controllers. The object is inactive while they receive
    // their scene and settings and is switched on last, so they start with both in place.
    engine::GameObject* Root(const std::string& name, GameScene sceneOf, std::vector<StateSetting> settings) {
        engine::GameObject* root = engine::GameObject::Create(name);
        // Kept so that TearDown can destroy the root whatever the outcome of the test.
        roots.emplace_back(root);
        root->SetActive(false);
        root->AddComponent<Korvane::Slot::SceneController>()->myScene = sceneOf;
        auto collection = std::make_shared<Korvane::Slot::StateSettingCollection>();
        collection->settings = std::move(settings);
        root->AddComponent<Korvane::Slot::GameStateController>()->settingsCollection = collection;
        root->SetActive(true);
        return root;
    }

    // Opens the game: both scenes, then the frames until the base game waits (or `until` holds).
    bool Open(const std::function<bool()>& until = {}) {
        // Injection comes first because the bus pointer used on the next line is itself injected.
        // Both precede the scenes, otherwise the first "state Init" would be missing from the
        // trace.
        Injector::Inject(&side);
        side.listener->AddListener(&side);
        auto init = std::make_shared<Korvane::Slot::InitFlowCmd>();
        init->gameID = kMachine;
        initCmd = init;
        // The level parser shares the Init state with the init command because it must hear the
        // notice of the init reply; the bet options are filled from there.
        Root("InitScene", GameScene::Init,
             {Setting(GameState::Init, {std::make_shared<Korvane::Slot::LvInfoParserCmd>(), init}),
              Setting(GameState::Transition, Commands<Korvane::Slot::TransitionCmd>())});
        using namespace Korvane::Slot;
        // A round walks this list from Idle to AfterShowWin and back to Idle. ShowScatter has no
        // command of its own here and just moves on, and ShowAllWin is played by the test's win
        // command.
        Root("BaseScene", GameScene::Base,
             {Setting(GameState::Init, Commands<BaseInitFlowCmd>()),
              Setting(GameState::Idle, Commands<BaseIdleFlowCmd>()),
              Setting(GameState::Prespin, Commands<BasePrespinFlowCmd>()),
              Setting(GameState::Spin, Commands<BaseSpinFlowCmd>()),
              Setting(GameState::RollComplete, Commands<BaseRollCompleteCmd>()),
              Setting(GameState::ShowScatter, {MoveTo(GameState::AfterScatter)}),
              Setting(GameState::AfterScatter, Commands<BaseAfterScatterCmd>()),
              Setting(GameState::ShowAllWin, Commands<FlowFixture::ShowWinsCmd>()),
              realShowWin ? Setting(GameState::ShowWin, Commands<BaseShowWinCmd>())
                          : Setting(GameState::ShowWin, {MoveTo(GameState::AfterShowWin)}),
              Setting(GameState::AfterShowWin, Commands<BaseAfterShowWinCmd>())});
        Root("FreeScene", GameScene::Free, {Setting(GameState::Init, Commands<FlowFixture::BackToBaseCmd>())});
        // The default condition suits a game that comes to rest in Idle. A replay does not get
        // there, so its test passes a condition of its own.
        return RunUntil(until ? until : [this] { return Waiting(); });
    }
    // Both parts are needed: the scene must be Base as well as the state Idle, so a passing state
    // of another scene does not end a wait.
    bool Waiting() {
        auto state = Shared<Korvane::Slot::GameStateProxy>();
        return state->curScene == GameScene::Base && state->curState == GameState::Idle;
    }
    // The frame limit turns a stuck flow into a false result for the caller to assert on, instead
    // of an endless loop.
    bool RunUntil(const std::function<bool()>& done, int frames = 600) {
        return engine::Engine::RunUntil(done, engine::RunLimit::Frames(frames));
    }
    // A spin press, then the frames until the game waits in Idle again.
    bool Press() {
        Shared<IListener>()->Broadcast(Korvane::Slot::UIEvent::ON_SPIN_DOWN);
        // Idle is both where a press starts and what the wait looks for. One frame in between lets
        // the round leave Idle; otherwise the wait could end before the round began. A refused
        // press stays in Idle and returns at once.
        engine::Engine::RunFrames(1);
        return RunUntil([this] { return Waiting(); });
    }
    // Filters by path, so the sign-in and other traffic do not count. The init request does, which
    // is why tests either expect it in the total or subtract a count taken earlier.
    size_t GameRequests() const {
        const auto requests = server->Requests();
        return static_cast<size_t>(std::count_if(requests.begin(), requests.end(), [](const std::string& path) {
            return path.find("ServerService/postMessage") != std::string::npos;
        }));
    }
    // The init request as it went out, from the transport's log.
    bool InitSent(const std::string& fragment) const {
        // One record has to hold both the request name and the fragment, so a spin request with
        // the same field does not match. Fragments are written with backslashes before the quotes
        // because the entity travels as JSON text inside JSON.
        for (const engine::LogRecord& record : log.Records())
            if (record.message.find("slot.init") != std::string::npos &&
                record.message.find(fragment) != std::string::npos)
                return true;
        return false;
    }
    // Read from the proxy at each call, so the result follows a change of bet level during the
    // test.
    int64_t TotalBet() { return Shared<Korvane::Slot::BalanceProxy>()->TotalBet(); }

    std::unique_ptr<devserver::DevServer> server;
    int port = 0;
    int32_t httpHook = 0;
    devservertest::SlotPlayer player;
    int64_t lobbyCredit = 100'000;
    // Open reads this once while it builds the Base scene, so it has to be set before.
    bool realShowWin = false;  // the base show-win command instead of a step straight on
    FlowFixture::GameSide side;
    std::shared_ptr<Korvane::Slot::InitFlowCmd> initCmd;
    std::vector<engine::Ref<engine::GameObject>> roots;
    Strings hostEvents;
    std::vector<MessageRequest> popups;
};

TEST_F(BaseFlowTest, TheInitReplyFillsTheModelsAndTheGameWaitsInTheBaseScene) {
    ASSERT_TRUE(Open());
    auto initProxy = Shared<Korvane::Slot::InitProxy>();
    auto balance = Shared<Korvane::Slot::BalanceProxy>();
    ASSERT_TRUE(initProxy->entity);
    EXPECT_EQ(initProxy->gameID, kMachine);
    // The reply gives the denominations as a list and the default as an index into it; at() makes
    // an index out of range fail loudly.
    const auto& denoms = *initProxy->entity->denoms;
    EXPECT_EQ(balance->denom, denoms.at(static_cast<size_t>(initProxy->entity->defaultDenomIdx)));
    EXPECT_EQ(balance->betOptions.Count(), initProxy->entity->validBetLevels->Count())
        << "the level parser heard the notice";
    EXPECT_EQ(balance->betLevel, 1) << "no stored level: the first";
    // The total is the bet times the 25 lines of this machine.
    EXPECT_EQ(TotalBet(), 25 * balance->Bet());
    EXPECT_TRUE(InitSent(R"(\"machineType\":\"sample25\")"));
    // An ordinary opening cancels the buff and names the machine. The replay sends cancelBuff
    // false, and both replay and tutorial send a null machineId.
    EXPECT_TRUE(InitSent(R"(\"recoverySeqNoList\":[\"\"],\"cancelBuff\":true,\"machineId\":\"77\")"));
    EXPECT_EQ(GameRequests(), 1u);

    // The lobby hears the request go out and its reply come in, the data, then the hand-over.
    const Strings lobbySide(trace.begin(), std::find(trace.begin(), trace.end(), "scene Base"));
    // The lobby state is 2 while a request is open and goes back to 1 with its reply, so this pair
    // brackets the init request.
    EXPECT_EQ(lobbySide,
              (Strings{"state Init", "lobby state 2", "lobby state 1", "credit 100000", "state Transition"}));
    // The second search starts at the position found by the first, so it succeeds only if the
    // completion event comes after the data event.
    const auto setup = std::find(hostEvents.begin(), hostEvents.end(), GameEvent::ON_INIT_DATA_SETUP);
    EXPECT_NE(setup, hostEvents.end());
    EXPECT_NE(std::find(setup, hostEvents.end(), GameEvent::ON_GAME_INIT_COMPLETE), hostEvents.end());
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f) << "the lobby has the sound on";

    // With no round played yet, every reel shows the last cell of its strip in table 0.
    const Strings base(std::find(trace.begin(), trace.end(), "scene Base"), trace.end());
    EXPECT_EQ(base, (Strings{"scene Base", "state Init", "reels at strip positions", "state Idle", "lobby state 0"}));
    auto reels = Shared<Korvane::Slot::ReelProxy>();
    auto spin = Shared<Korvane::Slot::SpinProxy>();
    ASSERT_TRUE(reels->refreshStripPos);
    // The sizes are asserted before the loop, which indexes both lists with the same counter.
    ASSERT_EQ(reels->refreshStripPos->size(), spin->strips.size());
    // Positions count from zero, so a strip of 40 cells is expected at position 39.
    for (size_t i = 0; i < spin->strips.size(); ++i)
        EXPECT_EQ((*reels->refreshStripPos)[i], static_cast<int32_t>(spin->strips[i].size()) - 1);
    EXPECT_EQ(spin->useTableIndex, 0);
}

TEST_F(BaseFlowTest, ABaseSpinGoesFromThePressToTheServersReplyTheReelsTheWinsAndTheCredit) {
    ASSERT_TRUE(Open());
    auto spin = Shared<Korvane::Slot::SpinProxy>();
    const int64_t bet = TotalBet();
    // Rounds until one wins: each takes the stake at the press and gives the win back at its end.
    bool won = false;
    // Losing rounds on the way to the first win are checked just as strictly, so the list below is
    // proved for them too. The bound of 40 keeps a run without wins from going on for ever.
    for (int round = 0; round < 40 && !won; ++round) {
        SCOPED_TRACE(round);
        trace.clear();
        const int64_t before = lobbyCredit;
        ASSERT_TRUE(Press());
        ASSERT_TRUE(spin->entity);
        const int64_t win = spin->totalWin;
        won = win > 0;
        // Two accounts are compared with the same sum. With a stake of 25 and a win of 40, the
        // server's credit and the lobby's both have to rise by 15.
        EXPECT_EQ(spin->entity->credit - spin->entity->beforeCredit, win - bet)
            << "the server's own account moved alike";
        EXPECT_EQ(lobbyCredit, before - bet + win);

        // The stake is off the credit before the state leaves Idle, and the reels start before the
        // request goes out. The reply is noted before the lobby state returns to 1 and before the
        // Spin state begins.
        Strings expected{"credit " + std::to_string(before - bet),
                         "state Prespin",
                         "reels spin",
                         "lobby state 1",
                         "lobby state 2",
                         "reply",
                         "lobby state 1",
                         "state Spin",
                         "reels told to stop",
                         "state RollComplete",
                         "state ShowScatter",
                         "state AfterScatter",
                         "state ShowAllWin",
                         "wins shown " + std::to_string(win),
                         "state ShowWin",
                         "state AfterShowWin"};
        // A round without a win reports no credit change at its end, so the line is expected for a
        // win alone.
        if (won) expected.push_back("credit " + std::to_string(before - bet + win));
        for (const char* last : {"round over", "state Idle", "lobby state 0"}) expected.push_back(last);
        EXPECT_EQ(trace, expected);
    }
    EXPECT_TRUE(won) << "no round of the seeded server won";
    // The request carries the bet per line, so the total is divided by the 25 lines again.
    EXPECT_TRUE(log.Contains(R"(\"betLine\":25,\"lineBet\":)" + std::to_string(bet / 25)));
    EXPECT_TRUE(
        log.Contains(R"(\"machineType\":\"sample25\",\"useItemId\":0,\"guideStateID\":0,\"machineId\":\"77\")"));
}

// The game server as a broken one: every spin gets a success status with an entity that is not one.
class BrokenGameServer {
public:
    // Takes the entity text to answer with. The route is set before the server starts, and the
    // handler captures this object, so it must stay where it is while the server runs; the test
    // holds it by unique_ptr.
    explicit BrokenGameServer(std::string entity) : entity_(std::move(entity)) {
        server_.Post("/game/ServerService/postMessage", [this](const httplib::Request&, httplib::Response& res) {
            // Status and code are those of a good spin reply, so the game accepts the envelope and
            // meets the trouble only when it reads the entity.
            const Json reply = {{"retstatus", {{"statuscode", 1000}, {"statusMsg", "Success"}}},
                                {"code", "h5.spinResponse"},
                                {"entity", entity_}};
            res.set_content(reply.dump(), "application/json");
        });
        port_ = testsupport::StartServer(server_, thread_);
    }
    // The server is stopped before the members go, because its handler reads entity_ from the
    // server's thread.
    ~BrokenGameServer() { testsupport::StopServer(server_, thread_); }
    // Has the same form as the address of the real server, so the handler's url can be swapped for
    // it directly.
    std::string Url() const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/game" + Korvane::Slot::HTTPHandler::POST_URL;
    }

private:
    std::string entity_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

TEST_F(BaseFlowTest, ARefusedSpinEndsInIdleWithAClearErrorAndThePlayersCreditUnchanged) {
    ASSERT_TRUE(Open());
    auto init = Shared<Korvane::Slot::InitProxy>();
    auto network = Shared<Korvane::Slot::NetworkProxy>();
    const int64_t bet = TotalBet();
    // The rows fail at different depths: before the round starts, at the server, and twice while
    // the reply is read. Rows with a broken server expect no devserver request, since their spin
    // goes to the other address.
    const struct Case {
        const char* name;
        int64_t credit;
        std::string machine;      // what the spin asks the server for
        const char* brokenReply;  // the entity a broken server answers with, or none
        const char* error;        // in the log
        size_t requests;          // spins that reach the devserver
    } cases[] = {
        {"a bet over the credit", bet - 1, kMachine, nullptr, "INSUFFICIENT BALANCE", 0},
        {"a spin the server refuses", 100'000, "nosuch", nullptr, "the spin was refused: ", 1},
        {"a reply with no entity", 100'000, kMachine, "garbage", "carries no entity", 0},
        {"a reply that does not map", 100'000, kMachine, R"({"spinResult": )", "cannot be read", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lobbyCredit = c.credit;
        // The spin request takes its machine from here, so a name unknown to the server is enough
        // to have the spin refused.
        init->gameID = c.machine;
        std::unique_ptr<BrokenGameServer> broken;
        auto& handler = dynamic_cast<Korvane::Slot::HTTPHandler&>(*network->network);
        // The real address is kept and put back straight after the press, so the next row and the
        // closing round reach the devserver again.
        const std::string url = handler.url;
        if (c.brokenReply) {
            broken = std::make_unique<BrokenGameServer>(c.brokenReply);
            handler.url = broken->Url();
        }
        // Taken before the press, because the init and earlier rows have already raised the count.
        const size_t sent = GameRequests();
        log.Clear();
        trace.clear();
        hostEvents.clear();
        ASSERT_TRUE(Press());
        handler.url = url;
        EXPECT_TRUE(log.Contains(c.error, engine::LogLevel::Warning));
        // Apart from the first row, the stake was already taken at the press, so an equal credit
        // here means that it was given back.
        EXPECT_EQ(lobbyCredit, c.credit) << "the credit the player had";
        EXPECT_EQ(GameRequests() - sent, c.requests);
        // A rejected reply must not stay queued, where a later round could take it for its own.
        EXPECT_EQ(network->bufferResponseQueue.size(), 0u);
        // The first row alone has less credit than the bet. It is turned away in Idle, so not even
        // a Prespin shows; the others leave Idle and must come back without reaching Spin.
        if (c.credit < bet) {
            EXPECT_EQ(trace, (Strings{"lobby: credit not enough"})) << "the round never starts";
            EXPECT_EQ(hostEvents, (Strings{GameEvent::ON_INSUFFICIENT_BALANCE}));
        } else {
            EXPECT_EQ(std::count(trace.begin(), trace.end(), "state Spin"), 0);
            EXPECT_EQ(trace.back(), "lobby state 0") << "the lobby sees the game idle";
        }
    }

    // The game goes on: the next round plays.
    init->gameID = kMachine;
    lobbyCredit = 100'000;
    trace.clear();
    // A plain press after all four failures shows that none of them left the flow stuck.
    ASSERT_TRUE(Press());
    EXPECT_NE(std::find(trace.begin(), trace.end(), "state Spin"), trace.end());
}

TEST_F(BaseFlowTest, ARecordedRoundNamedByTheLobbyIsReplayedFromTheInitReplyWithoutASpinRequest) {
    // A round the player played before, recorded by the server.
    Json bet = {{"betLine", 25}, {"lineBet", 1}, {"operation", "baseGame"}, {"denom", 1}};
    // The entity is sent as JSON text within the outer JSON, the form the game's own requests
    // have, hence the separate dump below.
    Json entity = {{"spinRequest", bet}, {"machineType", kMachine}, {"requestSN", "r1"}};
    // A client of its own plays the round, so the server has it on record while the game has not
    // seen it yet.
    httplib::Client client("127.0.0.1", port);
    const auto played = client.Post("/game/ServerService/postMessage", {{"Authorization", player.token}},
                                    Json{{"code", "slot.spin"}, {"entity", entity.dump()}}.dump(), "application/json");
    ASSERT_TRUE(played);
    // The reply is parsed twice, since its entity is text as well. A reply without an entity
    // becomes an empty object, leaves the sequence empty and stops at the assertion below.
    const Json recorded = Json::parse(Json::parse(played->body).value("entity", "{}"));
    const std::string seq = recorded.value("gameSeq", "");
    ASSERT_FALSE(seq.empty());
    // Has to be set before Open, because the init request carries it and the recorded round comes
    // back in that reply.
    Lobby().replaySeq = seq;

    auto state = Shared<Korvane::Slot::GameStateProxy>();
    // A replay rests in AfterShowWin and not in Idle, so the popup at its end serves as the
    // stopping point.
    ASSERT_TRUE(Open([this] { return !popups.empty(); }));
    EXPECT_TRUE(InitSent(R"(\"recoverySeqNoList\":[\")" + seq + R"(\"],\"cancelBuff\":false,\"machineId\":null)"));
    EXPECT_EQ(GameRequests(), 2u) << "the recorded spin and the init: the replay asks for no spin";
    auto spin = Shared<Korvane::Slot::SpinProxy>();
    ASSERT_TRUE(spin->entity);
    EXPECT_EQ(spin->entity->gameSeq, seq);
    // The fallback of -1 cannot equal a real win, so a missing field fails here and does not pass
    // as a round without a win.
    EXPECT_EQ(spin->totalWin, recorded["spinResult"].value("playerTotalWin", int64_t{-1}));
    EXPECT_EQ(spin->rngInfo.size(), 5u);

    const Strings base(std::find(trace.begin(), trace.end(), "scene Base"), trace.end());
    // Compared with a live round, the credit lines, the lobby state 2 and the reply are absent;
    // the path from Spin to AfterShowWin is the same.
    EXPECT_EQ(base, (Strings{"scene Base", "state Init", "reels show the screen", "state Prespin", "reels spin",
                             "lobby state 1", "state Spin", "reels told to stop", "state RollComplete",
                             "state ShowScatter", "state AfterScatter", "state ShowAllWin",
                             "wins shown " + std::to_string(spin->totalWin), "state ShowWin", "state AfterShowWin"}))
        << "no request, no stake and no win taken";
    EXPECT_EQ(lobbyCredit, 100'000);

    // The replay ends in a notice whose button closes the game.
    engine::Engine::RunFrames(5);
    EXPECT_EQ(state->curState, GameState::AfterShowWin);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].layoutSetting, 3);
    // Calling the callback presses the notice's button by hand. Besides asking for the game to
    // close, it must clear the replay flag and the sequence, or the next opening would replay the
    // round again.
    popups[0].callback(0);
    EXPECT_EQ(hostEvents.back(), GameEvent::REQUEST_GAMECLOSE);
    EXPECT_FALSE(Shared<Korvane::Slot::RecoveryProxy>()->isReplay);
    EXPECT_EQ(Lobby().replaySeq, "");
}

TEST_F(BaseFlowTest, ATutorialPlaysItsCannedRepliesWithoutAskingTheServer) {
    std::vector<Korvane::Protocol::SpinResponse> canned;
    // A winning round that triggers no feature and then a losing one, so both ends of a plain base
    // round are played.
    for (const auto& played : {slottest::sample::Find([](const auto& o) { return o.TotalWin() > 0 && !o.triggered; }),
                               slottest::sample::Find([](const auto& o) { return o.TotalWin() == 0; })}) {
        Korvane::Protocol::SpinResponse reply;
        // The canned reply carries the same code as a live one, so the flow can treat it as if it
        // had come from the server.
        reply.code = Korvane::Slot::NetworkProxy::SPIN_RESPONSE;
        reply.entity = Korvane::Protocol::FromJsonText<Korvane::Protocol::SpinResponseEntity>(played.text);
        canned.push_back(std::move(reply));
    }
    // Set before Open, as the game decides while opening whether it is in a tutorial.
    Lobby().guideData = engine::Any(canned);
    ASSERT_TRUE(Open());
    EXPECT_TRUE(Shared<Korvane::Slot::GuideProxy>()->isInGuide);
    EXPECT_TRUE(InitSent(R"(\"cancelBuff\":true,\"machineId\":null)")) << "the tutorial names no machine";

    auto spin = Shared<Korvane::Slot::SpinProxy>();
    const int64_t bet = TotalBet();
    for (const auto& reply : canned) {
        const int64_t before = lobbyCredit;
        ASSERT_TRUE(Press());
        ASSERT_TRUE(spin->entity);
        // The sequence ties each round to its own canned reply, which proves that they are used
        // one after the other in order.
        EXPECT_EQ(spin->entity->gameSeq, reply.entity->gameSeq);
        // Unlike a replay, a tutorial round does take the stake and pay the win.
        EXPECT_EQ(lobbyCredit, before - bet + spin->totalWin);
    }
    EXPECT_EQ(GameRequests(), 1u) << "the init alone";

    // With the canned replies used up the round does not start and the stake goes back.
    const int64_t before = lobbyCredit;
    trace.clear();
    // The third press has no reply left. It is refused before Spin, and no request goes out in its
    // place.
    ASSERT_TRUE(Press());
    EXPECT_TRUE(log.Contains("dummySpinResponses_entity is null", engine::LogLevel::Error));
    EXPECT_EQ(lobbyCredit, before);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "state Spin"), 0);
    EXPECT_EQ(GameRequests(), 1u);
}

TEST_F(BaseFlowTest, APressWhileTheLobbyHoldsTheGameIsIgnoredAndAnItemCardPlaysOnByItself) {
    ASSERT_TRUE(Open());
    auto agent = Shared<Korvane::Slot::SlotAgentProxy>();
    auto state = Shared<Korvane::Slot::GameStateProxy>();
    // The hold is taken and released under the same name.
    agent->OnSuspend(std::string("ShopPanel"));
    trace.clear();
    Shared<IListener>()->Broadcast(Korvane::Slot::UIEvent::ON_SPIN_DOWN);
    agent->OnUnsuspend(std::string("ShopPanel"));
    // A full second is longer than the half-second delay after which a card would start a round,
    // so a remembered press would have shown by now.
    engine::Engine::RunFor(1.0f);
    EXPECT_EQ(state->curState, GameState::Idle) << "the press is not remembered for the release";
    EXPECT_EQ(trace, Strings{});
    EXPECT_EQ(lobbyCredit, 100'000);

    // With a card in use each round goes on by itself half a second after the last, suspended or not.
    Lobby().useCardData = ItemInfo();
    // This id is what the spin request must carry as useItemId; without a card the field is 0.
    Lobby().useCardData->itemId = 5;
    agent->OnSuspend(std::string("ShopPanel"));
    // The same hold that made the first press vanish is in force again, but with a card in use the
    // press goes through.
    ASSERT_TRUE(Press());
    EXPECT_TRUE(log.Contains(R"(\"useItemId\":5)"));
    trace.clear();
    // A quarter of a second is still inside the half-second delay, so the state must not have
    // changed. The next two frames take it past the end.
    engine::Engine::RunFor(0.25);  // one frame
    EXPECT_EQ(state->curState, GameState::Idle);
    ASSERT_TRUE(RunUntil([&] { return state->curState == GameState::Prespin; }, 2));
    // The card is taken away while its round runs, so the Idle after that round finds none and
    // starts nothing.
    Lobby().useCardData.reset();
    agent->OnUnsuspend(std::string("ShopPanel"));
    ASSERT_TRUE(RunUntil([this] { return Waiting(); }));
    engine::Engine::RunFor(1.0f);
    EXPECT_EQ(state->curState, GameState::Idle) << "without the card the game waits for the player";
}

TEST_F(BaseFlowTest, AnItemCardFixesTheBetAtItsLevelAndPlaysItsRound) {
    ASSERT_TRUE(Open());
    auto balance = Shared<Korvane::Slot::BalanceProxy>();
    auto state = Shared<Korvane::Slot::GameStateProxy>();
    // Remembered before the card changes it; the proxy must later report the same level as the one
    // to return to.
    const int32_t own = balance->betLevel;
    ItemInfo card;
    card.itemId = 7;
    card.itemEffect.betLevel = std::prev(balance->betOptions.end())->first;  // the highest bet's level
    // If the card's level were the player's own, the checks below would pass without anything
    // having changed.
    ASSERT_NE(card.itemEffect.betLevel, own);
    Lobby().useCardData = card;
    // No press follows: using the card sets the bet and starts the round by itself within two
    // frames.
    Shared<IListener>()->Broadcast(Korvane::Slot::BaseIdleFlowCmd::ON_CARD_USE);
    EXPECT_EQ(balance->betLevel, card.itemEffect.betLevel);
    EXPECT_EQ(balance->beforeUsingCardBetLevel, own);
    ASSERT_TRUE(RunUntil([&] { return state->curState == GameState::Prespin; }, 2));
    EXPECT_TRUE(log.Contains(R"(\"useItemId\":7)"));
    Lobby().useCardData.reset();
}

TEST_F(BaseFlowTest, BackFromAFeatureTheBaseSceneShowsTheRoundsScreenAndItsWinAgainThenWaits) {
    ASSERT_TRUE(Open());
    auto spin = Shared<Korvane::Slot::SpinProxy>();
    const int64_t before = lobbyCredit;
    trace.clear();
    // Set right before the press and cleared by the win command, so this round alone goes to the
    // Free scene.
    FlowFixture::ShowWinsCmd::toFeature = true;
    // Waiting asks for the Base scene, so this single press covers the way to the Free scene and
    // back.
    ASSERT_TRUE(Press());
    const int64_t win = spin->totalWin;
    // One stake and one win, although the round passes through two scenes.
    EXPECT_EQ(lobbyCredit, before - TotalBet() + win);
    const Strings back(std::find(trace.begin(), trace.end(), "scene Free"), trace.end());
    Strings expected{"scene Free",         "state Init",       "scene Base",
                     "state Init",         "transition hides", "reels show the screen",
                     "state AfterScatter", "state ShowWin",    "state AfterShowWin"};
    // The win is credited after the return and not before the feature, so its line belongs to this
    // part of the trace.
    if (win > 0) expected.push_back("credit " + std::to_string(lobbyCredit));
    for (const char* last : {"round over", "state Idle", "lobby state 0"}) expected.push_back(last);
    EXPECT_EQ(back, expected) << "the round's wins are not shown all over again";
    std::vector<std::vector<int32_t>> screen;
    // Each column is copied out of its pointer, so the comparison below is by value and not by
    // address.
    for (const auto& column : *spin->entity->spinResult->baseGameResult->screenSymbol) screen.push_back(*column);
    EXPECT_EQ(Shared<Korvane::Slot::ReelProxy>()->refreshScreenSymbol, screen);
}

// Adds up the wins noted by the win command. The prefix has 11 characters with its last space, so
// "wins shown 40" yields 40; lines that start otherwise are skipped.
int64_t WinsShown(const Strings& lines) {
    int64_t total = 0;
    for (const std::string& line : lines)
        if (line.rfind("wins shown ", 0) == 0) total += std::stoll(line.substr(11));
    return total;
}

// The player starts a series of three from the auto-play button: the spin button presses the
// first spin, and each Idle after it the next, until the count is used up.
TEST_F(BaseFlowTest, AnAutoPlayOfThreeSpinsPlaysThreeRoundsThroughTheFlowAndRestsInIdle) {
    ASSERT_TRUE(Open());
    auto autoPlay = Shared<Korvane::Slot::AutoPlayProxy>();
    auto state = Shared<Korvane::Slot::GameStateProxy>();
    engine::GameObject* ui = engine::GameObject::Create("UI");
    roots.emplace_back(ui);
    ui->AddComponent<Korvane::Slot::SpinButtonView>();
    engine::Ref<Korvane::Slot::AutoPlayButtonView> button = ui->AddComponent<Korvane::Slot::AutoPlayButtonView>();
    // The option and the count are set before the button is toggled, so the series starts with its
    // limit of three.
    autoPlay->optionInfo.isAutoTimesOn = true;
    autoPlay->optionInfo.autoTimes = 3;
    const int64_t before = lobbyCredit;
    // Counted after Open, so that the init request stays out of the comparison with the three
    // rounds.
    const size_t sent = GameRequests();
    trace.clear();

    button->ToggleAutoPlayState(true);
    EXPECT_TRUE(RunUntil([&] { return state->curState != GameState::Idle; }, 1)) << "the first spin starts at once";
    // Waiting is also true between two rounds of the series, so the end is recognised by the
    // series being off as well.
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return !autoPlay->isAutoPlaying() && Waiting(); },
                                         engine::RunLimit::Seconds(30)));
    // Three more seconds give a surplus fourth round time to start and spoil the counts below.
    engine::Engine::RunFor(3.0f);
    EXPECT_EQ(state->curState, GameState::Idle) << "the series is over";
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "state Prespin"), 3);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "round over"), 3);
    EXPECT_EQ(GameRequests() - sent, 3u) << "one spin request a round";
    // Three stakes go out and the wins noted in the trace come back in, so the credit is checked
    // without knowing the results in advance.
    EXPECT_EQ(lobbyCredit, before - 3 * TotalBet() + WinsShown(trace));
    EXPECT_FALSE(Shared<Korvane::Slot::SlotAgentProxy>()->GameToLobbyData().isHanging);
}

TEST_F(BaseFlowTest, AutoPlayStopsInIdleWhenTheCreditIsShortOrWhenSwitchedOffDuringTheDelay) {
    ASSERT_TRUE(Open());
    auto autoPlay = Shared<Korvane::Slot::AutoPlayProxy>();
    auto state = Shared<Korvane::Slot::GameStateProxy>();
    const int64_t bet = TotalBet();
    const struct Case {
        const char* name;
        bool creditShort;  // after the round
    } cases[] = {{"credit short of the next bet", true}, {"switched off while Idle waits", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The credit drops at the end of the round, just before Idle, so the game finds it short
        // when it considers the next spin. The lambda refers to locals of the loop, so it is
        // removed again before they go.
        side.atRoundEnd = [&] {
            if (c.creditShort) lobbyCredit = bet - 1;
        };
        autoPlay->SetisAutoPlaying(true);
        trace.clear();
        hostEvents.clear();
        ASSERT_TRUE(Press());
        side.atRoundEnd = nullptr;
        const int64_t after = lobbyCredit;
        // With too little credit the series is already off on reaching Idle. In the other row it
        // must still be running, so that the next line can switch it off during the delay.
        EXPECT_EQ(autoPlay->isAutoPlaying(), !c.creditShort);
        if (!c.creditShort) autoPlay->SetisAutoPlaying(false);
        // Longer than the wait before the next automatic spin, so a round that should not follow
        // would show in the trace.
        engine::Engine::RunFor(2.0f);
        EXPECT_EQ(state->curState, GameState::Idle);
        EXPECT_FALSE(autoPlay->isAutoPlaying());
        // The one Prespin is that of the press above.
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "state Prespin"), 1) << "no round follows";
        EXPECT_EQ(lobbyCredit, after) << "no stake is taken";
        // The series has to end by its own look at the credit, and not by pressing and being
        // turned away.
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "lobby: credit not enough"), 0) << "no press was refused";
        // The first row left the credit below the bet, which would turn away the next row's press.
        lobbyCredit = 100'000;
    }
}

// Reels and count-up that end only at a press: a running emergency-stop series presses for the
// player in Spin and in ShowWin; a flag left over from a series ended does not.
TEST_F(BaseFlowTest, AnEmergencyStopSeriesStopsTheReelsAndCutsTheCountUpShortAtOnce) {
    realShowWin = true;
    ASSERT_TRUE(Open());
    // From here neither reels nor count-up end without a press, so any progress past Spin or
    // ShowWin proves that one was made.
    side.holdReels = side.holdCountUp = true;
    auto autoPlay = Shared<Korvane::Slot::AutoPlayProxy>();
    auto state = Shared<Korvane::Slot::GameStateProxy>();
    const struct Case {
        const char* name;
        bool autoPlaying;
        bool emgStop;
    } cases[] = {{"emergency-stop series", true, true}, {"ordinary series", true, false}, {"no series", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag is set before the series starts. In the last row it is on with no series
        // running, and must then have no effect.
        autoPlay->isAutoPlayEmgStop = c.emgStop;
        autoPlay->SetisAutoPlaying(c.autoPlaying);
        trace.clear();
        Shared<IListener>()->Broadcast(Korvane::Slot::UIEvent::ON_SPIN_DOWN);
        // All three rows run alike up to the reply; who presses after it is what separates them.
        ASSERT_TRUE(RunUntil([&] { return std::find(trace.begin(), trace.end(), "reply") != trace.end(); }));
        if (c.autoPlaying && c.emgStop) {
            ASSERT_TRUE(RunUntil([this] { return Waiting(); }, 60)) << "the round plays through by itself";
        } else {
            // A whole second without a press shows that the game stays in Spin and does not stop
            // the reels for the player.
            engine::Engine::RunFor(1.0f);
            EXPECT_EQ(state->curState, GameState::Spin) << "the reels spin until pressed";
            Shared<IListener>()->Broadcast(Korvane::Slot::UIEvent::ON_SPIN_DOWN);
            ASSERT_TRUE(RunUntil([&] { return state->curState == GameState::ShowWin; }));
            engine::Engine::RunFor(1.0f);
            EXPECT_EQ(state->curState, GameState::ShowWin) << "the count-up runs until pressed";
            Shared<IListener>()->Broadcast(Korvane::Slot::UIEvent::ON_SPIN_DOWN);
            ASSERT_TRUE(RunUntil([this] { return Waiting(); }));
        }
        // The game is back in Idle, and an ordinary or emergency-stop series would soon start
        // another round there, so it is switched off first.
        autoPlay->SetisAutoPlaying(false);
        // Gives the index of a line's first appearance, or the size of the trace when it is
        // missing.
        const auto at = [&](const char* line) { return std::find(trace.begin(), trace.end(), line) - trace.begin(); };
        // Adjacent lines mean that nothing else happened between the order to stop and the press
        // that stopped the reels.
        EXPECT_EQ(at("reels stop at the press"), at("reels told to stop") + 1);
        EXPECT_EQ(at("count-up ends at the press"), at("count-up") + 1);
        // If the count-up were the last line and the press missing, the check above would still
        // hold, since both sides equal the size. This one rules that out.
        EXPECT_LT(at("count-up ends at the press"), static_cast<std::ptrdiff_t>(trace.size()));
        EXPECT_EQ(trace.back(), "lobby state 0");
    }
}

}  // namespace
