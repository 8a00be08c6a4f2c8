#include "app/bridge/GameBridge.h"
#include "core/IListener.h"
#include "core/InjectSettingContainer.h"
#include "core/Injector.h"
#include "core/XMLParser.h"
#include "core/extensions/CustomStringExtension.h"
#include "engine/bench/support/CountingAllocator.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/tests/SceneMap.h"
#include "slot/framework/ui/CBWView.h"
#include "slot/framework/win/BigWinPanelView.h"
#include "slot/framework/win/IWinCreditPanel.h"
#include "slot/framework/winmodel/ScrollingProxy.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

using benchsupport::allocations;
using namespace Korvane::Slot;

namespace {

// A tier panel that shows its amount in a label, as the scene's does.
class CountedPanel : public SymbolView, public IWinCreditPanel {
public:
    engine::Ref<engine::Text> numWin;
    void SetCredit(int64_t value) override {
        if (numWin) numWin->SetText(CustomStringExtension::ToCredit(value));
    }
};

template <class T>
std::shared_ptr<T> Shared() {
    return Injector::Get(*engine::TypeRegistry::Of<T>()).template As<T>();
}

engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent->transform());
    return child;
}

// A game scene with the credit bar and the big-win view, a total bet of 1,000 and one long level
// of each kind, so a count-up runs through every measured frame and changes the label in each:
// the bar's below ten million times the bet, the panel's from there.
struct CountUpScene {
    CountUpScene() {
        engine::Engine::Reset();
        engine::Engine::UseManualClock(1.0f / 60);
        engine::Log::SetConsoleEnabled(false);
        scene = engine::GameObject::Create("SlotScene");
        scene->AddComponent<ZentIoC::InjectSettingContainer>()->setting = {XMLParser().ParseMap(slottest::SceneMap())};
        balance = Shared<BalanceProxy>();
        engine::OrderedMap<int32_t, int32_t> options;
        options.Add(1, 50);
        balance->SetBetOptions(options, 1);
        balance->SetLineWayInfoOption({Korvane::Protocol::LineWayInfo{20, 20, "none"}});

        auto table = std::make_shared<WinScrollingSetting>();
        WinScrollingSetting::ScrollingSetting bar;
        bar.duration = 1'000'000;
        bar.scrollDownBarCredit = true;
        WinScrollingSetting::ScrollingSetting panel;
        panel.multiple = 10'000'000;
        panel.duration = 1'000'000;
        panel.winEffectType = WinScrollType::BigWin;
        table->settings = {bar, panel};

        ui = engine::GameObject::Create("UI");
        ui->SetActive(false);
        auto* cbw = Child(ui, "CBW")->AddComponent<CBWView>();
        cbw->winText = Child(ui, "Win")->AddComponent<engine::Text>();
        cbw->totalBetText = Child(ui, "TotalBet")->AddComponent<engine::Text>();
        cbw->base_ScrollingSetting = table;
        auto* special = Child(ui, "SpecialWin")->AddComponent<SpecialWinView>();
        engine::GameObject* panelObject = Child(ui, "BigWin");
        panelObject->AddComponent<engine::Animator>();
        auto* counted = panelObject->AddComponent<CountedPanel>();
        counted->numWin = Child(panelObject, "Amount")->AddComponent<engine::Text>();
        special->bigWinView = counted;
        ui->SetActive(true);
    }
    ~CountUpScene() {
        engine::Object::DestroyImmediate(ui);
        GameBridge::Instance()->OnRelease();
        Injector::Release();
        engine::Object::DestroyImmediate(scene);
        engine::Engine::Reset();
    }
    void RequestCountUp(int64_t win) {
        Shared<SpinProxy>()->totalWin = win;
        balance->SetWin(win);
        auto entity = std::make_shared<Korvane::Protocol::SpinResponseEntity>();
        entity->spinResult.emplace();
        entity->spinResult->playerTotalWin = win;
        Shared<SpinProxy>()->entity = entity;
        Shared<IListener>()->Broadcast(UIEvent::REQUEST_SCROLLING_WIN);
    }
    engine::GameObject* scene = nullptr;
    engine::GameObject* ui = nullptr;
    std::shared_ptr<BalanceProxy> balance;
};

// One frame of a running count-up: the tween steps the value and the label is rewritten.
// state.range(0) is the win in thousands: 4 billion counts on the bar, 90 billion on the big-win
// panel.
void BM_CountUpFrame(benchmark::State& state) {
    CountUpScene scene;
    scene.RequestCountUp(state.range(0) * 1'000);
    engine::Engine::RunFrames(120);  // warm up: the tween starts, the labels reach their length

    uint64_t allocated = 0;
    for (auto _ : state) {
        const uint64_t before = allocations.load(std::memory_order_relaxed);
        engine::Engine::Tick();
        allocated += allocations.load(std::memory_order_relaxed) - before;
    }
    auto* bar = scene.ui->GetComponentInChildren<CBWView>();
    auto* special = scene.ui->GetComponentInChildren<SpecialWinView>();
    if (!bar->isScrolling && !special->isScrolling) state.SkipWithError("the count-up ended inside the measurement");
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CountUpFrame)->Arg(4'000'000)->Arg(90'000'000)->Unit(benchmark::kMicrosecond);

}  // namespace
