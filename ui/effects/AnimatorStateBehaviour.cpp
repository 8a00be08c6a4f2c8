/*
 * Relays an animator's state changes to its object as messages. OnEnable subscribes to the enter
 * and exit events of the animator beside it, and the handlers compare the state's name with
 * _stateName before sending. Both handlers also need hooked_, which OnDisable empties, so events
 * that arrive while disabled send nothing.
 */
#include "ui/effects/AnimatorStateBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

ENGINE_TYPE(AnimatorStateBehaviour, "AnimatorStateBehaviour") {
    type.Base<Behaviour>().Field("_stateName", &AnimatorStateBehaviour::_stateName);
}

void AnimatorStateBehaviour::OnEnable() {
    Animator* animator = GetComponent<Animator>();
    if (!animator) return;
    animator->onStateEnter.Add(engine::WeakBind(
        this,
        [](AnimatorStateBehaviour& live, Animator& a, const AnimatorStateInfo& info) { live.Entered(a, info.name); }));
    animator->onStateExit.Add(engine::WeakBind(this, [](AnimatorStateBehaviour& live, Animator& a,
                                                        const AnimatorStateInfo& info) { live.Left(a, info.name); }));
    hooked_ = animator;
}

void AnimatorStateBehaviour::OnDisable() { hooked_ = nullptr; }

void AnimatorStateBehaviour::Entered(Behaviour& animator, const std::string& state) {
    // The names must match exactly: with _stateName "Idle", entering "Run" or "idle" sends
    // nothing.
    if (!hooked_ || state != _stateName) return;
    animator.SendMessage(OnAnimatorStateEnter, Any(_stateName), SendMessageOptions::DontRequireReceiver);
}

void AnimatorStateBehaviour::Left(Behaviour& animator, const std::string& state) {
    if (!hooked_ || state != _stateName) return;
    animator.SendMessage(OnAnimatorStateExit, Any(_stateName), SendMessageOptions::DontRequireReceiver);
}
