/*
 * Measures the time and heap allocations of an idle slot game's UI per frame, and of redrawing a
 * credit in digit artwork. Both benchmarks start from a ShellScene, which resets the engine, puts
 * it on a manual clock, sets up the injection map and only then builds the shell; its destructor
 * tears this down again. The timed loops read the shared allocation counter just before and just
 * after the measured call and report the mean per iteration.
 */
#include "app/bridge/GameBridge.h"
#include "core/InjectSettingContainer.h"
#include "core/Injector.h"
#include "core/XMLParser.h"
#include "core/extensions/CustomStringExtension.h"
#include "engine/anim/AnimatorController.h"
#include "engine/bench/support/CountingAllocator.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Button.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/tests/SlotSceneFixture.h"
#include "slot/framework/ui/BackgroundControlMediator.h"
#include "slot/framework/ui/CustomizedNumberSystem.h"
#include "slot/framework/ui/GameCameraMediator.h"
#include "slot/framework/ui/SpinButtonView.h"
#include "slot/framework/ui/TextBoardLabel.h"
#include "slot/framework/ui/TransitionViewMediator.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>
#include <memory>

using benchsupport::allocations;
using namespace Korvane::Slot;

namespace {

// Open loops as the resting state; only the show trigger leads out of it, and no transition leads
// back from Closing.
constexpr const char* kCurtain = R"({"name": "Curtain", "defaultState": "Open",
  "parameters": [{"name": "show", "type": "Trigger"}, {"name": "hide", "type": "Trigger"}],
  "states": [{"name": "Open", "length": 1, "loop": true}, {"name": "Closing", "length": 0.5}],
  "transitions": [{"from": "Any State", "to": "Closing", "conditions": [{"mode": "If", "parameter": "show"}]}],
  "events": [{"state": "Closing", "time": 1, "function": "OnShowComplete"}]})";

// The new object is parented before the caller adds components to it, so under an inactive parent
// those components are added inactive too.
engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent->transform());
    return child;
}

engine::Camera* AddCamera(engine::GameObject* parent, const char* name) {
    engine::GameObject* object = Child(parent, name);
    auto* camera = object->AddComponent<engine::Camera>();
    camera->orthographic = true;
    object->AddComponent<CameraFit>();
    return camera;
}

// The frame of controls around a slot game's reels, idle in the base game: the spin button,
// the backgrounds, the transition curtain, the camera rig, a credit in digit artwork and a
// board label, every view registered with its mediator.
engine::GameObject* BuildIdleShell() {
    engine::GameObject* shell = engine::GameObject::Create("Shell");
    // Kept inactive while the tree is built, so that Awake and OnEnable run at the activation
    // below, when the fields they may read are filled.
    shell->SetActive(false);

    engine::GameObject* spin = Child(shell, "SpinButton");
    auto* button = spin->AddComponent<SpinButtonView>();
    button->spinButtonGroup = Child(spin, "Spin");
    button->stopButtonGroup = Child(spin, "Stop");
    // Both button groups share one click handler on the view.
    for (engine::GameObject* group : {button->spinButtonGroup.Get(), button->stopButtonGroup.Get()})
        group->AddComponent<engine::Button>()->onClick().AddListener(
            engine::Delegate<void()>::Bind(button, &SpinButtonView::OnSpinClick));

    engine::GameObject* backgrounds = Child(shell, "Background");
    auto* background = backgrounds->AddComponent<BackgroundControlView>();
    // Walks pointers to members, so that the six layer fields each get a renderer on an object of
    // their own.
    for (auto field :
         {&BackgroundControlView::baseGameFG, &BackgroundControlView::baseGameMG, &BackgroundControlView::baseGameBG,
          &BackgroundControlView::freeGameFG, &BackgroundControlView::freeGameMG, &BackgroundControlView::freeGameBG})
        background->*field = Child(backgrounds, "Layer")->AddComponent<engine::SpriteRenderer>();

    engine::GameObject* curtain = Child(shell, "Transition");
    curtain->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(
        engine::RuntimeAnimatorController::FromJson(kCurtain, "curtain.controller.json"));
    curtain->AddComponent<TransitionView>();

    engine::GameObject* rigObject = Child(shell, "CameraRig");
    auto* rig = rigObject->AddComponent<GameCamera>();
    rig->gameCam = AddCamera(rigObject, "GameCam");
    rig->bgCam = AddCamera(rigObject, "BgCam");
    rig->uiCam = AddCamera(rigObject, "UICam");

    engine::GameObject* digit = Child(shell, "Digit");
    digit->AddComponent<engine::SpriteRenderer>();
    auto* credit = Child(shell, "Credit")->AddComponent<CustomizedNumberSystem>();
    auto art = std::make_shared<CustomizedNumberSetting>();
    // One sprite per character that a credit can hold here: the ten digits and the thousands
    // comma.
    for (const char* key : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ","})
        art->settings.push_back({key, engine::Sprite::Create(nullptr, key), 60});
    credit->numberSettingObj = art;
    credit->baseItem = digit;
    // Room for the longest credit: the largest int64_t has 19 digits, and 6 commas between its
    // groups of three make 25 characters.
    credit->maxItemCount = 25;

    engine::GameObject* board = Child(shell, "Board");
    auto* label = board->AddComponent<TextBoardLabel>();
    label->tmpLabel = board->AddComponent<engine::TextMesh>();
    label->useSprite = true;

    // Wakes the whole tree at once; the number and the text are set after this, on components that
    // are already active.
    shell->SetActive(true);
    credit->SetNumber(CustomStringExtension::ToCredit(std::numeric_limits<int64_t>::max()));
    label->Settext("12,500");
    return shell;
}

