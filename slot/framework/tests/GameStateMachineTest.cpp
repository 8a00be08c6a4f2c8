/*
 * Runs the slot state machine on scene roots built in code and checks the order in which commands,
 * states and scenes follow one another. RecordCmd commands and a StateWatcher write to one shared
 * trace, so a single list shows how commands and model notices interleave. Tests ask the injected
 * GameStateProxy for a state or scene, advance frames to let the change take effect, and broadcast
 * DONE to finish commands that hold a state. The fixture loads the game through GameBridge before
 * it injects the proxy, and the roots are created after that. A separate test checks which
 * commands are tagged for which state.
 */
#include "core/MessageListenerAttribute.h"
#include "engine/loop/Engine.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/agent/SlotAgent.h"
#include "slot/framework/state/GameStateCommandAttribute.h"
#include "slot/framework/state/GameStateController.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/state/GameStateProxyEvent.h"
#include "slot/framework/state/SceneController.h"
#include "slot/framework/state/SceneController_NoGC.h"
#include "slot/framework/state/SimpleStateTransitionCmd.h"
#include "slot/framework/tests/SlotSceneFixture.h"
#include "slot/framework/tests/StateSettings.h"

namespace StateFixture {

// A global that outlives each test, so the fixture clears it during set-up.
std::vector<std::string> trace;
constexpr const char* DONE = "StateFixture.DONE";

// Records its run; finishes at once, on DONE, or (lazy) never.
struct RecordCmd : Korvane::ICommand {
    std::string name;
    bool finishAtOnce = false;
    // Filled by injection through the tag in the type registration below. It is dereferenced only
    // when requestScene is set.
    std::shared_ptr<Korvane::Slot::GameStateProxy> gameStateProxy;
    std::optional<Korvane::Slot::GameScene> requestScene;
    void Execute(engine::Behaviour*) override {
        trace.push_back(name);
        // Completion is marked before the scene is requested, so a command that does both is not
        // itself what the scene change waits for.
        if (finishAtOnce) SetisJobComplete(true);
        if (requestScene) gameStateProxy->RequestChangeScene(*requestScene);
    }
    // Leaves only a trace entry and does not complete the command.
    void Skip() override { trace.push_back(name + " skip"); }
    // Runs when DONE is broadcast. The first test shows that it reaches a command only while that
    // command is at work: one that has finished or has not yet started leaves no "done" entry.
    void OnDone() {
        trace.push_back(name + " done");
        SetisJobComplete(true);
    }
};

// Notes the state model's notices.
struct StateWatcher {
    // Both handlers read the new value from the model, as the notices bring no arguments, so
    // injection has to come before listening.
    std::shared_ptr<Korvane::Slot::GameStateProxy> gameStateProxy;
    void OnStateChange() { trace.push_back("state " + Korvane::Slot::GameStateName(gameStateProxy->curState)); }
    void OnSceneChange() { trace.push_back("scene " + Korvane::Slot::GameSceneName(gameStateProxy->curScene)); }
};

}  // namespace StateFixture

using namespace StateFixture;

ENGINE_TYPE(StateFixture::RecordCmd, "StateFixture.RecordCmd") {
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &RecordCmd::gameStateProxy, {{"inject"}})
        .Method("OnDone", &RecordCmd::OnDone, {MessageListenerAttribute(DONE)});
}
ENGINE_TYPE(StateFixture::StateWatcher, "StateFixture.StateWatcher") {
    type.Field("gameStateProxy", &StateWatcher::gameStateProxy, {{"inject"}})
        .Method("OnStateChange", &StateWatcher::OnStateChange,
                {MessageListenerAttribute(Korvane::Slot::GameStateProxyEvent::ON_STATE_CHANGE)})
        .Method("OnSceneChange", &StateWatcher::OnSceneChange,
                {MessageListenerAttribute(Korvane::Slot::GameStateProxyEvent::ON_SCENE_CHANGE)});
}

