/*
 * Measures the time and the allocations of a single engine tick while a slot game stands in Idle.
 * IdleSlotScene builds the whole game in its constructor: the container first, since the models
 * are fetched from it, then the bridge, sound, language, canvas and state machine, and last the
 * warm-up frames. BM_IdleSlotFrame checks InIdle, ticks once per iteration and reports the mean
 * and the worst count. The destructor takes the scene down again, so the next run builds its own.
 */
#include "app/bridge/GameBridge.h"
#include "core/InjectSettingContainer.h"
#include "core/Injector.h"
#include "core/XMLParser.h"
#include "engine/audio/AudioMixer.h"
#include "engine/bench/support/CountingAllocator.h"
#include "engine/device/Application.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "slot/framework/agent/SlotAgent.h"
#include "slot/framework/bases/MonoListener.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/services/language/LanguageService.h"
#include "slot/framework/services/language/MultiLangLabel.h"
#include "slot/framework/services/language/MultiLangLabel_UGUI.h"
#include "slot/framework/services/sound/MixerController.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/state/GameStateController.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/state/SceneController.h"
#include "slot/framework/state/SimpleStateTransitionCmd.h"
#include "slot/framework/tests/SceneMap.h"
#include "slot/framework/time/TimeManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace SlotBench {

// Waits in Idle for the player, as the base game's idle commands do.
struct WaitForPlayerCmd : Korvane::ICommand {
    // Asks for no next state, so nothing here leads the machine out of Idle during the
    // measurement.
    void Execute(engine::Behaviour*) override {}
};

}  // namespace SlotBench

ENGINE_TYPE(SlotBench::WaitForPlayerCmd, "SlotBench.WaitForPlayerCmd") { type.Base<Korvane::ICommand>(); }

