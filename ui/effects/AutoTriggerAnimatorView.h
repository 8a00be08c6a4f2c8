/*
 * Declares a component whose coroutine sets a trigger on the animator beside it at a steady
 * interval.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Ref.h"

#include <string>

// Fires one trigger every `delayTime` seconds while enabled.
class AutoTriggerAnimatorView : public engine::Behaviour {
public:
    std::string triggerName;
    // Read again on each round, so a change counts from the next wait on.
    float delayTime = 0;

    AutoTriggerAnimatorView() = default;
    AutoTriggerAnimatorView(const AutoTriggerAnimatorView& other)
        : Behaviour(other), triggerName(other.triggerName), delayTime(other.delayTime) {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Coroutine Repeat();
    engine::Ref<engine::Animator> animator;
};
