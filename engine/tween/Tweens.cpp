/*
 * Turns the public tween calls into work on the shared tween manager. Creation takes a core from
 * it, fills in the fields and wraps the core in a handle; control calls pass ForEach a key, or
 * null for no filter, with a lambda to run per tween, and return its count. The queries loop over
 * the manager's active list themselves, so they have to skip inactive cores and those that have a
 * parent. A module registered during static initialisation ticks the manager and clears it.
 */
#include "engine/tween/Tweens.h"

#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/runtime/Log.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TimerCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace engine {

using detail::TweenCore;
using detail::TweenManager;

namespace detail {

template <TweenValue T>
Tween MakeTween(std::function<T()> getter, std::function<void(const T&)> setter, const T* from, const T& to,
                float duration) {
    // A null getter is fine when a start value is given, which is how Value calls this. The check
    // comes before Spawn, so a refused tween takes no core and the caller gets an empty handle.
    if (!setter || (!getter && !from)) {
        Log::Error(kLogSource, "a tween needs a setter and either a getter or a start value");
        return Tween();
    }
    auto* core = Manager().Spawn<Tweener<T>>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    // The start value is copied, so the pointer only has to live for this call. hasStart is what
    // keeps start-up from reading a getter that may be null.
    if (from) {
        core->start = *from;
        core->hasStart = true;
    }
    core->end = to;
    // A negative duration becomes 0, and so does NaN, because the comparison is false for it.
    core->duration = duration > 0 ? duration : 0;
    return TweenManager::HandleOf<Tween>(core);
}

// The template body is visible in this file only, so a type added to TweenValue needs a line here,
// or callers fail to link.
#define ENGINE_TWEEN_INSTANTIATE(T) \
    template Tween MakeTween<T>(std::function<T()>, std::function<void(const T&)>, const T*, const T&, float);
ENGINE_TWEEN_INSTANTIATE(float)
ENGINE_TWEEN_INSTANTIATE(double)
ENGINE_TWEEN_INSTANTIATE(int32_t)
ENGINE_TWEEN_INSTANTIATE(int64_t)
ENGINE_TWEEN_INSTANTIATE(Vector2)
ENGINE_TWEEN_INSTANTIATE(Vector3)
ENGINE_TWEEN_INSTANTIATE(Vector4)
ENGINE_TWEEN_INSTANTIATE(Color)
ENGINE_TWEEN_INSTANTIATE(std::string)
#undef ENGINE_TWEEN_INSTANTIATE

}  // namespace detail

engine::Sequence Tweens::Sequence() {
    return TweenManager::HandleOf<engine::Sequence>(detail::Manager().Spawn<detail::SequenceCore>());
}

// A delayed call is a timer core whose duration is the delay: 2 waits two seconds, -1 is stored as
// 0. It is a tween like the others, so PauseAll and KillAll are aimed at it too.
Tween Tweens::DelayedCall(float seconds, Callback callback, bool ignoreTimeScale) {
    auto* core = detail::Manager().Spawn<detail::TimerCore>();
    core->duration = seconds > 0 ? seconds : 0;
    core->delayedCall = std::move(callback);
    core->unscaled = ignoreTimeScale;
    core->ease = Ease::Linear;
    return TweenManager::HandleOf<Tween>(core);
}

// Makes the same manager call as the module below, so calling it by hand while the frame loop runs
// adds a further step to that frame.
void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
    TweenManager::Get().Update(deltaTime, unscaledDeltaTime);
}

int Tweens::Kill(const TweenKey& key, bool complete) {
    auto& m = TweenManager::Get();
    return m.ForEach(&key, [&](TweenCore* core) { m.KillAndFinish(core, complete); });
}

int Tweens::Complete(const TweenKey& key, bool withCallbacks) {
    auto& m = TweenManager::Get();
    return m.ForEach(&key, [&](TweenCore* core) { m.Complete(core, withCallbacks); });
}