namespace {

using Korvane::Slot::GameScene;
using Korvane::Slot::GameState;
using Korvane::Slot::GameStateController;
using Korvane::Slot::SceneController;
using Korvane::Slot::StateSetting;
using Korvane::Slot::StateSettingCollection;

// A command with finishAtOnce false holds its state until DONE, unless it is lazy, in which case
// the state does not wait for it.
std::shared_ptr<RecordCmd> Rec(std::string name, bool finishAtOnce, bool lazy = false) {
    auto cmd = std::make_shared<RecordCmd>();
    cmd->name = std::move(name);
    cmd->finishAtOnce = finishAtOnce;
    cmd->isLazy = lazy;
    return cmd;
}

using slottest::MoveTo;
using slottest::Setting;

class GameStateMachineTest : public slottest::SlotSceneFixture {
protected:
    void SetUp() override {
        SlotSceneFixture::SetUp();
        trace.clear();
        // Registered before the game loads. Only state changes are kept, each as a pair of the two
        // numbers sent to the lobby; other updates are dropped.
        GameBridge::Instance()->RegisterGameToLobbyEvent(
            [this](Korvane::Slot::SlotGameToLobbyUpdate evt, const engine::ObjectArray& args) {
                if (evt == Korvane::Slot::SlotGameToLobbyUpdate::ON_GAME_STATE_CHANGE)
                    reports.push_back({args.at(0).As<int32_t>(), args.at(1).As<int32_t>()});
            },
            [] { return int64_t{0}; });
        Korvane::Slot::SlotAgent::Install();  // opened from the lobby
        GameBridge::Instance()->SwitchSlotGameProvider();
        GameBridge::Instance()->Load();
        // Injected before it listens, because its handlers use the proxy without a null check. The
        // test's own handle then points at the same model.
        Injector::Inject(&watcher);
        Shared<IListener>()->AddListener(&watcher);
        proxy = watcher.gameStateProxy;
    }
    void TearDown() override {
        // A root may already have been destroyed by an unload or by closing the game. The Ref then
        // tests false, where a raw pointer would dangle.
        for (const engine::Ref<engine::GameObject>& root : roots)
            if (root) engine::Object::DestroyImmediate(root.Get());
        // Both handles on the model are released before the base fixture tears the game down.
        proxy.reset();
        watcher.gameStateProxy.reset();
        SlotSceneFixture::TearDown();
    }

    // A scene root with its scene controller and state machine, loaded as a scene file loads it:
    // fields first, then the components come alive (and roots of other scenes hide themselves).
    engine::GameObject* Root(const std::string& name, GameScene scene, std::vector<StateSetting> settings,
                             bool unload = false, bool noGC = false) {
        engine::GameObject* root = engine::GameObject::Create(name);
        roots.emplace_back(root);
        root->SetActive(false);
        // Both controller types are set up through the base pointer, so the no-GC variant takes
        // the same scene and unload fields.
        SceneController* controller =
            noGC ? root->AddComponent<Korvane::Slot::SceneController_NoGC>() : root->AddComponent<SceneController>();
        controller->myScene = scene;
        controller->unloadWhenSceneChange = unload;
        auto collection = std::make_shared<StateSettingCollection>();
        collection->settings = std::move(settings);
        root->AddComponent<GameStateController>()->settingsCollection = collection;
        root->SetActive(true);
        return root;
    }

