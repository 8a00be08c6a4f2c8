/*
 * Plays the transition views, their mediators and the commands that drive them over the shared
 * message bus, and compares the messages heard with the exact order expected. A command or test
 * broadcasts a request, the view's animation runs as engine time advances, and its end is reported
 * back on the bus, where a waiting command picks it up. The views use small animator controllers
 * built from JSON, so timings are known. MessageLog listens beside the real parties from SetUp to
 * TearDown.
 */
#include "core/MessageListenerAttribute.h"
#include "engine/anim/AnimatorController.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/TransitionEvent.h"
#include "slot/framework/link/TransitionViewLink.h"
#include "slot/framework/state/GameStateProxyEvent.h"
#include "slot/framework/tests/SlotSceneFixture.h"
#include "slot/framework/ui/CameraEvent.h"
#include "slot/framework/ui/ChangeTransitionCmd.h"
#include "slot/framework/ui/TransitionCmd.h"
#include "slot/framework/ui/TransitionViewMediator.h"
#include "slot/framework/ui/TransitionViewMediator_Extra.h"

#include <string>
#include <vector>

namespace TransitionFixture {

// Writes down the transition's messages and the scene requests in the order they travel.
struct MessageLog {
    // Tests compare the whole list, so an extra or repeated message fails as much as a missing
    // one.
    std::vector<std::string> heard;
    void OnRequestShow() { heard.push_back("REQUEST_SHOW"); }
    void OnShowComplete() { heard.push_back("ON_SHOW_COMPLETE"); }
    void OnRequestHide() { heard.push_back("REQUEST_HIDE"); }
    void OnHideComplete() { heard.push_back("ON_HIDE_COMPLETE"); }
    void OnRequestScene() { heard.push_back("REQUEST_SCENE_CHANGE"); }
    void OnRequestShake() { heard.push_back("REQUEST_SHAKE"); }
};

}  // namespace TransitionFixture

ENGINE_TYPE(TransitionFixture::MessageLog, "TransitionFixture.MessageLog") {
    using Korvane::Slot::TransitionEvent;
    using TransitionFixture::MessageLog;
    // The attributes tie each method to its message. REQUEST_RESET_HIDE has no method here, so it
    // does not appear in the list even when it is broadcast.
    type.Method("OnRequestShow", &MessageLog::OnRequestShow, {MessageListenerAttribute(TransitionEvent::REQUEST_SHOW)})
        .Method("OnShowComplete", &MessageLog::OnShowComplete,
                {MessageListenerAttribute(TransitionEvent::ON_SHOW_COMPLETE)})
        .Method("OnRequestHide", &MessageLog::OnRequestHide, {MessageListenerAttribute(TransitionEvent::REQUEST_HIDE)})
        .Method("OnHideComplete", &MessageLog::OnHideComplete,
                {MessageListenerAttribute(TransitionEvent::ON_HIDE_COMPLETE)})
        .Method("OnRequestScene", &MessageLog::OnRequestScene,
                {MessageListenerAttribute(Korvane::Slot::GameStateProxyEvent::REQUEST_SCENE_CHANGE)})
        .Method("OnRequestShake", &MessageLog::OnRequestShake,
                {MessageListenerAttribute(Korvane::Slot::CameraEvent::REQUEST_SHAKE)});
}

namespace {

using namespace Korvane::Slot;

// Closes over the screen in half a second on "show" and opens in half a second on "hide"; the
// animation's events report both ends.
constexpr const char* kCurtain = R"({"name": "Curtain", "defaultState": "Open",
  "parameters": [{"name": "show", "type": "Trigger"}, {"name": "hide", "type": "Trigger"}],
  "states": [{"name": "Open", "length": 1, "loop": true}, {"name": "Closing", "length": 0.5},
             {"name": "Closed", "length": 1, "loop": true}, {"name": "Opening", "length": 0.5}],
  "transitions": [{"from": "Any State", "to": "Closing", "conditions": [{"mode": "If", "parameter": "show"}]},
                  {"from": "Any State", "to": "Opening", "conditions": [{"mode": "If", "parameter": "hide"}]},
                  {"from": "Closing", "to": "Closed", "hasExitTime": true, "exitTime": 1},
                  {"from": "Opening", "to": "Open", "hasExitTime": true, "exitTime": 1}],
  "events": [{"state": "Closing", "time": 1, "function": "OnShowComplete"},
             {"state": "Opening", "time": 1, "function": "OnHideComplete"}]})";

