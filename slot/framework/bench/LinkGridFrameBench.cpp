/*
 * Measures frames of a grid whose fifteen cells are each a reel of their own, all rolling.
 * GridResult supplies a stop per cell and is bound by name in the scene's map. GridScene sets up
 * the container, marks the value symbols, builds the grid and hands it the values to show. The
 * benchmark then requests a spin and leaves the counting to CountFrameAllocations.
 */
#include "engine/bench/support/CountingAllocator.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/bench/FixedResult.h"
#include "slot/framework/bench/ReelBenchScene.h"
#include "slot/framework/link/LinkSymbolView.h"
#include "slot/framework/link/ReelView_LinkGame.h"
#include "slot/framework/link/SingleReelView_Link.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/state/GameStateProxy.h"

#include <benchmark/benchmark.h>

namespace LinkGridBench {

// The Link grid's stops: one per cell, on the one strip every cell rolls.
struct GridResult : ReelBench::FixedResult {
    // Fifteen entries of 7. The parentheses matter: braces would make a list of two entries, 15
    // and 7.
    std::vector<int32_t> rngInfo() const override { return std::vector<int32_t>(15, 7); }
    int32_t screenRowCount(int32_t) const override { return 1; }
};

}  // namespace LinkGridBench

// The name must match the one in GridScene's bind map. The base class is registered in
// ReelFrameBench.cpp, which has to be in the same program.
ENGINE_TYPE(LinkGridBench::GridResult, "LinkGridBench.GridResult") { type.Base<ReelBench::FixedResult>(); }

namespace {

// The Link scene's fifteen cells, each a one-row value reel with value labels for C2 and C3.
class GridScene {
public:
    GridScene() {
        engine::Engine::Reset();
        engine::Engine::UseManualClock(1.0f / 60);
        engine::Log::SetConsoleEnabled(false);
        scene_ = engine::GameObject::Create("SlotScene");
        scene_->AddComponent<ZentIoC::InjectSettingContainer>()->setting = {XMLParser().ParseMap(slottest::SceneMap(
            "    <BindMap><bind>Korvane.Slot.IReelDataSource</bind><to>LinkGridBench.GridResult</to></BindMap>\n"))};
        bus_ = Injector::Get(*engine::TypeRegistry::Of<IListener>()).As<IListener>();
        ReelBench::ReelScene::Shared<Korvane::Slot::GameStateProxy>()->curScene = Korvane::Slot::GameScene::Link;
        // The first strip repeats 0, 7, 4, 1, 8, 5, 2, 9, 6, 3, so ids 2 and 3 fill 6 of its 30
        // places and value symbols keep entering.
        settings->symbolSettings[2].isLinkSymbol = true;
        settings->symbolSettings[3].isLinkSymbol = true;
        using namespace Korvane::Slot;
        grid = ReelFixture::BuildReelSet<ReelView_LinkGame, SingleReelView_Link, LinkSymbolView>(
            15, 1, settings, [](ReelView_LinkGame& view) {
                // 5 x 3 has to equal the 15 one-row reels asked for above.
                view.reelLayout = engine::Vector2(5, 3);
                for (const auto& reel : view.singleReelViews)
                    for (const auto& symbol : reel->symbols) {
                        auto* cell = dynamic_cast<LinkSymbolView*>(symbol.Get());
                        // Indexed by symbol id, so reaching id 3 takes four slots; 0 and 1 stay
                        // empty.
                        cell->linkNums.resize(4);
                        for (int id : {2, 3}) {
                            engine::GameObject* label = engine::GameObject::Create("Label");
                            label->transform()->SetParent(cell->transform(), false);
                            cell->linkNums[static_cast<size_t>(id)] = label->AddComponent<engine::TextMesh>();
                        }
                    }
            });
        grid->SetLinkShowData({"1", "2", "5", "10", "Mini"}, std::vector<int32_t>(15, 0));
        engine::Engine::RunFrames(10);
    }
    ~GridScene() {
        bus_.reset();
        Injector::Release();
        engine::Engine::Reset();
    }
    void Broadcast(const char* message) { bus_->Broadcast(message); }

    std::shared_ptr<Korvane::Slot::SymbolSettingCollection> settings = ReelFixture::SymbolSettings(10);
    Korvane::Slot::ReelView_LinkGame* grid = nullptr;

private:
    engine::GameObject* scene_ = nullptr;
    std::shared_ptr<IListener> bus_;
};

// All fifteen cells rolling while the round's stops are awaited: each pass recycles a cell and
// draws the shown value of a value symbol entering it.
void BM_LinkGridSpinningFrame(benchmark::State& state) {
    GridScene scene;
    scene.Broadcast(Korvane::Slot::ReelEvent::REQUEST_SPIN);
    // No ON_SPIN_DATA_SETUP follows the request, so the cells go on rolling.
    engine::Engine::RunFrames(10);
    ReelBench::CountFrameAllocations(state);
    if (scene.grid->reelState != Korvane::Slot::ReelState::Rolling) state.SkipWithError("the grid is not rolling");
}
BENCHMARK(BM_LinkGridSpinningFrame)->Unit(benchmark::kMillisecond);

}  // namespace