    StateWatcher watcher;
    std::shared_ptr<Korvane::Slot::GameStateProxy> proxy;
    std::vector<std::pair<int32_t, int32_t>> reports;
    std::vector<engine::Ref<engine::GameObject>> roots;
};

TEST_F(GameStateMachineTest, AStatesCommandsRunInOrderAndTheMachineMovesOnOnlyWhenAllAreDone) {
    Root("BaseGame", GameScene::Init,
         {Setting(GameState::Init, {Rec("a", true), Rec("b", false), MoveTo(GameState::Idle)}),
          Setting(GameState::Idle, {Rec("idle", false, true)})});
    // Waking the root only files a request for Init, and no frame has run yet.
    EXPECT_EQ(proxy->curState, GameState::None) << "the change takes effect at the end of the frame";
    engine::Engine::RunFrames(1);
    EXPECT_EQ(proxy->curState, GameState::Init);
    // MoveTo, the third command, leaves no entry of its own. Its request for Idle is already
    // waiting, but b is unfinished.
    EXPECT_EQ(trace, (std::vector<std::string>{"state Init", "a", "b"}));

    engine::Engine::RunFrames(5);
    EXPECT_EQ(proxy->curState, GameState::Init) << "b holds the state";
    Shared<IListener>()->Broadcast(DONE);
    // Finishing the last command does not switch the state inside the broadcast; the move comes
    // with the next frame.
    EXPECT_EQ(proxy->curState, GameState::Init);
    engine::Engine::RunFrames(1);
    EXPECT_EQ(proxy->curState, GameState::Idle);
    EXPECT_EQ(proxy->preState, GameState::Init);
    // DONE produced just one "done" entry: a had already finished and idle had not yet begun.
    EXPECT_EQ(trace, (std::vector<std::string>{"state Init", "a", "b", "b done", "state Idle", "idle"}));
    // One pair for each state entered, in order. The initial None is not reported.
    EXPECT_EQ(reports, (std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {2, 1}}));

    // A lazy command never holds its state up, and the same state asked again only re-runs it.
    proxy->RequestChangeState(GameState::Idle);
    // The idle command is still unfinished here, yet the repeated request goes through, since a
    // lazy command does not block.
    engine::Engine::RunFrames(1);
    EXPECT_EQ(trace.back(), "idle");
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "idle"), 2);
    EXPECT_EQ(reports.size(), 2u) << "no report for a repeated state";
    EXPECT_TRUE(log.Contains("Return transit to same state, Idle", engine::LogLevel::Warning));

    Shared<IListener>()->Broadcast(Korvane::Slot::GameStateProxyEvent::REQUEST_SKIP_STATE_JOBS);
    // The lazy command never completed, so it is still there to be skipped.
    EXPECT_EQ(trace.back(), "idle skip");
}

TEST_F(GameStateMachineTest, ASceneChangeWaitsForTheStateThenShowsOnlyTheNewScenesRootWhichStartsAtInit) {
    // The two commands split the roles: leave asks for the new scene and finishes at once, while
    // hold keeps Idle busy so that the wait can be seen.
    auto hold = Rec("hold", false);
    auto leave = Rec("leave", true);
    leave->requestScene = GameScene::Free;
    engine::GameObject* base =
        Root("BaseGame", GameScene::Init,
             {Setting(GameState::Init, {MoveTo(GameState::Idle)}), Setting(GameState::Idle, {leave, hold})});
    engine::GameObject* free = Root("FreeGame", GameScene::Free, {Setting(GameState::Init, {Rec("free init", true)})});
    // These two roots belong to scenes that are never entered, so their settings stay empty. They
    // differ only in controller type, to show how each treats the same unload flag when the scene
    // changes.
    engine::Ref<engine::GameObject> once = Root("Intro", GameScene::Bonus, {}, /*unload*/ true);
    engine::Ref<engine::GameObject> kept = Root("Gamble", GameScene::Gamble, {}, /*unload*/ true, /*noGC*/ true);
    std::vector<std::string> lobbyEvents;
    proxy->slotAgentProxy->SlotAgent().onGameEventTrigger.Add([&](const std::string& evt, const engine::Any& param) {
        lobbyEvents.push_back(evt + " " + param.As<std::string>());
    });
    // Already hidden before any frame has run, because its scene is not the current one.
    EXPECT_FALSE(free->activeSelf());
    engine::Engine::RunFrames(3);
    ASSERT_EQ(proxy->curState, GameState::Idle);
    engine::Engine::RunFrames(3);
    EXPECT_TRUE(base->activeSelf()) << "the scene change waits for hold";
    EXPECT_EQ(proxy->curScene, GameScene::Init);

    // Completes hold, the last thing the pending scene change was waiting for.
    Shared<IListener>()->Broadcast(DONE);
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(base->activeSelf());
    EXPECT_TRUE(free->activeSelf());
    EXPECT_EQ(proxy->curScene, GameScene::Free);
    // Remembers the scene just left. It stays set while the new scene goes through Init and is
    // cleared by the spin requested below.
    EXPECT_EQ(proxy->backFromScene(), GameScene::Init);
    EXPECT_EQ(lobbyEvents, (std::vector<std::string>{"ToLobby.ON_GAME_SCENE_CHANGE Free"}));
    engine::Engine::RunFrames(1);  // the destroyed root goes at the end of the frame
    EXPECT_FALSE(once) << "an unloading root goes at the first change";
    ASSERT_TRUE(kept) << "the no-GC root is only hidden";
    EXPECT_FALSE(kept->activeSelf());

    // The new scene does not carry on in Idle, where the old one stopped; it starts over at Init
    // with its own root's commands.
    EXPECT_EQ(proxy->curState, GameState::Init);
    EXPECT_EQ(trace.back(), "free init");
    // The free root has no setting for Spin, but entering the state is enough to clear the
    // remembered scene.
    proxy->RequestChangeState(GameState::Spin);
    engine::Engine::RunFrames(1);
    EXPECT_EQ(proxy->backFromScene(), GameScene::None) << "until the next spin";
}

