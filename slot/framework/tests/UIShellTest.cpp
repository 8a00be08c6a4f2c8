/*
 * Drives the spin button view and the background view through the shared message bus and the
 * shared GameStateProxy, then reads back which objects are active, how opaque the layers are and
 * how many presses were heard. For the button, Enter changes the game state and the view swaps its
 * two groups, while a click, a reel touch or auto-play travels the other way and ends as a spin
 * press that the counter hears. For the background, scenes are written into the proxy first and a
 * broadcast then starts the fades. Both fixtures build their object tree under one root, so
 * destroying the root ends a test's scene.
 */
#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "slot/framework/autoplay/AutoPlayProxy.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/state/GameStateProxyEvent.h"
#include "slot/framework/tests/SlotSceneFixture.h"
#include "slot/framework/ui/BackgroundControlMediator.h"
#include "slot/framework/ui/SpinButtonView.h"

#include <string>
#include <vector>

namespace UIShellFixture {

// Hears the spin press as the flow commands would.
struct SpinPressCounter {
    int presses = 0;
    // Reached through the registration below, not by a direct call, so a change here shows up only
    // when the message is really broadcast.
    void OnSpinDown() { ++presses; }
};

}  // namespace UIShellFixture

// AddListener receives just the counter's address. This registration is what links ON_SPIN_DOWN to
// OnSpinDown, and without it the counter would stay at 0 in each test.
ENGINE_TYPE(UIShellFixture::SpinPressCounter, "UIShellFixture.SpinPressCounter") {
    type.Method("OnSpinDown", &UIShellFixture::SpinPressCounter::OnSpinDown,
                {MessageListenerAttribute(Korvane::Slot::UIEvent::ON_SPIN_DOWN)});
}

namespace {

using Korvane::Slot::GameScene;
using Korvane::Slot::GameState;
using Korvane::Slot::GameStateProxy;
using Korvane::Slot::GameStateProxyEvent;
using Korvane::Slot::SpinButtonView;
using Korvane::Slot::UIEvent;

// A spin button as a game scene holds it: a spin and a stop group, each with a button bound to the
// view's click.
class UIShellTest : public slottest::SlotSceneFixture {
protected:
    void SetUp() override {
        SlotSceneFixture::SetUp();
        bus = Shared<IListener>();
        state = Shared<GameStateProxy>();
        // The bus is given the address of a fixture member, so TearDown has to take it out again
        // before the fixture object goes away.
        bus->AddListener(&counter);
        // The root has to exist before the two MakeGroup calls, because MakeGroup hangs each group
        // under it.
        root = engine::GameObject::Create("SpinButton");
        spinGroup = MakeGroup("Spin");
        stopGroup = MakeGroup("Stop");
        root->SetActive(false);  // the scene sets the fields before the view wakes
        view = root->AddComponent<SpinButtonView>();
        view->spinButtonGroup = spinGroup;
        view->stopButtonGroup = stopGroup;
        // Binding needs the view and the group's Button, so it comes after AddComponent and
        // MakeGroup. Both buttons call the same OnSpinClick, so a press counts alike whichever
        // group is shown.
        BindButton(spinGroup);
        BindButton(stopGroup);
        root->SetActive(true);
    }
    void TearDown() override {
        bus->RemoveListener(&counter);
        // Null when a test has destroyed the button itself and cleared the pointer. The groups are
        // children of the root and go with it.
        if (root) engine::Object::DestroyImmediate(root);
        SlotSceneFixture::TearDown();
    }
    engine::GameObject* MakeGroup(const std::string& name) {
        engine::GameObject* group = engine::GameObject::Create(name);
        group->transform()->SetParent(root->transform());
        group->AddComponent<engine::Button>();
        return group;
    }
    void BindButton(engine::GameObject* group) {
        group->GetComponent<engine::Button>()->onClick().AddListener(
            engine::Delegate<void()>::Bind(view.Get(), &SpinButtonView::OnSpinClick));
    }
    // Sets the scene before ChangeState runs, so listeners of the change see the new scene
    // together with the new state. curState is left alone here, so a caller that may enter the
    // same state twice resets it to None first.
    void Enter(GameScene scene, GameState next) {
        state->curScene = scene;
        state->nextState = next;
        state->ChangeState();
    }
    // Compares the groups' own flags, not whether they are visible in the scene, so the answer
    // stays meaningful while the root is inactive. If both flags agree the result is a text that
    // equals neither "spin" nor "stop", and the comparison fails with a readable message.
    std::string Shown() const {
        if (spinGroup->activeSelf() == stopGroup->activeSelf()) return "both or neither";
        return spinGroup->activeSelf() ? "spin" : "stop";
    }
    // Presses whichever of the two buttons is shown.
    void Tap() {
        (spinGroup->activeSelf() ? spinGroup : stopGroup)->GetComponent<engine::Button>()->onClick().Invoke();
    }

