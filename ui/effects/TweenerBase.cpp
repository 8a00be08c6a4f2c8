/*
 * Runs the tween from Update: first the delay, then the timed part, then a single finish.
 * PlayForward arms it, and both timers advance by DeltaTime.
 */
#include "ui/effects/TweenerBase.h"

#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Decimal.h"

ENGINE_TYPE(TweenerBase, "TweenerBase") {
    type.Base<engine::Behaviour>()
        .Property("_delay", &TweenerBase::Delay, &TweenerBase::SetDelay)
        .Property("_duration", &TweenerBase::Duration, &TweenerBase::SetDuration)
        .Property("_ignoreTimeScale", &TweenerBase::IgnoreTimeScale, &TweenerBase::SetIgnoreTimeScale);
}

float TweenerBase::DeltaTime() const {
    return _ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
}

void TweenerBase::PlayForward() {
    if (isPlaying_) return;
    isPlaying_ = true;
    _delayTimer = 0;
    _durationTimer = 0;
}

bool TweenerBase::WaitDelay() {
    // The frame that passes the delay still waits: with delay 0.1 and steps of 0.06, two frames
    // wait and the third goes on.
    if (_delay > 0 && _delayTimer <= _delay) {
        _delayTimer += DeltaTime();
        return true;
    }
    return false;
}

// Rounds to three decimals with ties to the even digit, so 0.0625 gives 0.062.
float TweenerBase::Round(float value) {
    return static_cast<float>(
        engine::Decimal::Round(engine::Decimal::FromFloat(value), 3, engine::MidpointRounding::ToEven));
}

void TweenerBase::OnEvaluate(float time) { OnTweenUpdate(_curve.Evaluate(time)); }

void TweenerBase::Update() {
    if (!isPlaying_) return;
    if (WaitDelay()) return;
    // A zero duration skips this branch and finishes without evaluating the curve.
    if (_duration > 0 && _durationTimer <= _duration) {
        _durationTimer += DeltaTime();
        OnEvaluate(_durationTimer / _duration);
        DispatchTweening();
        return;
    }
    // Cleared before the callbacks, so OnFinished can call PlayForward and start again.
    isPlaying_ = false;
    Finished();
    DispatchFinished();
}
