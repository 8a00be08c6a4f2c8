#include "engine/bench/support/CountingAllocator.h"
#include "slot/framework/bench/ReelBenchScene.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/tests/WinLayerBuilder.h"
#include "slot/framework/win/WinLineView.h"
#include "slot/framework/winmodel/WinProxy.h"

#include <benchmark/benchmark.h>

using benchsupport::allocations;

namespace {

// The reel scene with a pay-line win layer of 25 lines over it, its cells built from the reels'
// positions.
class WinScene : public ReelBench::ReelScene {
public:
    WinScene() {
        winProxy = Shared<Korvane::Slot::WinProxy>();
        WinLayerFixture::BuildWinLayer<Korvane::Slot::WinLineView>(settings);
        Broadcast(Korvane::Slot::ReelEvent::REQUEST_GET_ALL_SYMBOL_POS);
        engine::Engine::RunFrames(10);
    }
    ~WinScene() { winProxy.reset(); }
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

    std::shared_ptr<Korvane::Slot::WinProxy> winProxy;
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