    // Held for the length of a test and fetched again in SetUp for the next one.
    std::shared_ptr<IListener> bus;
    std::shared_ptr<GameStateProxy> state;
    UIShellFixture::SpinPressCounter counter;
    engine::GameObject* root = nullptr;
    engine::GameObject* spinGroup = nullptr;
    engine::GameObject* stopGroup = nullptr;
    engine::Ref<SpinButtonView> view;
};

TEST_F(UIShellTest, TheSpinButtonBecomesAStopButtonFromPrespinUntilShowWinInTheReelScenes) {
    struct Case {
        GameScene scene;
        GameState state;
        const char* shown;  // "kept" when the state leaves the button as it was
    } cases[] = {
        {GameScene::Base, GameState::Init, "spin"},           {GameScene::Base, GameState::Idle, "spin"},
        {GameScene::Base, GameState::Prespin, "stop"},        {GameScene::Base, GameState::Spin, "kept"},
        {GameScene::Base, GameState::RollComplete, "kept"},   {GameScene::Base, GameState::ShowScatter, "kept"},
        {GameScene::Base, GameState::ShowWin, "spin"},        {GameScene::Base, GameState::AfterShowWin, "kept"},
        {GameScene::Free, GameState::Prespin, "stop"},        {GameScene::Free, GameState::Idle, "spin"},
        {GameScene::Free, GameState::FeatureStart, "kept"},   {GameScene::Link, GameState::Prespin, "stop"},
        {GameScene::Link, GameState::ShowWin, "spin"},        {GameScene::LuckyDraw, GameState::Init, "spin"},
        {GameScene::LuckyDraw, GameState::Idle, "kept"},      {GameScene::LuckyDraw, GameState::Prespin, "kept"},
        {GameScene::Gamble, GameState::Init, "kept"},         {GameScene::Bonus, GameState::Prespin, "kept"},
        {GameScene::Init, GameState::Idle, "kept"},           {GameScene::None, GameState::Idle, "kept"},
        {static_cast<GameScene>(6), GameState::Idle, "kept"},  // Base and Free together name no scene
    };
    for (const Case& c : cases) {
        // Both starting positions are needed to tell "kept" from a state that sets the button.
        // Base with Spin must give "spin" from spin and "stop" from stop, whereas Base with
        // Prespin must give "stop" from both.
        for (bool before : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << Korvane::Slot::GameSceneName(c.scene) << " " << Korvane::Slot::GameStateName(c.state)
                         << " from " << (before ? "spin" : "stop"));
            view->ToggleSpinStopButton(before);
            state->curState = GameState::None;  // every case is a change of state
            Enter(c.scene, c.state);
            // The table holds C strings, so the comparison goes through std::string to compare the
            // text and not the pointers. "kept" resolves to the position set just above, and the
            // other entries are taken as they stand.
            const std::string expected = std::string(c.shown) == "kept" ? (before ? "spin" : "stop") : c.shown;
            EXPECT_EQ(Shown(), expected);
        }
    }
}

TEST_F(UIShellTest, OneTapBroadcastsOneSpinPressInEveryStateWhicheverButtonIsShown) {
    const GameState states[] = {GameState::Init,         GameState::Idle,      GameState::Prespin,
                                GameState::Spin,         GameState::ShowWin,   GameState::AfterShowWin,
                                GameState::FeatureStart, GameState::Transition};
    // Gamble is a scene where the table above keeps the button for Init, so there the tap lands on
    // whatever the earlier steps left shown. The press has to arrive all the same.
    for (GameScene scene : {GameScene::Base, GameScene::Free, GameScene::Gamble}) {
        for (GameState s : states) {
            SCOPED_TRACE(testing::Message()
                         << Korvane::Slot::GameSceneName(scene) << " " << Korvane::Slot::GameStateName(s));
            state->curState = GameState::None;
            Enter(scene, s);
            // Cleared after Enter, so that only the tap is counted and not anything the change of
            // state might have caused.
            counter.presses = 0;
            Tap();
            EXPECT_EQ(counter.presses, 1);
        }
    }

    // A tap on the reels and a press of the auto-play button count as the same press.
    counter.presses = 0;
    // The counter is not reset between the two broadcasts: the reel touch brings it to 1 and the
    // auto-play button to 2.
    bus->Broadcast("ReelEvent.ON_TOUCH_REEL");
    EXPECT_EQ(counter.presses, 1);
    bus->Broadcast("AutoPlayButtonEvent.ON_AUTO_PLAY_BUTTON_CLICK");
    EXPECT_EQ(counter.presses, 2);
}

