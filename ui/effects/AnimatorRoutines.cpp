/*
 * Implements the stepped animator routines and the coroutine helpers built around them.
 * AnimatorRoutine triggers on construction and waits for a pass count, while
 * AnimatorTriggerRoutine is a state machine that triggers on its first step, follows the
 * transition to its target state and waits for that state to near its end. Both are driven by
 * repeated MoveNext calls, where true means continue, and both unregister themselves on the step
 * that returns false.
 */
#include "ui/effects/AnimatorRoutines.h"

#include "core/DebugEx.h"

using namespace engine;

AnimatorRoutine::AnimatorRoutine(Animator* animator, std::string triggerName, float loopTime)
    : animator_(animator), triggerName_(std::move(triggerName)), loopTime_(loopTime) {
    if (animator) animator->SetTrigger(triggerName_);
}

void AnimatorRoutine::SetPause(bool value) {
    // Ignoring a repeated value protects `_normalSpeed`, which would otherwise be overwritten with
    // the paused speed 0.
    if (_paused == value) return;
    _paused = value;
    Animator* animator = animator_.Get();
    // The paused flag is already stored, so MoveNext honours it even without an animator.
    if (!animator) return;
    if (value) {
        _normalSpeed = animator->speed();
        animator->SetSpeed(0);
    } else {
        animator->SetSpeed(_normalSpeed);
    }
}

// Takes effect on the next MoveNext, which unregisters the routine; the argument makes no
// difference.
void AnimatorRoutine::Stop(bool) { _stopped = true; }

bool AnimatorRoutine::MoveNext() {
    if (_stopped) {
        Unregister();
        return false;
    }
    Animator* animator = animator_.Get();
    // A set trigger has not been consumed yet, so the layer is still in its earlier state. A
    // missing animator falls through both tests and ends the routine, unless it is paused.
    if (_paused || (animator && animator->GetBool(triggerName_))) return true;
    if (animator && animator->GetCurrentAnimatorStateInfo(0).normalizedTime < loopTime_) return true;
    _stopped = true;
    Unregister();
    return false;
}

AnimatorTriggerRoutine::AnimatorTriggerRoutine(Animator* animator, std::string triggerName, float speed, float speedMultiple)
    : animator_(animator), _triggerName(std::move(triggerName)), _speed(speed), _speedMultiple(speedMultiple) {}

void AnimatorTriggerRoutine::ApplySpeed() {
    // The two factors multiply: speed 1.5 with multiple 2 runs the animator at 3.
    if (Animator* animator = animator_.Get()) animator->SetSpeed(_speed * _speedMultiple);
}

void AnimatorTriggerRoutine::SetSpeed(float speed) {
    _speed = speed;
    // Before Running the new value is only stored, because the animator is still playing another
    // state; while paused it is stored too and applied on resume.
    if (_state == TriggerState::Running) ApplySpeed();
}

void AnimatorTriggerRoutine::SetSpeedMultiple(float speedMultiple) {
    _speedMultiple = speedMultiple;
    if (_state == TriggerState::Running) ApplySpeed();
}

void AnimatorTriggerRoutine::SetPause(bool value) {
    // A completed routine can't be paused or resumed, so Stop is final. Ignoring a repeated pause
    // keeps `_pauseState` from being overwritten with Pause, which would leave nothing to resume
    // to.
    if (_state == TriggerState::Complete || value == pause()) return;
    if (value) {
        // Only Running has changed the animator's speed, so in the earlier states a pause holds
        // back the state machine and leaves the animator moving.
        if (_state == TriggerState::Running)
            if (Animator* animator = animator_.Get()) animator->SetSpeed(0);
        _pauseState = _state;
        _state = TriggerState::Pause;
        return;
    }
    // Resumes in the saved state; in Running the speed must be set again because the pause put it
    // to 0.
    _state = _pauseState;
    _pauseState = TriggerState::None;
    if (_state == TriggerState::Running) ApplySpeed();
}

void AnimatorTriggerRoutine::Stop(bool) { _state = TriggerState::Complete; }

// Runs one step of None, WaitForTrigger, Running, Complete. Cases that must go on return true; a
// break leads to the shared ending below the switch, which is also how a vanished animator ends
// the routine.
bool AnimatorTriggerRoutine::MoveNext() {
    Animator* animator = animator_.Get();
    switch (_state) {
        case TriggerState::None:
            if (animator) animator->SetTrigger(_triggerName);
            _state = TriggerState::WaitForTrigger;
            return true;
        case TriggerState::WaitForTrigger: {
            if (!animator) break;
            // Both conditions together tie the transition to this trigger: it has begun on layer 0
            // and the trigger is still set. Until then each step just waits.
            if (animator->IsInTransition(0) && animator->GetBool(_triggerName)) {
                AnimatorStateInfo next = animator->GetNextAnimatorStateInfo(0);
                // A target state of zero length has nothing to wait for, so the routine ends
                // without touching the speed.
                if (next.length == 0) {
                    _state = TriggerState::Complete;
                    break;
                }
                ApplySpeed();
                // Remembers the target state, since during the transition the current state is
                // still the one being left.
                _nameHash = next.nameHash;
                _state = TriggerState::Running;
            }
            return true;
        }
        case TriggerState::Running: {
            if (!animator) break;
            AnimatorStateInfo current = animator->GetCurrentAnimatorStateInfo(0);
            // The hash test skips the old state's time while the transition lasts. The target then
            // counts as done a little before its end: 0.97 goes on, 0.98 completes.
            if (current.nameHash == _nameHash && current.normalizedTime >= 0.975f) {
                DebugEx::Log("AnimatorTriggerRoutine: ", current.normalizedTime);
                _state = TriggerState::Complete;
                break;
            }
            return true;
        }
        case TriggerState::Pause: return true;
        case TriggerState::Complete: break;
    }
    _state = TriggerState::Complete;
    Unregister();
    return false;
}

Coroutine AnimationExtension::ExWaitForAnimation(Animation* animation, std::string animationName) {
    Ref<Animation> player(animation);
    if (!player) co_return;
    player->Play(animationName);
    while (player && player->IsPlaying(animationName)) co_yield WaitForEndOfFrame();
}

std::shared_ptr<AnimatorTriggerRoutine> AnimatorExtension::ExGetTriggerRoutine(Animator* animator, std::string triggerName, float speed,
                                                                               float speedMultiple) {
    // Each call creates a separate routine, with its own state and speed factors.
    return std::make_shared<AnimatorTriggerRoutine>(animator, std::move(triggerName), speed, speedMultiple);
}

Coroutine AnimatorExtension::ExTriggerAnimationAndWait(Animator*, std::string) { co_return; }

Coroutine AnimatorExtension::ExStateNameAnimationAndWait(Animator* animator, std::string stateName, float loopTime) {
    Ref<Animator> target(animator);
    if (!target) co_return;
    target->Play(stateName, 0, 0);
    // Play is not reflected in the state info at once; reading the hash before this wait could
    // record the previous state.
    co_yield WaitForEndOfFrame();
    if (!target) co_return;
    AnimatorStateInfo info = target->GetCurrentAnimatorStateInfo(0);
    const int32_t hash = info.nameHash;
    // With loopTime 1 the wait covers one full pass; with 0 the loop is skipped and the coroutine
    // ends after the single frame above.
    while (info.normalizedTime < loopTime) {
        co_yield WaitForEndOfFrame();
        if (!target) co_return;
        info = target->GetCurrentAnimatorStateInfo(0);
        // Leaving the state early ends the wait, as its pass count can no longer be read.
        if (info.nameHash != hash) co_return;
    }
}
