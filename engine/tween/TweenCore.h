#pragma once

// Internal to the tween engine: what the pooled objects behind tweens, delayed calls and sequences share.

#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "engine/anim/AnimationCurve.h"
#include "engine/tween/Tween.h"

namespace engine::detail {

inline constexpr std::string_view kLogSource = "Tween";
// Frame times add up in floating point; a position this close to an end counts as the end.
inline constexpr double kTimeEpsilon = 1e-6;

// Update: a frame step, all callbacks. Goto: a jump (no OnStart, no OnStepComplete).
// Silent: values only, no callbacks. Rewind: back to the start, silently, not complete.
enum class GotoMode { Update, Goto, Silent, Rewind };

class SequenceCore;

class TweenCore {
public:
    using Callback = std::function<void()>;

    explicit TweenCore(bool isSequence) : isSequence(isSequence) {}
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    double FullDuration() const {
        if (loops < 0) return std::numeric_limits<double>::infinity();
        return static_cast<double>(duration) * loops;
    }
    float EasedProgress(float t) const;
    // Moves to `to` seconds after the delay and fires what that passes. Returns true when the
    // tween has completed and should be auto-killed.
    bool GotoTotal(double to, GotoMode mode, bool withCallbacks);
    // Runs a callback in an error boundary.
    void Fire(Callback& callback, const char* what);
    std::string Describe() const;
    void ResetCommon();

    virtual bool Startup() = 0;
    virtual void ApplyTimeline(double to, GotoMode mode, bool withCallbacks) = 0;
    virtual void ApplyFrom(bool relative) { (void)relative; }
    virtual void ResetForPool() = 0;

    const bool isSequence;
    int poolIndex = 0;
    uint32_t generation = 1;
    bool active = false;
    SequenceCore* parent = nullptr;

    // Settings.
    double duration = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    double delay = 0;
    bool unscaled = false;
    bool autoKill = true;
    bool relative = false;
    bool snapping = false;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    float period = 0;
    bool useCurve = false;
    AnimationCurve curve;
    std::function<float(float)> customEase;
    TweenId id;
    const void* target = nullptr;
    Callback onStart, onUpdate, onStepComplete, onComplete, onKill, onRewind;
    Callback delayedCall;  // the call of a delayed call, run as it completes

    // State.
    bool isPlaying = true;
    bool isBackwards = false;
    bool delayComplete = true;
    double elapsedDelay = 0;
    double total = 0;  // seconds after the delay, all loops
    int completedLoops = 0;
    bool isComplete = false;
    bool startupDone = false;
    bool playedOnce = false;
};

}  // namespace engine::detail
