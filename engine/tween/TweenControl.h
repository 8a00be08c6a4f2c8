#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"

namespace engine {

class AnimationCurve;

namespace detail {
class TweenCore;
class TweenManager;
}  // namespace detail

enum class LoopType {
    Restart,      // each loop starts again from the start value
    Yoyo,         // every other loop runs backward
    Incremental,  // each loop continues from where the previous one ended
};

// Operations shared by tween and sequence handles. A handle is weak: once its tween has been
// killed (or has completed and auto-killed) it tests false and every operation does nothing.
template <class Self>
class TweenControl {
public:
    using Callback = std::function<void()>;

    explicit operator bool() const { return IsActive(); }
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsBackwards() const;
    // Seconds played after the delay; with loops, all loops so far.
    float Elapsed(bool includeLoops = true) const;
    // One loop's length, or all loops' (infinity for infinite loops).
    float Duration(bool includeLoops = true) const;
    float Delay() const;
    int Loops() const;
    int CompletedLoops() const;

    Self& SetEase(Ease ease);
    Self& SetEase(Ease ease, float overshootOrAmplitude);
    Self& SetEase(Ease ease, float amplitude, float period);
    // The curve is read over its own time span, from its first to its last key.
    Self& SetEase(const AnimationCurve& curve);
    Self& SetEase(std::function<float(float)> ease);
    Self& SetDelay(float seconds);
    // loops -1: without end.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Unscaled tweens run on the unscaled frame time, also while the time scale is 0.
    Self& SetUpdate(bool unscaled);
    Self& SetId(TweenId id);
    Self& SetTarget(const void* target);
    // On by default: a completed tween is killed. Off: it stays, paused at its end.
    Self& SetAutoKill(bool autoKill = true);
    // The end value is an offset from the start value read when the tween starts.
    Self& SetRelative(bool relative = true);
    // Floats and vectors are rounded to whole numbers.
    Self& SetSnapping(bool snapping = true);
    // The given end value becomes the start (applied at once); the current value the end.
    Self& From(bool relative = false);

    Self& OnStart(Callback callback);
    Self& OnUpdate(Callback callback);
    Self& OnStepComplete(Callback callback);
    Self& OnComplete(Callback callback);
    Self& OnKill(Callback callback);
    Self& OnRewind(Callback callback);

    void Play();
    void Pause();
    void TogglePause();
    void PlayForward();
    void PlayBackwards();
    void Restart(bool includeDelay = true);
    void Rewind(bool includeDelay = true);
    // Jumps to the end (not for infinite loops) and fires OnComplete; for sequences,
    // `withCallbacks` also fires the inserted callbacks passed over.
    void Complete(bool withCallbacks = false);
    // Stops the tween where it stands, or completes it first.
    void Kill(bool complete = false);
    // Jumps to `seconds` after the delay (loops included).
    void Goto(float seconds, bool andPlay = false);

    bool operator==(const TweenControl& other) const {
        return core_ == other.core_ && generation_ == other.generation_;
    }

protected:
    TweenControl() = default;
    TweenControl(detail::TweenCore* core, uint32_t generation) : core_(core), generation_(generation) {}
    detail::TweenCore* Live() const;
    Self& self() { return static_cast<Self&>(*this); }

    detail::TweenCore* core_ = nullptr;
    uint32_t generation_ = 0;

    friend class detail::TweenManager;
    friend class Tween;
    friend class Sequence;
};

}  // namespace engine