// The extra views' animation: its states are played by name.
constexpr const char* kExtraCurtain = R"({"name": "ExtraCurtain", "defaultState": "Idle",
  "states": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Show", "length": 0.5},
             {"name": "Hide", "length": 0.5}]})";

// Owns the listener and the view objects of a test. A test that takes `messages` off the bus puts
// it back, and one that destroys its objects itself clears `made`, so that TearDown finds both as
// it expects.
class TransitionTest : public slottest::SlotSceneFixture {
protected:
    void SetUp() override {
        SlotSceneFixture::SetUp();
        bus = Shared<IListener>();
        state = Shared<GameStateProxy>();
        bus->AddListener(&messages);
    }
    void TearDown() override {
        // The listener is a member of the fixture, so it leaves the bus before it is destroyed.
        bus->RemoveListener(&messages);
        for (engine::GameObject* object : made)
            if (object) engine::Object::DestroyImmediate(object);
        SlotSceneFixture::TearDown();
    }
    template <class View>
    View* MakeView(const char* controller, const std::string& key = {}) {
        engine::GameObject* object = engine::GameObject::Create("Transition" + key);
        made.push_back(object);
        // Inactive while the animator, its controller and the key are put in place; the view first
        // becomes active with all of them set.
        object->SetActive(false);
        object->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(
            engine::RuntimeAnimatorController::FromJson(controller, "curtain.controller.json"));
        View* view = object->AddComponent<View>();
        // Other views have no use for the key beyond the object's name, so it is assigned for this
        // type alone.
        if constexpr (std::is_same_v<View, TransitionView_Extra>) view->extraKey = key;
        object->SetActive(true);
        return view;
    }
    // Takes a command through setup, reset and execution and returns it at once, finished or not.
    // The caller holds the pointer while the command waits for messages.
    template <class Cmd>
    std::shared_ptr<Cmd> Enter() {
        auto cmd = std::make_shared<Cmd>();
        cmd->Setup();
        cmd->DoReset();
        cmd->Execute(nullptr);
        return cmd;
    }
    // Gives the name of the state on the first layer, which is enough to see what the mediator
    // last played.
    static std::string Playing(TransitionView_Extra* view) {
        return view->animator()->GetCurrentAnimatorStateInfo(0).name;
    }

    std::shared_ptr<IListener> bus;
    std::shared_ptr<GameStateProxy> state;
    TransitionFixture::MessageLog messages;
    std::vector<engine::GameObject*> made;
};

