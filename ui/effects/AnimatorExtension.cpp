/*
 * Offers a factory for trigger routines and a coroutine that plays a named state on layer 0 and
 * waits for it. The coroutine holds the animator through a Ref and tests it after each wait.
 */
#include "ui/effects/AnimatorExtension.h"

#include "engine/object/Ref.h"

using namespace engine;

std::shared_ptr<AnimatorTriggerRoutine> AnimatorExtension::ExGetTriggerRoutine(Animator* animator,
                                                                               std::string triggerName, float speed,
                                                                               float speedMultiple) {
    return std::make_shared<AnimatorTriggerRoutine>(animator, std::move(triggerName), speed, speedMultiple);
}

Coroutine AnimatorExtension::ExTriggerAnimationAndWait(Animator*, std::string) { co_return; }

Coroutine AnimatorExtension::ExStateNameAnimationAndWait(Animator* animator, std::string stateName, float loopTime) {
    Ref<Animator> target(animator);
    if (!target) co_return;
    target->Play(stateName, 0, 0);
    // Gives the animator a frame to enter the state, so that the info read next belongs to it.
    co_yield WaitForEndOfFrame();
    if (!target) co_return;
    AnimatorStateInfo info = target->GetCurrentAnimatorStateInfo(0);
    const int32_t hash = info.nameHash;
    // normalizedTime counts passes: with loopTime 2 a value of 1.5 keeps waiting and 2.0 ends it.
    while (info.normalizedTime < loopTime) {
        co_yield WaitForEndOfFrame();
        if (!target) co_return;
        info = target->GetCurrentAnimatorStateInfo(0);
        // A different hash means another state took over, whose time says nothing about this one.
        if (info.nameHash != hash) co_return;
    }
}
