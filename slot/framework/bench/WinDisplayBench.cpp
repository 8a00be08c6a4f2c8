#include "core/IListener.h"
#include "core/InjectSettingContainer.h"
#include "core/Injector.h"
#include "core/XMLParser.h"
#include "engine/bench/support/CountingAllocator.h"
#include "engine/loop/Engine.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Log.h"
#include "slot/framework/reels/IReelDataSource.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/tests/ReelSceneBuilder.h"
#include "slot/framework/tests/SceneMap.h"
#include "slot/framework/win/WinEvent.h"
#include "slot/framework/win/WinLineView.h"
#include "slot/framework/win/WinProxy.h"

#include <benchmark/benchmark.h>

using benchsupport::allocations;

namespace WinBench {

// Five columns of 30 symbols that keep rolling, and the win cell the display names, read from
// the win model as the game's own source reads it.
struct RollingResult : Korvane::Slot::IReelDataSource {
    std::shared_ptr<Korvane::Slot::WinProxy> winProxy;  // injected
    std::vector<Korvane::Slot::ReelStrip> reelStrips;
    RollingResult() {
        for (int32_t c = 0; c < 5; ++c) {
            std::vector<int32_t> ids;
            for (int32_t i = 0; i < 30; ++i) ids.push_back((i * 7 + c) % 10);
            reelStrips.push_back(std::make_shared<std::vector<int32_t>>(ids));
        }
    }
    std::vector<int32_t> rngInfo() const override { return {3, 14, 15, 9, 26}; }
    std::vector<Korvane::Slot::ReelStrip> strips() const override { return reelStrips; }
    int32_t screenRowCount(int32_t) const override { return 3; }
    std::vector<Korvane::Slot::ReelStrip> baseGameStrips() const override { return reelStrips; }
    bool haveWin() const override { return winProxy && winProxy->haveWin; }
    engine::Vector2 winSymbolChangePos() const override { return winProxy ? winProxy->winSymbolChangePos : engine::Vector2{}; }
};

}  // namespace WinBench

ENGINE_TYPE(WinBench::RollingResult, "WinBench.RollingResult") {
    type.Implements<Korvane::Slot::IReelDataSource>().Field("winProxy", &WinBench::RollingResult::winProxy, {{"inject"}});
}

namespace {

// A game scene at 60 frames a second: a 5 x 3 reel set and a pay-line win layer of 25 lines
// over it, its cells built from the reels' positions.
class WinScene {
public:
    WinScene() {
        engine::Engine::Reset();
        engine::Engine::UseManualClock(1.0f / 60);
        engine::Log::SetConsoleEnabled(false);
        scene_ = engine::GameObject::Create("SlotScene");
        scene_->AddComponent<ZentIoC::InjectSettingContainer>()->setting = {XMLParser().ParseMap(slottest::SceneMap(
            "    <BindMap><bind>Korvane.Slot.IReelDataSource</bind><to>WinBench.RollingResult</to></BindMap>\n"))};
        bus_ = Injector::Get(*engine::TypeRegistry::Of<IListener>()).As<IListener>();
        winProxy = Injector::Get(*engine::TypeRegistry::Of<Korvane::Slot::WinProxy>()).As<Korvane::Slot::WinProxy>();
        auto settings = ReelFixture::SymbolSettings(10);
        reels = ReelFixture::BuildReelSet(5, 3, settings, [](Korvane::Slot::ReelView&) {});
        BuildLayer(settings);
        Broadcast(Korvane::Slot::ReelEvent::REQUEST_GET_ALL_SYMBOL_POS);
        engine::Engine::RunFrames(10);
    }
    ~WinScene() {
        bus_.reset();
        winProxy.reset();
        Injector::Release();
        engine::Engine::Reset();
    }
    void Broadcast(const char* message) { bus_->Broadcast(message); }
    // Three line wins of three, four and five cells on rows 0, 1 and 2.
    void SetWins() {
        Korvane::Slot::WinParseData data;
        for (int32_t w = 0; w < 3; ++w) {
            Korvane::Slot::WinInfo win;
            win.lineIndex = w;
            win.winCredit = 100 * (w + 1);
            for (int32_t reel = 0; reel < 3 + w; ++reel) win.AddCell(reel % 10, reel, w, reel == 0);
            data.winInfos.push_back(win);
        }
        winProxy->haveWin = true;
        winProxy->winParseData = data;
    }

