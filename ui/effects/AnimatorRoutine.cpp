/*
 * Sets a trigger in the constructor, then is polled through MoveNext until the animation has run
 * far enough. Pausing freezes the animator itself by setting its speed to 0.
 */
#include "ui/effects/AnimatorRoutine.h"

using namespace engine;

AnimatorRoutine::AnimatorRoutine(Animator* animator, std::string triggerName, float loopTime)
    : animator_(animator), triggerName_(std::move(triggerName)), loopTime_(loopTime) {
    if (animator) animator->SetTrigger(triggerName_);
}

void AnimatorRoutine::SetPause(bool value) {
    // A second pause in a row would save the frozen speed 0 as the normal one.
    if (_paused == value) return;
    _paused = value;
    Animator* animator = animator_.Get();
    if (!animator) return;
    if (value) {
        _normalSpeed = animator->speed();
        animator->SetSpeed(0);
    } else {
        animator->SetSpeed(_normalSpeed);
    }
}

void AnimatorRoutine::Stop(bool) { _stopped = true; }

bool AnimatorRoutine::MoveNext() {
    // Stop only sets the flag; unregistering happens here on the next step, even while paused.
    if (_stopped) {
        Unregister();
        return false;
    }
    Animator* animator = animator_.Get();
    // While the trigger is still set, the current state is the old one and its time must not be
    // judged.
    if (_paused || (animator && animator->GetBool(triggerName_))) return true;
    if (animator && animator->GetCurrentAnimatorStateInfo(0).normalizedTime < loopTime_) return true;
    _stopped = true;
    Unregister();
    return false;
}