TEST_F(GameStateMachineTest, AStateRequestDuringAPendingSceneChangeReplacesIt) {
    auto leave = Rec("leave", false);
    engine::GameObject* base = Root("BaseGame", GameScene::Init,
                                    {Setting(GameState::Init, {leave}), Setting(GameState::Idle, {Rec("idle", true)})});
    engine::Engine::RunFrames(1);
    proxy->RequestChangeScene(GameScene::Free);
    // The unfinished leave command keeps the scene request pending through these frames, so the
    // state request that follows meets it unfulfilled.
    engine::Engine::RunFrames(2);
    proxy->RequestChangeState(GameState::Idle);
    Shared<IListener>()->Broadcast(DONE);
    engine::Engine::RunFrames(2);
    // Only the latest request is carried out once the state is released: the move to Free is
    // dropped, not queued behind Idle.
    EXPECT_EQ(proxy->curScene, GameScene::Init);
    EXPECT_EQ(proxy->curState, GameState::Idle);
    EXPECT_TRUE(base->activeSelf());
}

TEST_F(GameStateMachineTest, ARequestedStateWithNoSettingIsReportedAndTheNextRequestMovesOn) {
    Root("BaseGame", GameScene::Init,
         {Setting(GameState::Init, {MoveTo(GameState::Spin)}), Setting(GameState::Idle, {Rec("idle", true)})});
    // One frame enters Init and the next enters Spin.
    engine::Engine::RunFrames(2);
    // The state changes even though there is nothing to run in it. The machine then rests there
    // until someone makes another request.
    EXPECT_EQ(proxy->curState, GameState::Spin);
    EXPECT_TRUE(log.Contains("No state setting for Spin", engine::LogLevel::Error));
    proxy->RequestChangeState(GameState::Idle);
    engine::Engine::RunFrames(1);
    EXPECT_EQ(proxy->curState, GameState::Idle);
    EXPECT_EQ(trace.back(), "idle");
}

TEST_F(GameStateMachineTest, ClosingTheGameStopsAndRemovesTheStateMachines) {
    // Held as a Ref so that the test can still ask about the root after it has been destroyed.
    engine::Ref<engine::GameObject> base =
        Root("BaseGame", GameScene::Init, {Setting(GameState::Init, {Rec("wait", false)})});
    engine::Engine::RunFrames(1);
    // Leaves a change waiting, so the game is closed while the machine still has work outstanding.
    proxy->RequestChangeState(GameState::Idle);  // pending: "wait" never finishes
    proxy.reset();
    watcher.gameStateProxy.reset();
    GameBridge::Instance()->GameProvider().Unload(nullptr);
    // Destruction takes effect at the end of a frame, so one has to run before the check.
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(base);
}

