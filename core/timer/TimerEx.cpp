/*
 * Builds count-up and countdown timers and keeps a table from an owner's address to its timers, so
 * that one call can remove them all. The table holds shared pointers: a hooked timer stays alive
 * until RemoveTimer or an engine reset, even after it has ended. The clock questions are passed on
 * to the current executor.
 */
#include "core/timer/TimerEx.h"

#include "core/timer/CountTimer.h"
#include "core/timer/CountdownTimer.h"
#include "core/timer/TimerExecutor.h"
#include "engine/loop/Engine.h"
#include "engine/runtime/OrderedMap.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace Molvek::Timer::Core;

namespace {

using HookTable = engine::OrderedMap<const void*, std::vector<std::shared_ptr<ITimer>>>;

// Built on first use and never destroyed, so it is usable during static initialization and at
// exit.
HookTable& Hooks() {
    static auto* hooks = new HookTable();
    return *hooks;
}

[[maybe_unused]] const bool kResetsWithEngine = [] {
    engine::Engine::AddModule({"TimerEx", engine::FramePhase::Input, nullptr, [] { Hooks().Clear(); }});
    return true;
}();

template <class Kind>
std::shared_ptr<ITimerCircle> Make(const void* hook, float totalSec) {
    auto timer = std::make_shared<Kind>(totalSec, hook);
    if (hook) TimerEx::AddHook(hook, timer);
    return timer;
}

}  // namespace

std::shared_ptr<ITimerCircle> TimerEx::Count(float totalSec) { return Count(nullptr, totalSec); }

std::shared_ptr<ITimerCircle> TimerEx::Count(const void* hook, float totalSec) {
    return Make<CountTimer>(hook, totalSec);
}

std::shared_ptr<ITimerCircle> TimerEx::Countdown(float totalSec) { return Countdown(nullptr, totalSec); }

std::shared_ptr<ITimerCircle> TimerEx::Countdown(const void* hook, float totalSec) {
    return Make<CountdownTimer>(hook, totalSec);
}

// The delay of one step replaces the first interval, since the start itself already reports. With
// a step of 2 the callback runs at about 2, 4 and 6 s. Without a target the timer still runs, but
// only the returned pointer can remove it.
std::shared_ptr<ITimer> TimerEx::OnTimer(const void* target, float stepTime, TimerCallback callback) {
    std::shared_ptr<ITimer> timer = Count(0.0f)->OnInterval(stepTime, std::move(callback));
    AddHook(target, timer);
    return timer->Start(stepTime);
}

void TimerEx::AddHook(const void* target, const std::shared_ptr<ITimer>& timer) {
    if (!target || !timer) return;
    auto& list = Hooks()[target];
    if (std::find(list.begin(), list.end(), timer) == list.end()) list.push_back(timer);
}

void TimerEx::RemoveTimer(const void* target) {
    HookTable& hooks = Hooks();
    auto* list = hooks.Find(target);
    if (!list) return;
    // The list is taken out and the entry removed first, because Remove destroys callbacks, and
    // whatever they captured may reach this table again while being released.
    const auto timers = std::move(*list);
    hooks.Remove(target);
    for (const auto& timer : timers) timer->Remove();
}

size_t TimerEx::hookCount(const void* target) {
    const auto* list = Hooks().Find(target);
    return list ? list->size() : 0;
}

void TimerEx::SetServerTime(double sec) { TimerExecutor::Instance()->SetServerTime(sec); }

double TimerEx::Add(double sec) { return TimerExecutor::Instance()->Add(sec); }

double TimerEx::Diff(double serverTime) { return TimerExecutor::Instance()->Diff(serverTime); }

int32_t TimerEx::CeilDiff(double serverTime) {
    // Narrowing to float before rounding up swallows tiny excesses: 5.00000001 gives 5, not 6,
    // while 4.2 gives 5.
    const float seconds = std::ceil(static_cast<float>(Diff(serverTime)));
    if (std::isnan(seconds)) return 0;
    constexpr auto kMax = static_cast<float>(std::numeric_limits<int32_t>::max());
    // Values beyond int32_t are pinned to its limits, as converting them directly would be
    // undefined.
    if (seconds >= kMax) return std::numeric_limits<int32_t>::max();
    if (seconds <= -kMax) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(seconds);
}
