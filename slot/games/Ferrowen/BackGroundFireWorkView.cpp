/*
 * Keeps background particle systems going at random: after a random wait one is picked and played,
 * gets its own timed stop, and the next wait begins. Next drives this loop by scheduling itself
 * again from its own callback, so a single pending start in cycle_ carries it on. Enabling begins
 * the loop; disabling, destruction and PlayAllFireWork end it through StopAll.
 */
#include "slot/games/Ferrowen/BackGroundFireWorkView.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/tween/Tweens.h"
#include "slot/games/Ferrowen/BackGroundFireWorkViewMediator.h"

#include <algorithm>

namespace Korvane::Slot::Ferrowen {

// Timers and counters are not copied: the callbacks hold the address of the view that scheduled
// them.
BackGroundFireWorkView::BackGroundFireWorkView(const BackGroundFireWorkView& other)
    : engine::Behaviour(other),
      mediator(other.mediator),
      fireworks(other.fireworks),
      MinRandomDelayPlayTime(other.MinRandomDelayPlayTime),
      MaxRandomDelayPlayTime(other.MaxRandomDelayPlayTime),
      MinRandomPlayTime(other.MinRandomPlayTime),
      MaxRandomPlayTime(other.MaxRandomPlayTime) {}

// The delayed calls capture a bare `this`, so they must all be killed before the object goes.
BackGroundFireWorkView::~BackGroundFireWorkView() { StopAll(); }

void BackGroundFireWorkView::Awake() { Injector::Inject(this); }

void BackGroundFireWorkView::OnEnable() {
    if (mediator) mediator->Register(this);
    randomStarts_ = 0;
    Next();
}

void BackGroundFireWorkView::OnDisable() {
    StopAll();
    if (mediator) mediator->Deregister(this);
}

float BackGroundFireWorkView::Between(float low, float high) const {
    // A linear mix: 2 and 5 with a Value of 0.5 give 3.5.
    return low + (high - low) * engine::Random::Global().Value();
}

// cycle_ is overwritten without a kill, so call this only when no start is pending.
void BackGroundFireWorkView::Next() {
    if (fireworks.empty()) return;
    cycle_ = engine::Tweens::DelayedCall(Between(MinRandomDelayPlayTime, MaxRandomDelayPlayTime), [this] {
        cycle_ = {};
        const auto chosen =
            static_cast<size_t>(engine::Random::Global().Next(0, static_cast<int32_t>(fireworks.size())));
        if (fireworks[chosen]) fireworks[chosen]->Play();
        ++randomStarts_;
        // Every start has its own stop; several may overlap, and a firework drawn again while it
        // plays is stopped by the earlier start's stop.
        const uint64_t id = ++stopsMade_;
        stops_.emplace_back(
            id, engine::Tweens::DelayedCall(Between(MinRandomPlayTime, MaxRandomPlayTime), [this, chosen, id] {
                // Matched by id, as positions shift when other stops are erased and two entries
                // may share one firework.
                std::erase_if(stops_, [id](const auto& stop) { return stop.first == id; });
                if (fireworks[chosen]) fireworks[chosen]->Stop();
            }));
        Next();
    });
}

// Ends the timers only; fireworks already playing are not told to stop.
void BackGroundFireWorkView::StopAll() {
    if (cycle_) cycle_.Kill();
    cycle_ = {};
    for (auto& [id, stop] : stops_)
        if (stop) stop.Kill();
    stops_.clear();
}

void BackGroundFireWorkView::PlayAllFireWork() {
    // Without this a stop left from the random loop would cut a firework short. The loop then
    // stays off until the view is enabled again.
    StopAll();
    for (const engine::Ref<engine::ParticleSystem>& firework : fireworks)
        if (firework) firework->Play();
}

int32_t BackGroundFireWorkView::Playing() const {
    return static_cast<int32_t>(std::count_if(fireworks.begin(), fireworks.end(),
                                              [](const auto& firework) { return firework && firework->isPlaying(); }));
}

}  // namespace Korvane::Slot::Ferrowen

ENGINE_TYPE(Korvane::Slot::Ferrowen::BackGroundFireWorkView, "Korvane.Slot.Ferrowen.BackGroundFireWorkView") {
    using Korvane::Slot::Ferrowen::BackGroundFireWorkView;
    type.Base<engine::Behaviour>()
        .Field("mediator", &BackGroundFireWorkView::mediator, {{"inject"}})
        .Field("fireworks", &BackGroundFireWorkView::fireworks)
        .Field("MinRandomDelayPlayTime", &BackGroundFireWorkView::MinRandomDelayPlayTime)
        .Field("MaxRandomDelayPlayTime", &BackGroundFireWorkView::MaxRandomDelayPlayTime)
        .Field("MinRandomPlayTime", &BackGroundFireWorkView::MinRandomPlayTime)
        .Field("MaxRandomPlayTime", &BackGroundFireWorkView::MaxRandomPlayTime);
}
