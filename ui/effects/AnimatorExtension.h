/*
 * Static helpers around an Animator: one hands back a routine object that its owner steps, the
 * others are engine coroutines.
 */
#pragma once

#include "ui/effects/AnimatorTriggerRoutine.h"

#include "engine/anim/Animator.h"
#include "engine/loop/Coroutine.h"

#include <memory>
#include <string>

class AnimatorExtension {
public:
    // Nothing is triggered yet: the routine sets the trigger on its first MoveNext. The animator's
    // speed becomes speed times speedMultiple once the triggered state begins.
    static std::shared_ptr<AnimatorTriggerRoutine> ExGetTriggerRoutine(engine::Animator* animator,
                                                                       std::string triggerName, float speed,
                                                                       float speedMultiple);
    static engine::Coroutine ExTriggerAnimationAndWait(engine::Animator* animator, std::string triggerName);
    // Ends when the state reaches `loopTime` of its passes, or the animator has left it.
    static engine::Coroutine ExStateNameAnimationAndWait(engine::Animator* animator, std::string stateName,
                                                         float loopTime);
};