int Tweens::Pause(const TweenKey& key) {
    return TweenManager::Get().ForEach(&key, [](TweenCore* core) { core->isPlaying = false; });
}

int Tweens::Play(const TweenKey& key) {
    auto& m = TweenManager::Get();
    return m.ForEach(&key, [&](TweenCore* core) { m.Play(core); });
}

// The direction is reset before rewinding, so that the tween then plays forwards. Rewind may leave
// the core inactive, hence the test before it is marked as playing.
int Tweens::Restart(const TweenKey& key) {
    auto& m = TweenManager::Get();
    return m.ForEach(&key, [&](TweenCore* core) {
        core->isBackwards = false;
        m.Rewind(core, true, false);
        if (core->active) core->isPlaying = true;
    });
}

int Tweens::Rewind(const TweenKey& key) {
    auto& m = TweenManager::Get();
    return m.ForEach(&key, [&](TweenCore* core) { m.Rewind(core, true, true); });
}

int Tweens::KillAll(bool complete) {
    auto& m = TweenManager::Get();
    return m.ForEach(nullptr, [&](TweenCore* core) { m.KillAndFinish(core, complete); });
}

int Tweens::CompleteAll(bool withCallbacks) {
    auto& m = TweenManager::Get();
    return m.ForEach(nullptr, [&](TweenCore* core) { m.Complete(core, withCallbacks); });
}

int Tweens::PauseAll() {
    return TweenManager::Get().ForEach(nullptr, [](TweenCore* core) { core->isPlaying = false; });
}

int Tweens::PlayAll() {
    auto& m = TweenManager::Get();
    return m.ForEach(nullptr, [&](TweenCore* core) { m.Play(core); });
}

// Stops at the first match. A paused or completed tween that is still active counts by default,
// but not with alsoCheckIfPlaying.
bool Tweens::IsTweening(const TweenKey& key, bool alsoCheckIfPlaying) {
    for (TweenCore* core : TweenManager::Get().active) {
        if (!core->active || core->parent || !TweenManager::Matches(*core, key)) continue;
        if (!alsoCheckIfPlaying || (core->isPlaying && !core->isComplete)) return true;
    }
    return false;
}

int Tweens::TotalPlayingTweens() {
    int count = 0;
    for (TweenCore* core : TweenManager::Get().active)
        if (core->active && !core->parent && core->isPlaying && !core->isComplete) ++count;
    return count;
}

// Counts paused and completed tweens too: with three active top-level tweens, one of them paused,
// this gives 3 and TotalPlayingTweens 2.
int Tweens::TotalActiveTweens() {
    int count = 0;
    for (TweenCore* core : TweenManager::Get().active)
        if (core->active && !core->parent) ++count;
    return count;
}

void Tweens::SetCapacity(int tweens, int sequences) { TweenManager::Get().SetCapacity(tweens, sequences); }
int Tweens::TweenCapacity() { return TweenManager::Get().TweenCapacity(); }
int Tweens::SequenceCapacity() { return TweenManager::Get().SequenceCapacity(); }
// Unset would leave new tweens without a usable curve, so it selects OutQuad instead.
void Tweens::SetDefaultEase(Ease ease) { TweenManager::Get().defaultEase = ease == Ease::Unset ? Ease::OutQuad : ease; }
Ease Tweens::DefaultEase() { return TweenManager::Get().defaultEase; }
void Tweens::Clear() { TweenManager::Get().Clear(); }

// The frame loop ticks the tweens after Update, routines and delayed calls.
[[maybe_unused]] static const bool kTweenModule = [] {
    // The constant exists only so that its initialiser runs. Time is read inside the lambda, so
    // each tick gets the current frame's values.
    Engine::AddModule({"Tweens", FramePhase::AfterUpdate,
                       [] { TweenManager::Get().Update(Time::deltaTime(), Time::unscaledDeltaTime()); },
                       [] { TweenManager::Get().Clear(); }});
    return true;
}();

}  // namespace engine