namespace {

using benchsupport::threadAllocations;
using namespace Korvane::Slot;

// A slot game opened from the lobby, standing in Idle: its container and models, the routine
// host, the game clock with a deadline pending, the language service with localised labels, and
// a few views on a canvas.
class IdleSlotScene {
public:
    IdleSlotScene() {
        engine::Application::Reset();
        engine::Engine::Reset();
        // Each tick advances game time by a fixed 1/60 s however long it really takes, so the 120
        // warm-up frames are 2 s of game time on every machine.
        engine::Engine::UseManualClock(1.0f / 60.0f);
        engine::Log::SetConsoleEnabled(false);

        engine::PlayerPrefs::Open(std::filesystem::temp_directory_path() / "slot_idle_bench_prefs.sqlite");
        engine::GameObject* scene = engine::GameObject::Create("SlotScene");
        scene->AddComponent<ZentIoC::InjectSettingContainer>()->setting = {
            XMLParser().ParseMap(slottest::SceneMap({}, 3))};
        scene->AddComponent<Korvane::MonoListener>();
        GameBridge* bridge = GameBridge::Instance();
        // Lambdas that do nothing or return constants play the lobby's side of the bridge. They
        // are registered before SwitchSlotGameProvider and Load, so the game finds them in place
        // when it opens.
        bridge->RegisterGameToLobbyEvent([](SlotGameToLobbyUpdate, const engine::ObjectArray&) {},
                                         [] { return int64_t{50'000}; });
        bridge->RegisterJWT([] { return std::string("token"); }, [](const std::string&) {});
        bridge->RegisterCheckJWTRefreshCallBack([] { return false; });
        bridge->RegisterGetMaxBetIdCallBack([] { return 5; });
        SlotAgent::Install();
        bridge->SwitchSlotGameProvider();
        bridge->Load();

        // Resolved through the container added above, so this cannot move ahead of the
        // InjectSettingContainer.
        auto balance = Injector::Get(*engine::TypeRegistry::Of<BalanceProxy>()).As<BalanceProxy>();
        balance->SetBetOptions(engine::OrderedMap<int32_t, int32_t>{{1, 100}, {2, 200}}, 1);

        // The idle music loops on the game's mixer.
        using G = engine::AudioMixer::GroupSpec;
        using E = engine::AudioMixer::ExposedSpec;
        engine::GameObject* mixer = engine::GameObject::Create("Mixer");
        // Inactive while its fields are filled, so that the controller first becomes active with
        // its mixer and clips already set.
        mixer->SetActive(false);
        auto* controller = mixer->AddComponent<Korvane::MixerController>();
        // Master is the root, having no parent name, and the other four groups hang under it. Each
        // group exposes a parameter of its own name.
        controller->mixer =
            engine::AudioMixer::Create("GameMixer",
                                       {G{"Master", "", 0}, G{"BGM", "Master", 0}, G{"Effets", "Master", 0},
                                        G{"SuperSound", "Master", 0}, G{"Sound", "Master", 0}},
                                       {E{"Master", "Master", 0.0f}, E{"BGM", "BGM", 0.0f}, E{"Effets", "Effets", 0.0f},
                                        E{"SuperSound", "SuperSound", 0.0f}, E{"Sound", "Sound", 0.0f}});
        auto sounds = std::make_shared<Korvane::SoundSetting>();
        // 500 samples at 1,000 a second last half a second, or 30 frames, so the loop wraps about
        // four times within the warm-up alone.
        sounds->audioClips = {engine::AudioClip::Create("idle", 500, 1, 1000)};
        controller->soundSetting = {sounds};
        mixer->SetActive(true);
        // Comes after the controller is active, and asks for the clip by the name it was created
        // with.
        Injector::Get(*engine::TypeRegistry::Of<Korvane::SoundService>()).As<Korvane::SoundService>()->PlayBGM("idle");

        engine::GameObject* language = engine::GameObject::Create("Language");
        language->SetActive(false);
        auto* service = language->AddComponent<Korvane::LanguageService>();
        auto table = std::make_shared<Korvane::LanguageTable>();
        // The keys are the ids of the labels built below; an id added there needs an entry here as
        // well.
        table->languageSettings = {{"SPIN", "Spin"}, {"WIN", "Win"}, {"BET", "Bet"}};
        service->languageTables = {{::LanguageType::ENG, {table}}};
        language->SetActive(true);

        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        for (const char* id : {"SPIN", "WIN", "BET"}) {
            engine::GameObject* label = engine::GameObject::Create(id);
            label->transform()->SetParent(canvas->transform());
            label->AddComponent<engine::Text>();
            // The object is switched off before the label component goes on, so its id is set by
            // the time it becomes active. The Text is added first, so it is there for the label to
            // write to.
            label->SetActive(false);
            label->AddComponent<Korvane::MultiLangLabel_UGUI>()->id = id;
            label->SetActive(true);
        }
        for (const char* name : {"Frame", "Credit", "Reels"}) {
            engine::GameObject* view = engine::GameObject::Create(name);
            view->transform()->SetParent(canvas->transform());
            view->AddComponent<engine::Image>();
        }

        engine::GameObject* root = engine::GameObject::Create("BaseGame");
        // Inactive until settingsCollection is assigned, so the state controller does not start
        // without its states.
        root->SetActive(false);
        root->AddComponent<SceneController>()->myScene = GameScene::Init;
        auto collection = std::make_shared<StateSettingCollection>();
        // The machine has just two states: Init's command moves on to Idle, and Idle's command
        // waits. Without this transition InIdle would stay false and the benchmark would be
        // skipped.
        auto toIdle = std::make_shared<SimpleStateTransitionCmd>();
        toIdle->nextState = GameState::Idle;
        StateSetting init;
        init.state = GameState::Init;
        init.commands = {toIdle};
        StateSetting idle;
        idle.state = GameState::Idle;
        idle.commands = {std::make_shared<SlotBench::WaitForPlayerCmd>()};
        collection->settings = {init, idle};
        root->AddComponent<GameStateController>()->settingsCollection = collection;
        root->SetActive(true);

        TimeManager::SetServerTime(1'700'000'000'000);
        // A day of 86,400 s is more than five million frames at 1/60 s, so the deadline is still
        // pending long after the warm-up.
        TimeManager::AddListener_CoolDown(86'400, {}, "dailyBonus");

        gameState_ = Injector::Get(*engine::TypeRegistry::Of<GameStateProxy>()).As<GameStateProxy>();
        engine::Engine::RunFrames(120);  // into Idle, then warm
    }
    ~IdleSlotScene() {
        // Members are destroyed only after this body has run, so without the reset gameState_
        // would keep the proxy alive past Injector::Release.
        gameState_.reset();
        GameBridge::Instance()->OnRelease();
        Injector::Release();
        engine::Engine::Reset();
        engine::PlayerPrefs::Close();
    }
    bool InIdle() const { return gameState_ && gameState_->curState == GameState::Idle; }

private:
    std::shared_ptr<GameStateProxy> gameState_;
};

// One frame of a slot game waiting in Idle; after the warm-up it allocates nothing, also in the
// frames where the idle music starts its next round.
void BM_IdleSlotFrame(benchmark::State& state) {
    IdleSlotScene scene;
    // SkipWithError only marks the run as failed and does not leave the function, hence the
    // return.
    if (!scene.InIdle()) {
        state.SkipWithError("the scene did not reach Idle");
        return;
    }
    // The worst frame is kept beside the total because a mean hides rare bursts: 5 allocations in
    // one frame out of 1,000 give a mean of 0.005 but a worst of 5.
    uint64_t frames = 0, allocations = 0, worst = 0;
    for (auto _ : state) {
        // The two readings enclose the tick alone, so the benchmark's own bookkeeping stays out of
        // the count.
        const uint64_t before = threadAllocations;
        engine::Engine::Tick();
        const uint64_t made = threadAllocations - before;
        ++frames;
        allocations += made;
        worst = std::max(worst, made);
    }
    // With no frames the divisor becomes 1, which gives 0 instead of dividing by zero.
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1);
    state.counters["most allocs in a frame"] = static_cast<double>(worst);
}
BENCHMARK(BM_IdleSlotFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