    Korvane::Slot::ReelView* reels = nullptr;
    std::shared_ptr<Korvane::Slot::WinProxy> winProxy;

private:
    void BuildLayer(const std::shared_ptr<Korvane::Slot::SymbolSettingCollection>& settings) {
        engine::GameObject* cell = engine::GameObject::CreateTemplate("WinCell");
        auto* symbol = cell->AddComponent<Korvane::Slot::WinSymbolView>();
        symbol->foreground = cell->AddComponent<engine::SpriteRenderer>();
        cell->AddComponent<engine::Animator>();
        symbol->winCreditTxt = cell->AddComponent<engine::TextMesh>();
        engine::GameObject* frame = engine::GameObject::CreateTemplate("Frame");
        frame->AddComponent<engine::SpriteRenderer>();
        engine::GameObject* lines = engine::GameObject::CreateTemplate("Lines");
        auto* group = lines->AddComponent<Korvane::Slot::WinLineGroup>();
        for (int32_t i = 0; i < 25; ++i) {
            engine::GameObject* line = engine::GameObject::Create("Line" + std::to_string(i));
            line->transform()->SetParent(lines->transform(), false);
            line->AddComponent<engine::LineRenderer>();
        }
        for (int32_t i = 0; i < 25; ++i) {
            engine::GameObject* badge = engine::GameObject::Create("Badge" + std::to_string(i));
            badge->transform()->SetParent(lines->transform(), false);
            badge->AddComponent<engine::SpriteRenderer>();
        }
        engine::GameObject* mask = engine::GameObject::Create("Mask");
        mask->transform()->SetParent(lines->transform(), false);
        mask->AddComponent<engine::SpriteMask>();
        group->lineMaskPrefab = engine::GameObject::CreateTemplate("MaskPart")->AddComponent<SpriteMaskingPart>();

        engine::GameObject* root = engine::GameObject::Create("WinView");
        root->SetActive(false);
        auto* view = root->AddComponent<Korvane::Slot::WinLineView>();
        view->symbolSettingCollection = settings;
        view->winSymbolPrefab = symbol;
        view->winFramePrefab = frame->AddComponent<Korvane::Slot::WinFrame>();
        view->winLinePrefab = group;
        root->SetActive(true);
    }

    engine::GameObject* scene_ = nullptr;
    std::shared_ptr<IListener> bus_;
};

// Frames of a spinning reel set under a win cycling through three line wins (the previous spin's
// wins stay shown until the next clear; here they go on while the reels roll), one an iteration:
// the ticks, the moves from win to win with their cell notices to the reels, lines, frames and
// masks. Reports the allocations per frame.
void BM_SpinningFrameWithWinShown(benchmark::State& state) {
    WinScene scene;
    scene.SetWins();
    scene.Broadcast(Korvane::Slot::WinEvent::REQUEST_SHOW_WIN);
    scene.Broadcast(Korvane::Slot::ReelEvent::REQUEST_SPIN);
    engine::Engine::RunFrames(100);  // 1.67 s: past the move to the second win
    if (scene.winProxy->curWinInfoIndex != 1) state.SkipWithError("the win cycle does not run");
    const uint64_t before = allocations.load(std::memory_order_relaxed);
    for (auto _ : state) engine::Engine::Tick();
    const uint64_t allocated = allocations.load(std::memory_order_relaxed) - before;
    if (scene.reels->reelState != Korvane::Slot::ReelState::Rolling) state.SkipWithError("the reels stopped rolling");
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SpinningFrameWithWinShown)->Unit(benchmark::kMicrosecond);

}  // namespace
