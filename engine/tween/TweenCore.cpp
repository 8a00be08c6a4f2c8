/*
 * Moves a tween or sequence along its timeline and fires the callbacks that the move passes.
 * GotoTotal clamps the position, runs Startup once, derives loops and completion, has the virtual
 * ApplyTimeline write the values, and then calls Fire. Killing leaves the object in memory but
 * clears `active`, so that flag is read again after steps that can run user code. Fire raises the
 * manager's `busy` count, which keeps the object from being recycled while its callback runs.
 */
#include "engine/tween/TweenCore.h"

#include <cstdio>
#include <string>

#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Log.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace engine::detail {

float TweenCore::EasedProgress(float t) const {
    if (customEase) {
        float eased = t;
        // If the ease function throws, `eased` still holds `t`, so that step falls back to linear
        // progress.
        if (std::optional<std::string> failure = Contain([&] { eased = customEase(t); }))
            Log::Error(kLogSource, "ease function of " + Describe() + " threw: " + *failure);
        return eased;
    }
    if (useCurve) {
        const auto& keys = curve.keys();
        // Progress is stretched over the curve's own time span: with the last key at time 2, t =
        // 0.5 evaluates the curve at 1.
        float length = keys.empty() ? 0 : keys.back().time;
        return curve.Evaluate(t * length);
    }
    return EvaluateEase(ease, t, overshoot, period);
}

std::string TweenCore::Describe() const {
    std::string text = isSequence ? "sequence" : "tween";
    if (!id.IsNone()) text += " with id \"" + id.ToString() + "\"";
    if (target) {
        char buffer[32];
        // Only the address is printed; the target is not dereferenced, as it may no longer exist.
        std::snprintf(buffer, sizeof buffer, " on target %p", target);
        text += buffer;
    }
    return text;
}

void TweenCore::Fire(Callback& callback, const char* what) {
    if (!callback) return;
    // Moved out so that the callback may replace itself; moving a std::function never allocates.
    Callback running = std::move(callback);
    // While the callback runs its slot is empty, so firing the same callback again from inside it
    // does nothing.
    callback = nullptr;
    // Counted by hand rather than with a BusyScope, whose end could sweep and reset this object
    // while the caller still uses it.
    ++Manager().busy;
    if (std::optional<std::string> failure = Contain(running))
        Log::Error(kLogSource, std::string(what) + " callback of " + Describe() + " threw: " + *failure);
    --Manager().busy;
    if (!callback) callback = std::move(running);
}

bool TweenCore::GotoTotal(double to, GotoMode mode, bool withCallbacks) {
    const bool finite = loops >= 0;
    const double full = FullDuration();
    // Written as a negation so that NaN becomes 0 as well as negative positions.
    if (!(to > 0)) to = 0;
    if (finite && to >= full - kTimeEpsilon) to = full;
    if (!startupDone) {
        // Startup only reports failure; the kill happens here, and `startupDone` stays false.
        if (!Startup()) {
            Manager().Kill(this);
            return false;
        }
        startupDone = true;
    }
    // A Goto or Silent move leaves `playedOnce` alone, so OnStart still fires on the first Update
    // after it.
    if (!playedOnce && mode == GotoMode::Update) {
        playedOnce = true;
        Fire(onStart, "OnStart");
        if (!active) return false;
    }

    const bool wasComplete = isComplete;
    const int previousLoops = completedLoops;
    total = to;
    if (mode == GotoMode::Rewind) {
        total = 0;
        completedLoops = 0;
        isComplete = false;
    } else {
        if (duration <= 0) {
            // With no duration, a finite tween finishes all its loops at once, while an endless
            // one counts a single loop per Update.
            if (finite)
                completedLoops = loops;
            else if (mode == GotoMode::Update && completedLoops < INT_MAX)
                completedLoops = previousLoops + 1;
        } else {
            // The epsilon counts a loop that ends a rounding error early: with duration 0.5 and to
            // = 1.4999995, the floor gives 3 loops instead of 2. The cap keeps the cast to int in
            // range for endless tweens.
            double loopsDone = std::floor((to + kTimeEpsilon) / duration);
            double cap = finite ? static_cast<double>(loops) : static_cast<double>(INT_MAX);
            completedLoops = static_cast<int>(std::min(loopsDone, cap));
        }
        isComplete = finite && to >= full;
    }

    ApplyTimeline(to, mode, withCallbacks);
    if (!active) return false;
    if (mode == GotoMode::Update || mode == GotoMode::Goto) {
        Fire(onUpdate, "OnUpdate");
        if (!active) return false;
        if (mode == GotoMode::Update) {
            // One call for each loop passed: going from 1 to 4 completed loops fires three times.
            // Moving backwards lowers the count, so nothing fires.
            for (int i = previousLoops; i < completedLoops && active; ++i) Fire(onStepComplete, "OnStepComplete");
            if (!active) return false;
        }
        if (isComplete && !wasComplete) {
            Fire(delayedCall, "DelayedCall");
            if (active) Fire(onComplete, "OnComplete");
        }
    }
    // A nested tween does not ask to be killed, because its sequence may still play it again.
    return active && isComplete && autoKill && parent == nullptr;
}

// Leaves `generation`, `poolIndex` and `active` untouched: the first must outlive recycling to
// tell old handles from new ones, the second names the pool to return to. The curve's keys also
// stay, unused while `useCurve` is false.
void TweenCore::ResetCommon() {
    parent = nullptr;
    duration = 0;
    loops = 1;
    loopType = LoopType::Restart;
    delay = 0;
    unscaled = false;
    autoKill = true;
    relative = false;
    snapping = false;
    ease = Ease::OutQuad;
    overshoot = kDefaultOvershoot;
    period = 0;
    useCurve = false;
    customEase = nullptr;
    id = TweenId();
    target = nullptr;
    onStart = onUpdate = onStepComplete = onComplete = onKill = onRewind = delayedCall = nullptr;
    isPlaying = true;
    isBackwards = false;
    delayComplete = true;
    elapsedDelay = 0;
    total = 0;
    completedLoops = 0;
    isComplete = false;
    startupDone = false;
    playedOnce = false;
}

}  // namespace engine::detail