// The lists the authoring tools offer each state: the framework's flow commands by the states
// they are written for; a class without a tag is offered nowhere.
TEST(GameStateCommandTags, EachFrameworkFlowCommandIsTaggedWithTheStatesItIsWrittenFor) {
    using Korvane::Slot::GameStateCommandAttribute;
    // Each list is compared as a whole and in order, and the names stand alphabetically. Tagging
    // another command for one of these states therefore means adding it here in its place. The
    // empty lists are checks too: no command may be tagged for ShowWin or Transition.
    const std::pair<GameState, std::vector<std::string>> lists[] = {
        {GameState::Init, {"BaseInitFlowCmd", "FreeInitFlowCmd", "LuckyDrawInitFlowCmd", "WinScrollSettingParserCmd"}},
        {GameState::Idle, {"BaseIdleFlowCmd", "FreeIdleFlowCmd", "LuckyDrawIdleCmd"}},
        {GameState::Prespin, {"BasePrespinFlowCmd", "FreePrespinFlowCmd", "LuckyDrawPrespinFlowCmd"}},
        {GameState::Spin, {"BaseSpinFlowCmd", "FreeSpinFlowCmd", "LuckyDrawSpinCmd"}},
        {GameState::RollComplete, {"BaseRollCompleteCmd", "LuckyDrawRollCompleteCmd"}},
        {GameState::ShowScatter, {"FreeBoardShowScatterFlowCmd"}},
        {GameState::AfterScatter, {"BaseAfterScatterCmd"}},
        {GameState::AfterShowWin, {"AutoPlayCheckCmd", "BaseAfterShowWinCmd", "FreeAfterShowWinFlowCmd"}},
        {GameState::FeatureStart, {"FreeBoardFeatureStartFlowCmd"}},
        {GameState::FeatureComplete, {"FreeBoardFeatureCompleteFlowCmd", "FreeCompleteFlowCmd"}},
        {GameState::ShowWin, {}},
        {GameState::Transition, {}},
    };
    for (const auto& [state, commands] : lists) {
        std::vector<std::string> expected;
        for (const std::string& command : commands) expected.push_back("Korvane.Slot." + command);
        EXPECT_EQ(GameStateCommandAttribute::CommandsFor(state), expected) << static_cast<int>(state);
        for (const std::string& name : expected) {
            const GameStateCommandAttribute* tag = GameStateCommandAttribute::Of(name);
            // Stops the test here, as the next line dereferences the tag.
            ASSERT_NE(tag, nullptr) << name;
            // The tag must name this one state and no other, so a command that also served a
            // second state would fail here.
            EXPECT_EQ(tag->state, std::vector<GameState>{state}) << name;
        }
    }
    EXPECT_EQ(GameStateCommandAttribute::Of("Korvane.Slot.SimpleStateTransitionCmd"), nullptr) << "fills any state";
    // An unknown name and a known but untagged class give the same null result, so a caller cannot
    // tell them apart.
    EXPECT_EQ(GameStateCommandAttribute::Of("Korvane.Slot.NoSuchCmd"), nullptr);

    // A class written for several states is offered in each.
    struct Both : Korvane::ICommand {};
    // Tagged only after the loop above, whose exact lists for Idle and Spin would otherwise gain
    // this class. The lookup here goes by type, where the loop went by name.
    GameStateCommandAttribute::Tag<Both>(GameStateCommandAttribute({GameState::Idle, GameState::Spin}));
    ASSERT_NE(GameStateCommandAttribute::Of(typeid(Both)), nullptr);
    EXPECT_EQ(GameStateCommandAttribute::Of(typeid(Both))->state,
              (std::vector<GameState>{GameState::Idle, GameState::Spin}));
}

}  // namespace