// A game scene with its binding map holding the idle shell, on the manual clock.
struct ShellScene {
    ShellScene() {
        // The benchmark library may call a benchmark function several times while it settles the
        // iteration count, so each scene starts from a reset engine.
        engine::Engine::Reset();
        engine::Engine::UseManualClock(1.0f / 60);
        engine::Log::SetConsoleEnabled(false);
        scene = engine::GameObject::Create("SlotScene");
        // The binding map has to be in place before the shell is built, since its views look up
        // their mediators when they wake.
        scene->AddComponent<ZentIoC::InjectSettingContainer>()->setting = {XMLParser().ParseMap(slottest::SceneMap())};
        shell = BuildIdleShell();
    }
    ~ShellScene() {
        // The shell goes first, while the injector and the binding map still exist, because views
        // deal with their mediators as they are disabled. The scene that holds the map is
        // destroyed only after the injector is released.
        engine::Object::DestroyImmediate(shell);
        GameBridge::Instance()->OnRelease();
        Injector::Release();
        GameBridge::SlotProviderFactory() = {};
        engine::Object::DestroyImmediate(scene);
        engine::Engine::Reset();
    }
    engine::GameObject* scene = nullptr;
    engine::GameObject* shell = nullptr;
};

// One frame of the idle shell: nothing in it should allocate.
void BM_IdleSlotShellFrame(benchmark::State& state) {
    ShellScene shellScene;
    auto gameState = Injector::Get(*engine::TypeRegistry::Of<GameStateProxy>()).As<GameStateProxy>();
    // ChangeState moves to nextState, so the scene and the next state are set before the call.
    gameState->curScene = GameScene::Base;
    gameState->nextState = GameState::Idle;
    gameState->ChangeState();
    // At 1/60 s a frame this is 2 s of game time, spent before counting begins.
    engine::Engine::RunFrames(120);  // warm up: starts run, lists reach their working size

    uint64_t allocated = 0;
    for (auto _ : state) {
        // Sampling right around Tick keeps allocations made elsewhere out of the sum. Relaxed
        // order is enough, as only the count is read and no other data depends on it.
        const uint64_t before = allocations.load(std::memory_order_relaxed);
        engine::Engine::Tick();
        allocated += allocations.load(std::memory_order_relaxed) - before;
    }
    // A mean, so a rare allocation shows as a fraction: one in 100 frames reports 0.01.
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_IdleSlotShellFrame)->Unit(benchmark::kMicrosecond);

// A credit label following a count-up: each new value redraws the digit row in place.
void BM_CreditInDigitArt(benchmark::State& state) {
    ShellScene shellScene;
    auto* credit = shellScene.shell->GetComponentInChildren<CustomizedNumberSystem>();
    // Formatted before the loop, so that building the strings is not counted. The texts differ in
    // length, 9 characters for 1,234,567 against 25, so the row shrinks and grows in turn.
    const std::string values[] = {CustomStringExtension::ToCredit(int64_t{1234567}),
                                  CustomStringExtension::ToCredit(std::numeric_limits<int64_t>::max())};
    uint64_t allocated = 0;
    size_t i = 0;
    for (auto _ : state) {
        const uint64_t before = allocations.load(std::memory_order_relaxed);
        // The low bit of i picks 0, 1, 0, 1 and so on. The shell already shows the long value, so
        // starting with the short one makes the first call a real change too.
        credit->SetNumber(values[i++ & 1]);
        allocated += allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocs_per_number"] = static_cast<double>(allocated) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CreditInDigitArt)->Unit(benchmark::kMicrosecond);

}  // namespace