TEST_F(UIShellTest, SwitchingAutoPlayOnPressesSpinOnceAndSwitchingItOffNever) {
    auto autoPlay = Shared<Korvane::Slot::AutoPlayProxy>();
    Enter(GameScene::Base, GameState::Idle);
    struct Step {
        // The value handed to SetisAutoPlaying. The expected count is cumulative and rises only
        // when the value goes from off to on: on gives 1, on again stays at 1, two offs stay at 1,
        // and the next on gives 2.
        bool on;
        int presses;  // so far
    } steps[] = {{true, 1}, {true, 1}, {false, 1}, {false, 1}, {true, 2}};
    for (const Step& step : steps) {
        autoPlay->SetisAutoPlaying(step.on);
        EXPECT_EQ(counter.presses, step.presses) << (step.on ? "on" : "off");
    }
}

TEST_F(UIShellTest, TheButtonHearsTheBusOnlyWhileEnabledAndLeavesNoHandlerBehind) {
    Enter(GameScene::Base, GameState::Idle);
    ASSERT_EQ(Shown(), "spin");

    // Broadcast's result tells whether a handler is bound under the name. The counter does not
    // disturb this check, because it listens to ON_SPIN_DOWN and to none of the three names below.
    root->SetActive(false);
    EXPECT_FALSE(bus->Broadcast("ReelEvent.ON_TOUCH_REEL")) << "no handler is left bound under the name";
    EXPECT_FALSE(bus->Broadcast("AutoPlayButtonEvent.ON_AUTO_PLAY_BUTTON_CLICK"));
    EXPECT_FALSE(bus->Broadcast(GameStateProxyEvent::ON_STATE_CHANGE));
    EXPECT_EQ(counter.presses, 0);
    // The state moves on while the button is off. The flag checked next is the stop group's own
    // one, so the inactive root cannot be the reason for the false.
    Enter(GameScene::Base, GameState::Prespin);
    EXPECT_EQ(stopGroup->activeSelf(), false) << "a disabled button follows no state";
    EXPECT_FALSE(view->mediator->view) << "the mediator forgets the view that left";

    // Enabled twice over: each handler is bound once.
    root->SetActive(true);
    // Enabling the root has already registered the view, so this is the second registration. A
    // handler bound twice would turn the one reel touch below into two presses.
    view->mediator->Register(view.Get());
    bus->Broadcast("ReelEvent.ON_TOUCH_REEL");
    EXPECT_EQ(counter.presses, 1);
    // Prespin was already entered while the button was off, so the way through ShowWin makes the
    // next Prespin a real change of state.
    Enter(GameScene::Base, GameState::ShowWin);
    EXPECT_EQ(Shown(), "spin");
    Enter(GameScene::Base, GameState::Prespin);
    EXPECT_EQ(Shown(), "stop");

    // A destroyed button takes its handlers with it.
    std::shared_ptr<Korvane::Slot::SpinButtonViewMediator> mediator = view->mediator;
    // The copied shared pointer keeps the mediator alive past its view, so its view reference can
    // still be read after the destruction.
    engine::Object::DestroyImmediate(root);
    // Tells TearDown that nothing is left to destroy.
    root = nullptr;
    EXPECT_FALSE(mediator->view);
    EXPECT_FALSE(bus->Broadcast(GameStateProxyEvent::ON_STATE_CHANGE));
}

