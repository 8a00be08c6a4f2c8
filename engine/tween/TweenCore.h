#pragma once

// Internal to the tween engine: the pooled objects behind the handles.

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/tween/Tween.h"

namespace engine::detail {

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

template <class T>
class Tweener final : public TweenCore {
public:
    Tweener() : TweenCore(false) {}

    bool Startup() override;
    void ApplyTimeline(double to, GotoMode mode, bool withCallbacks) override;
    void ApplyFrom(bool relative) override;
    void ResetForPool() override;

    std::function<T()> getter;
    std::function<void(const T&)> setter;
    T start{};
    T end{};
    bool hasStart = false;  // start given or fixed by From: the getter is not read at start-up

private:
    bool Set(const T& value);
    // Both leave their result in `shown` (FinalValue may return start or end instead).
    void Interpolate(float eased, int loop);
    const T& FinalValue();

    T shown{};  // reused for the value handed to the setter
};

class TimerCore final : public TweenCore {
public:
    TimerCore() : TweenCore(false) {}
    bool Startup() override { return true; }
    void ApplyTimeline(double, GotoMode, bool) override {}
    void ResetForPool() override { ResetCommon(); }
};

class SequenceCore final : public TweenCore {
public:
    SequenceCore() : TweenCore(true) {}

    struct Item {
        TweenCore* tween = nullptr;  // null for a callback
        Callback callback;
        double start = 0;
        double end = 0;
    };

    bool Startup() override;
    void ApplyTimeline(double to, GotoMode mode, bool withCallbacks) override;
    void ResetForPool() override;

    void Insert(double at, TweenCore* tween);
    void InsertCallback(double at, Callback callback);
    void Shift(double by);

    std::vector<Item> items;
    double lastInsert = 0;

private:
    void MoveChildren(double from, double to, GotoMode mode, bool fire, bool withCallbacks);
    void RewindChildren();
    void ChildrenToEnd();
    double LegTime(int loop, double local) const;
    bool IsBackwardLeg(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }

    int loop_ = 0;
    double childTime_ = 0;
    bool passFresh_ = true;
};

}  // namespace engine::detail
