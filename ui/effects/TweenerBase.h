/*
 * Advances a progress value frame by frame, shapes it with a curve and hands the result to a
 * subclass. PlayForward resets the timers, Update waits out the delay, then calls OnEvaluate and
 * OnTweening while the duration runs, and ends with Finished and OnFinished. Subclasses supply the
 * start, end and finish steps.
 */
#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/object/Behaviour.h"
#include "engine/runtime/Vector.h"

#include <functional>
#include <optional>

// A per-frame, curve-shaped interpolation with a delay, a duration and two callbacks.
class TweenerBase : public engine::Behaviour {
public:
    TweenerBase() = default;
    // Copies the settings alone. Callbacks, timers and the playing flag keep their defaults, so a
    // copy of a running tween is idle.
    TweenerBase(const TweenerBase& other)
        : Behaviour(other),
          _delay(other._delay),
          _duration(other._duration),
          _curve(other._curve),
          _ignoreTimeScale(other._ignoreTimeScale) {}

    float Delay() const { return _delay; }
    // Negative input is stored as 0, which means no wait.
    void SetDelay(float value) { _delay = value < 0 ? 0 : value; }
    float Duration() const { return _duration; }
    void SetDuration(float value) { _duration = value < 0 ? 0 : value; }
    const engine::AnimationCurve& Curve() const { return _curve; }
    // A missing curve keeps the current one.
    void SetCurve(const std::optional<engine::AnimationCurve>& curve) {
        if (curve) _curve = *curve;
    }
    bool IgnoreTimeScale() const { return _ignoreTimeScale; }
    void SetIgnoreTimeScale(bool value) { _ignoreTimeScale = value; }
    float TimeRate() const { return 1 / _duration; }
    float DeltaTime() const;
    bool IsPlaying() const { return isPlaying_; }

    std::function<void()> OnTweening;
    std::function<void()> OnFinished;

    void PlayForward();
    // Halts without Finished or OnFinished. A later PlayForward begins again from zero, delay
    // included.
    void Stop() { isPlaying_ = false; }
    bool WaitDelay();
    static float Round(float value);
    void DispatchTweening() {
        if (OnTweening) OnTweening();
    }
    void DispatchFinished() {
        if (OnFinished) OnFinished();
    }

    virtual void SetToStart() = 0;
    virtual void SetToEnd() = 0;

protected:
    virtual void OnAwake() = 0;
    virtual void OnStart() = 0;
    // Takes elapsed time divided by duration and passes the curve's output on; an override here
    // replaces the curve step.
    virtual void OnEvaluate(float time);
    virtual void OnTweenUpdate(float evaluate) { (void)evaluate; }
    virtual void Finished() = 0;

    void Awake() override { OnAwake(); }
    void Start() override { OnStart(); }
    void Update() override;

    float _delay = 0;
    float _duration = 0;
    engine::AnimationCurve _curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    bool _ignoreTimeScale = false;
    float _delayTimer = 0;
    float _durationTimer = 0;

private:
    bool isPlaying_ = false;
};
