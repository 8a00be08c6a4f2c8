/*
 * Sets an animator trigger again and again while the component is enabled. OnEnable starts the
 * loop and OnDisable stops it, so each enabling begins with a full delay.
 */
#include "ui/effects/AutoTriggerAnimatorView.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

ENGINE_TYPE(AutoTriggerAnimatorView, "AutoTriggerAnimatorView") {
    type.Base<Behaviour>()
        .Field("triggerName", &AutoTriggerAnimatorView::triggerName)
        .Field("delayTime", &AutoTriggerAnimatorView::delayTime);
}

void AutoTriggerAnimatorView::Awake() { animator = GetComponent<Animator>(); }

void AutoTriggerAnimatorView::OnEnable() { StartCoroutine(Repeat()); }

void AutoTriggerAnimatorView::OnDisable() { StopAllCoroutines(); }

Coroutine AutoTriggerAnimatorView::Repeat() {
    for (;;) {
        co_yield WaitForSeconds(delayTime);
        // A missing or destroyed animator skips this round, but the loop goes on.
        if (Animator* live = animator.Get()) live->SetTrigger(triggerName);
    }
}