TEST_F(TransitionTest, TheSceneSwitchesOnlyOnceTheAnimationCoversTheScreenAndTheNextInitOpensIt) {
    MakeView<TransitionView>(kCurtain);
    state->curScene = GameScene::Base;
    state->nextScene = GameScene::Free;

    auto cmd = Enter<TransitionCmd>();
    // One frame is far shorter than the half second of Closing, so only the request has been sent.
    engine::Engine::RunFrames(1);
    EXPECT_EQ(messages.heard, std::vector<std::string>{"REQUEST_SHOW"}) << "still closing";
    EXPECT_FALSE(cmd->isJobComplete());
    // One second covers the half second of Closing. The event at its end sends ON_SHOW_COMPLETE,
    // and only that makes the command ask for the scene.
    engine::Engine::RunFor(1.0f);
    EXPECT_EQ(messages.heard, (std::vector<std::string>{"REQUEST_SHOW", "ON_SHOW_COMPLETE", "REQUEST_SCENE_CHANGE"}));
    EXPECT_TRUE(cmd->isJobComplete());
    // The command asks for the change but leaves the target scene as it was.
    EXPECT_EQ(state->nextScene, GameScene::Free);

    bus->Broadcast(TransitionEvent::REQUEST_HIDE);  // the new scene's init
    engine::Engine::RunFor(1.0f);
    EXPECT_EQ(messages.heard, (std::vector<std::string>{"REQUEST_SHOW", "ON_SHOW_COMPLETE", "REQUEST_SCENE_CHANGE",
                                                        "REQUEST_HIDE", "ON_HIDE_COMPLETE"}));

    messages.heard.clear();
    // Sent by hand while the command object still exists: a second REQUEST_SCENE_CHANGE would mean
    // that it was still listening.
    bus->Broadcast(TransitionEvent::ON_SHOW_COMPLETE);
    EXPECT_EQ(messages.heard, std::vector<std::string>{"ON_SHOW_COMPLETE"}) << "a finished command switches nothing";

    // Leaving the Init scene there is nothing to cover.
    messages.heard.clear();
    // From Init the request goes out inside Execute, with no frame run and no REQUEST_SHOW,
    // although a curtain is present.
    state->curScene = GameScene::Init;
    state->nextScene = GameScene::Base;
    auto first = Enter<TransitionCmd>();
    EXPECT_EQ(messages.heard, std::vector<std::string>{"REQUEST_SCENE_CHANGE"});
    EXPECT_TRUE(first->isJobComplete());
}

TEST_F(TransitionTest, TheFeaturesCurtainReportsThroughItsMediatorAndAHideTakenBackLeavesItClosed) {
    auto* view = MakeView<TransitionViewLink>(kCurtain);
    // The view's general mediator is its linked one, so code that knows only the base view reaches
    // the right mediator.
    EXPECT_EQ(view->mediator, view->mediator_Link);
    // A hide left from the last change is taken back before the curtain closes: it stays closed.
    bus->Broadcast(TransitionEvent::REQUEST_HIDE);
    // No frame runs between these broadcasts, so the hide trigger is still pending when it is
    // reset. Left set, it could open the curtain from whatever state it was in.
    bus->Broadcast(TransitionEvent::REQUEST_RESET_HIDE);
    bus->Broadcast(TransitionEvent::REQUEST_SHOW);
    // Closing takes half a second; the remaining time would let a leftover hide show itself by
    // opening the curtain.
    engine::Engine::RunFor(2.0f);
    EXPECT_EQ(view->animator()->GetCurrentAnimatorStateInfo(0).name, "Closed");
    EXPECT_EQ(messages.heard, (std::vector<std::string>{"REQUEST_HIDE", "REQUEST_SHOW", "ON_SHOW_COMPLETE"}));
}

TEST_F(TransitionTest, ADisabledTransitionLeavesTheBus) {
    TransitionView* view = MakeView<TransitionView>(kCurtain);
    view->gameObject()->SetActive(false);
    // Disabling the view also clears the mediator's reference to it.
    EXPECT_FALSE(view->mediator->view);
    messages.heard.clear();
    // The log handles these messages too, and Broadcast reports whether a handler took them, so it
    // has to step aside for the check.
    bus->RemoveListener(&messages);
    EXPECT_FALSE(bus->Broadcast(TransitionEvent::REQUEST_SHOW)) << "no handler is left bound";
    EXPECT_FALSE(bus->Broadcast(TransitionEvent::REQUEST_HIDE));
    bus->AddListener(&messages);
}

