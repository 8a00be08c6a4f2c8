/*
 * Steps the top-level tweens each frame and carries out the complete, rewind and kill controls on
 * single tweens. Each of these moves the tween through GotoTotal and then checks `active`, since a
 * callback or a failing setter may have killed it. A BusyScope spans each operation, so killed
 * objects stay readable until it ends.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/runtime/Log.h"

namespace engine::detail {

void TweenManager::Complete(TweenCore* core, bool withCallbacks) {
    // An endless tween has no end to jump to, and a completed one must not fire OnComplete twice.
    if (core->loops < 0 || core->isComplete) return;
    BusyScope busy;
    core->delayComplete = true;
    core->elapsedDelay = core->delay;
    bool kill = core->GotoTotal(core->FullDuration(), GotoMode::Goto, withCallbacks);
    if (!core->active) return;
    core->isPlaying = false;
    if (kill) Kill(core);
}

void TweenManager::KillAndFinish(TweenCore* core, bool complete) {
    BusyScope busy;
    if (complete) Complete(core, false);
    // Complete may already have killed an auto-kill tween; Kill then returns at once.
    Kill(core);
}

void TweenManager::Rewind(TweenCore* core, bool includeDelay, bool fireOnRewind) {
    BusyScope busy;
    // Read before the rewind below clears these fields; OnRewind is for tweens that had actually
    // moved.
    bool moved = core->playedOnce || core->total > 0 || core->isComplete;
    core->isPlaying = false;
    if (includeDelay) {
        core->elapsedDelay = 0;
        core->delayComplete = core->delay <= 0;
    }
    // GotoTotal would run Startup on a tween that has not started, reading its start value too
    // early.
    if (core->startupDone) core->GotoTotal(0, GotoMode::Rewind, false);
    if (!core->active) return;
    core->playedOnce = false;
    if (fireOnRewind && moved) core->Fire(core->onRewind, "OnRewind");
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    if (updating) {
        Log::Warning(kLogSource, "Tweens::Update called from inside a tween update is ignored");
        return;
    }
    BusyScope busy;
    updating = true;
    const double scaled = deltaTime > 0 ? deltaTime : 0.0;
    const double unscaled = unscaledDeltaTime > 0 ? unscaledDeltaTime : 0.0;
    // Tweens created by callbacks land past `n` and start on the next update.
    const size_t n = active.size();
    // Indexed because a callback that creates a tween may reallocate `active`.
    for (size_t i = 0; i < n; ++i) {
        TweenCore* core = active[i];
        if (!core->active || core->parent || !core->isPlaying) continue;
        double step = core->unscaled ? unscaled : scaled;
        if (!core->delayComplete) {
            core->elapsedDelay += step;
            if (core->elapsedDelay < core->delay - kTimeEpsilon) continue;
            // Time beyond the delay goes into the tween: with delay 1, elapsed 0.9 and a step of
            // 0.25, it moves on by 0.15.
            step = std::max(0.0, core->elapsedDelay - core->delay);
            core->elapsedDelay = core->delay;
            core->delayComplete = true;
        }
        double to = core->isBackwards ? core->total - step : core->total + step;
        bool kill = core->GotoTotal(to, GotoMode::Update, true);
        if (!core->active) continue;
        if (kill) {
            Kill(core);
        } else if (core->isComplete && !core->isBackwards) {
            // Reached when `autoKill` is off: the finished tween is paused and stays available for
            // a rewind or restart.
            core->isPlaying = false;
        } else if (core->isBackwards && core->total <= 0) {
            core->isPlaying = false;
            core->Fire(core->onRewind, "OnRewind");
        }
    }
    updating = false;
}

}  // namespace engine::detail
