/*
 * Steps a trigger animation as a state machine, one MoveNext call at a time. The first call sets
 * the trigger, later calls wait for the transition it starts, then follow the target state by its
 * hash up to 0.975 of a pass. A lost animator ends the wait or the run. Stop only marks
 * completion, and the next MoveNext unregisters and returns false.
 */
#include "ui/effects/AnimatorTriggerRoutine.h"

#include "core/DebugEx.h"

using namespace engine;

AnimatorTriggerRoutine::AnimatorTriggerRoutine(Animator* animator, std::string triggerName, float speed,
                                               float speedMultiple)
    : animator_(animator), _triggerName(std::move(triggerName)), _speed(speed), _speedMultiple(speedMultiple) {}

void AnimatorTriggerRoutine::ApplySpeed() {
    if (Animator* animator = animator_.Get()) animator->SetSpeed(_speed * _speedMultiple);
}

void AnimatorTriggerRoutine::SetSpeed(float speed) {
    _speed = speed;
    // In other states the value is only stored: MoveNext applies it when the transition is found,
    // and a resume applies it after a pause, so a paused animator stays still.
    if (_state == TriggerState::Running) ApplySpeed();
}

void AnimatorTriggerRoutine::SetSpeedMultiple(float speedMultiple) {
    _speedMultiple = speedMultiple;
    if (_state == TriggerState::Running) ApplySpeed();
}

void AnimatorTriggerRoutine::SetPause(bool value) {
    // A second pause must not get through: it would save Pause itself as the state to resume, and
    // the routine could not leave it.
    if (_state == TriggerState::Complete || value == pause()) return;
    if (value) {
        if (_state == TriggerState::Running)
            if (Animator* animator = animator_.Get()) animator->SetSpeed(0);
        _pauseState = _state;
        _state = TriggerState::Pause;
        return;
    }
    _state = _pauseState;
    _pauseState = TriggerState::None;
    if (_state == TriggerState::Running) ApplySpeed();
}

void AnimatorTriggerRoutine::Stop(bool) { _state = TriggerState::Complete; }

bool AnimatorTriggerRoutine::MoveNext() {
    Animator* animator = animator_.Get();
    switch (_state) {
        case TriggerState::None:
            if (animator) animator->SetTrigger(_triggerName);
            _state = TriggerState::WaitForTrigger;
            return true;
        case TriggerState::WaitForTrigger: {
            if (!animator) break;
            // The trigger must still be set, so a transition seen without it is not taken for this
            // routine's own.
            if (animator->IsInTransition(0) && animator->GetBool(_triggerName)) {
                AnimatorStateInfo next = animator->GetNextAnimatorStateInfo(0);
                if (next.length == 0) {
                    _state = TriggerState::Complete;
                    break;
                }
                ApplySpeed();
                _nameHash = next.nameHash;
                _state = TriggerState::Running;
            }
            return true;
        }
        case TriggerState::Running: {
            if (!animator) break;
            AnimatorStateInfo current = animator->GetCurrentAnimatorStateInfo(0);
            // The hash check keeps out the state being left, which may already be past 0.975 while
            // it is still current.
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