TEST_F(TransitionTest, TheFreeGameTriggersKeyServesTheClosingAndTheOpeningAndIsThenCleared) {
    TransitionView_Extra* base = MakeView<TransitionView_Extra>(kExtraCurtain);
    TransitionView_Extra* free = MakeView<TransitionView_Extra>(kExtraCurtain, "FreeTrigger");
    auto proxy = Shared<TransitionProxy>();
    // The command turns the scatter trigger into a transition key in the shared TransitionProxy,
    // where the mediator looks up which view to play.
    auto cmd = std::make_shared<ChangeTransitionCmd>();
    cmd->freeGameTriggerKey = "FreeTrigger";
    cmd->Setup();
    cmd->DoReset();
    cmd->Execute(nullptr);
    // Finished at once, yet it goes on listening for the trigger until it is put to sleep.
    EXPECT_TRUE(cmd->isJobComplete()) << "it never holds up its state";

    bus->Broadcast("WinEvent.ON_SCATTER_TRIGGER");
    ASSERT_EQ(proxy->nextTransitionKey(), std::optional<std::string>("FreeTrigger"));
    bus->Broadcast(TransitionEvent::REQUEST_SHOW);
    // The state is played by name straight from the broadcast, so no frame is needed before
    // looking.
    EXPECT_EQ(Playing(free), "Show");
    EXPECT_EQ(Playing(base), "Idle");
    bus->Broadcast(TransitionEvent::REQUEST_HIDE);
    EXPECT_EQ(Playing(free), "Hide");
    // The key outlives the show, so that the hide reaches the same view, and is dropped only by
    // the hide.
    EXPECT_FALSE(proxy->nextTransitionKey());
    bus->Broadcast(TransitionEvent::REQUEST_SHOW);
    EXPECT_EQ(Playing(base), "Show") << "the next transition is the base one again";

    // A key no view carries shows and hides the base animation, and is cleared too.
    proxy->SetNextTransition("Nowhere");
    // The base view was left in Show by the step above, so Hide here proves that the unknown key
    // fell back to it.
    bus->Broadcast(TransitionEvent::REQUEST_HIDE);
    EXPECT_EQ(Playing(base), "Hide");
    EXPECT_FALSE(proxy->nextTransitionKey());

    // Asleep with its state, the command no longer chooses.
    cmd->Sleep();
    bus->Broadcast("WinEvent.ON_SCATTER_TRIGGER");
    EXPECT_FALSE(proxy->nextTransitionKey());
}

TEST_F(TransitionTest, ExtraViewsRegisterOnceByKeyAndTheMediatorLeavesTheBusWhenTheLastGoes) {
    TransitionView_Extra* base = MakeView<TransitionView_Extra>(kExtraCurtain);
    TransitionView_Extra* free = MakeView<TransitionView_Extra>(kExtraCurtain, "FreeTrigger");
    // Started before the twin is made, because the error is logged while it registers.
    engine::LogCapture log;
    TransitionView_Extra* twin = MakeView<TransitionView_Extra>(kExtraCurtain, "FreeTrigger");
    EXPECT_TRUE(
        log.Contains("a second transition is registered under the key \"FreeTrigger\"", engine::LogLevel::Error));
    // Taken from the view now, because it is examined after the views are destroyed.
    auto mediator = base->mediator;
    EXPECT_EQ(mediator->view_FeatureDic.At("FreeTrigger").Get(), free) << "the first view keeps the key";

    // Unlike the plain TransitionView, which leaves the bus when disabled, an extra view stays
    // reachable while inactive.
    base->gameObject()->SetActive(false);
    bus->Broadcast(TransitionEvent::REQUEST_SHOW);
    EXPECT_EQ(Playing(base), "Show") << "registered when created, not when enabled";
    base->gameObject()->SetActive(true);

    messages.heard.clear();
    // The shake type is left in the shared CameraProxy, and the message announces it.
    free->RequestScreenShock(2);
    EXPECT_EQ(Shared<CameraProxy>()->ShakeType(), 2);
    EXPECT_EQ(messages.heard, std::vector<std::string>{"REQUEST_SHAKE"});

    for (TransitionView_Extra* view : {twin, free, base}) engine::Object::DestroyImmediate(view->gameObject());
    // The objects are gone already, so TearDown must not find them in the list.
    made.clear();
    EXPECT_FALSE(mediator->view_Base);
    EXPECT_TRUE(mediator->view_FeatureDic.empty());
    // Removed so that the result of Broadcast speaks for the mediator alone, then added again for
    // TearDown.
    bus->RemoveListener(&messages);
    EXPECT_FALSE(bus->Broadcast(TransitionEvent::REQUEST_SHOW)) << "nothing is left bound";
    bus->AddListener(&messages);
}

}  // namespace
