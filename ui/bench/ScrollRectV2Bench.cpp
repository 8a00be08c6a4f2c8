/*
 * Measures what a recycling list costs per frame while it is flung again and again. A hand-driven
 * clock and scripted pointer events make the motion repeat, and a probe component, a listener and
 * the allocation counter do the counting. The scene is built first, then warmed up, and only the
 * frames after that enter the counters.
 */
#include "ui/widgets/ScrollRectV2.h"
#include "ui/widgets/ScrollRectV2_Resource.h"

#include "engine/bench/support/ReplaceAllocation.h"
#include "engine/device/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

using benchsupport::allocations;

namespace {

using namespace engine;

// Counts the cells ever made from the template.
class CellProbe : public Behaviour {
public:
    // Process-wide and never set back to zero, so the benchmark reports a difference from a
    // snapshot.
    static inline int64_t created = 0;
    CellProbe() = default;
    CellProbe(const CellProbe& other) : Behaviour(other) {}

protected:
    void Awake() override { ++created; }
};

RectTransform* Place(const char* name, Transform* parent, Vector2 size) {
    GameObject* object = GameObject::Create(name);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetParent(parent, false);
    rect->SetSizeDelta(size);
    return rect;
}

// A vertical list of 10,000 rows in a 400 x 800 view, flung up by a 4-frame drag every 60 frames.
void BM_FlingRecyclingList(benchmark::State& state) {
    Engine::Reset();
    // Time advances by a fixed sixtieth of a second per tick, so scrolling does not depend on how
    // fast the machine runs.
    Engine::UseManualClock(1.0f / 60);
    Log::SetConsoleEnabled(false);
    Screen::SetResolution(800, 1200);
    // No Canvas: its per-frame layout pass is the engine's cost, measured by the engine's benchmarks;
    // this one counts what the list itself does.
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<RectTransform>()->SetSizeDelta({800, 1200});
    RectTransform* viewRect = Place("List", root->transform(), {400, 800});
    auto* view = viewRect->gameObject()->AddComponent<ScrollRectV2_Resource>();
    RectTransform* content = Place("Content", viewRect, {0, 0});
    GameObject* cell = GameObject::CreateTemplate("Cell");
    cell->AddComponent<RectTransform>();
    cell->AddComponent<Image>();
    cell->AddComponent<CellProbe>();
    int64_t bindings = 0;
    view->OnItemIndexChanged().AddListener(
        Delegate<void(int32_t, GameObject*)>([&bindings](int32_t, GameObject*) { ++bindings; }));
    view->SetConstraint(ScrollRectV2::ConstraintEnum::FixedColumnCount);
    // Eight rows of 100 fill the 800-high view, a tiny part of the 10,000 in the list.
    view->SetItemSize({400, 100});
    view->SetItemPrefab(cell);
    view->SetItemContainer(content);
    view->SetItemCount(10000);

    PointerEventData data(nullptr);
    data.SetButton(PointerEventData::InputButton::Left);
    int64_t frame = 0;
    // One cycle is 60 frames: press at y = 100, drag through 250, 400, 550 and 700 in phases 1 to
    // 4, release in phase 5, then coast through phase 59. The engine ticks once in each phase,
    // after the pointer event.
    auto step = [&] {
        const int64_t phase = frame++ % 60;
        if (phase == 0) {
            data.SetPosition({200, 100});
            view->OnBeginDrag(data);
        } else if (phase <= 4) {
            data.SetPosition({200, 100 + 150.0f * static_cast<float>(phase)});
            view->OnDrag(data);
        } else if (phase == 5) {
            view->OnEndDrag(data);
        }
        Engine::Tick();
    };
    // Two whole cycles, so the measured part starts again at phase 0 with a new drag.
    for (int i = 0; i < 120; ++i) step();  // warm-up: the cells and the pool exist
    const int64_t createdAfterWarmUp = CellProbe::created;
    const int64_t boundBefore = bindings;
    size_t allocated = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        for (int i = 0; i < 600; ++i) {
            // Read on both sides of the step so that only the step's own allocations are added.
            // Relaxed order is enough, as the number guards no other data.
            const size_t before = allocations.load(std::memory_order_relaxed);
            step();
            allocated += allocations.load(std::memory_order_relaxed) - before;
        }
        frames += 600;
    }
    // Zero here means that scrolling reused the existing cells.
    state.counters["cells_created_after_warmup"] = static_cast<double>(CellProbe::created - createdAfterWarmUp);
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
    state.counters["bindings_per_frame"] = static_cast<double>(bindings - boundBefore) / static_cast<double>(frames);
    state.counters["page"] = view->currentPageIndex();
    Object::DestroyImmediate(cell);
    Engine::Reset();
    Screen::Reset();
}
// A single iteration fixes the measured run at 600 frames, ten flings, so the counters cover the
// same motion each time.
BENCHMARK(BM_FlingRecyclingList)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