// Base and free layers, all three effect overlays, under one background view.
class BackgroundTest : public slottest::SlotSceneFixture {
protected:
    using View = Korvane::Slot::BackgroundControlView;
    void SetUp() override {
        SlotSceneFixture::SetUp();
        root = engine::GameObject::Create("Background");
        view = root->AddComponent<View>();
        // Walks pointers to members so that the six renderer fields get the same treatment. Each
        // layer becomes a child of the root and is destroyed with it.
        for (auto field : {&View::baseGameFG, &View::baseGameMG, &View::baseGameBG, &View::freeGameFG,
                           &View::freeGameMG, &View::freeGameBG}) {
            engine::GameObject* layer = engine::GameObject::Create("Layer");
            layer->transform()->SetParent(root->transform());
            // The member pointer is applied to the raw pointer from Get, since view is a Ref and
            // not a plain pointer.
            view.Get()->*field = layer->AddComponent<engine::SpriteRenderer>();
        }
        for (auto field : {&View::baseGameBG_Effect, &View::freeGameBG_Effect, &View::linkGameBG_Effect}) {
            engine::GameObject* effect = engine::GameObject::Create("Effect");
            effect->transform()->SetParent(root->transform());
            view.Get()->*field = effect;
        }
        state = Shared<GameStateProxy>();
    }
    void TearDown() override {
        if (root) engine::Object::DestroyImmediate(root);
        SlotSceneFixture::TearDown();
    }
    // Sets both layer sets' alpha at once, then switches and lets the fades run out.
    void Switch(float baseAlpha, float freeAlpha, GameScene from, GameScene to) {
        for (auto* layer : Layers(true)) layer->color.a = baseAlpha;
        for (auto* layer : Layers(false)) layer->color.a = freeAlpha;
        // The switch depends on both the scene left and the scene entered, so both are written
        // before the request goes out.
        state->preScene = from;
        state->curScene = to;
        Shared<IListener>()->Broadcast(Korvane::Slot::LinkEvent::REQUEST_SWITCH_BACKGROUND);
        // Has to outlast the fades, because the callers compare final alphas and not values on the
        // way.
        engine::Engine::RunFor(1.25f);
    }
    // The order is front, middle, back for either set, and the strings compared in the tests list
    // the alphas in the same order.
    std::vector<engine::SpriteRenderer*> Layers(bool base) const {
        if (base) return {view->baseGameFG, view->baseGameMG, view->baseGameBG};
        return {view->freeGameFG, view->freeGameMG, view->freeGameBG};
    }
    std::string Alphas() const {
        std::string out;
        for (bool base : {true, false}) {
            out += base ? "base" : " free";
            // Adding 0.5 before the cast rounds to whole percent, so 0.996 reads as 100 and 0.004
            // as 0. A tiny remainder at the end of a fade does not break the comparison.
            for (auto* layer : Layers(base)) out += " " + std::to_string(static_cast<int>(layer->color.a * 100 + 0.5f));
        }
        return out;
    }
    // One digit per effect in the order base, free, link, so "010" means that only the free effect
    // is active.
    std::string Effects() const {
        std::string out;
        for (engine::GameObject* effect :
             {view->baseGameBG_Effect.Get(), view->freeGameBG_Effect.Get(), view->linkGameBG_Effect.Get()})
            out += effect->activeSelf() ? "1" : "0";
        return out;
    }

    engine::GameObject* root = nullptr;
    engine::Ref<View> view;
    std::shared_ptr<GameStateProxy> state;
};

TEST_F(BackgroundTest, EachSceneFadesOnlyTheLayersItNamesAndShowsItsOwnEffect) {
    struct Case {
        float baseAlpha, freeAlpha;
        GameScene from, to;
        const char* alphas;
        const char* effects;  // base, free, link
    } cases[] = {
        {0, 1, GameScene::Free, GameScene::Base, "base 100 100 100 free 100 100 100", "100"},
        {1, 1, GameScene::Base, GameScene::Free, "base 0 0 0 free 100 100 100", "010"},
        {1, 0, GameScene::Free, GameScene::Free, "base 100 100 100 free 100 100 100", "010"},
        {1, 1, GameScene::Free, GameScene::Link, "base 0 0 0 free 0 0 0", "001"},
        {1, 0, GameScene::Link, GameScene::Free, "base 100 100 100 free 100 100 100", "010"},
        {1, 0, GameScene::Base, GameScene::Gamble, "base 100 100 100 free 0 0 0", "010"},
    };
    // The rows share one view and depend on their order where effects are concerned: Gamble
    // expects "010" because the row before it ended in Free. The alphas are set afresh by each
    // row, so a value that stays shows a layer the switch left alone. In Free to Base, the free
    // layers start at 1 and still read 100 while the base layers rise from 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << Korvane::Slot::GameSceneName(c.from) << " to "
                                        << Korvane::Slot::GameSceneName(c.to));
        Switch(c.baseAlpha, c.freeAlpha, c.from, c.to);
        EXPECT_EQ(Alphas(), c.alphas);
        EXPECT_EQ(Effects(), c.effects) << "a scene without effect keeps the last one";
    }
}

TEST_F(BackgroundTest, ADisabledOrDestroyedBackgroundIsNotSwitchedAndItsFadesStop) {
    root->SetActive(false);
    EXPECT_FALSE(Shared<IListener>()->Broadcast(Korvane::Slot::LinkEvent::REQUEST_SWITCH_BACKGROUND));
    root->SetActive(true);
    // After the root is enabled again the request has to be heard once more, and the result equals
    // the same switch in the table above.
    Switch(1, 1, GameScene::Base, GameScene::Free);
    EXPECT_EQ(Alphas(), "base 0 0 0 free 100 100 100");

    state->preScene = GameScene::Free;
    state->curScene = GameScene::Base;
    Shared<IListener>()->Broadcast(Korvane::Slot::LinkEvent::REQUEST_SWITCH_BACKGROUND);
    // One frame puts the fades in progress, so the destruction meets running tweens and not ones
    // still to start or already over.
    engine::Engine::RunFrames(1);
    engine::Object::DestroyImmediate(root);
    root = nullptr;
    EXPECT_EQ(engine::Tweens::TotalActiveTweens(), 0);
    // Runs on after the destruction, so a callback that outlived its layers would have the chance
    // to fire here.
    engine::Engine::RunFrames(8);
}

}  // namespace
