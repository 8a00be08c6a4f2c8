/*
 * Connects an animator's state callbacks to scene events. OnEnable subscribes to enter and exit,
 * the handlers filter by state name, and Run passes the matching list of texts to an
 * AnimationEventListener.
 */
#include "ui/effects/AnimationStateBehaviourListener.h"

#include "engine/object/GameObject.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

namespace Tools {

ENGINE_TYPE(AnimationStateBehaviourListener, "Tools.AnimationStateBehaviourListener") {
    using L = AnimationStateBehaviourListener;
    type.Base<Behaviour>()
        .Field("stateName", &L::stateName)
        .Field("_listener", &L::_listener)
        .Field("_eventAtEnter", &L::_eventAtEnter)
        .Field("_eventAtExit", &L::_eventAtExit);
}

// The animator must sit on the same object; without one nothing is subscribed.
void AnimationStateBehaviourListener::OnEnable() {
    Animator* animator = GetComponent<Animator>();
    if (!animator) return;
    animator->onStateEnter.Add(
        engine::WeakBind(this, [](AnimationStateBehaviourListener& live, Animator& a, const AnimatorStateInfo& info) {
            // The subscription is not removed on disable, so the handler itself checks that the
            // behaviour is active. The animator reports every state, hence the name test.
            if (live.isActiveAndEnabled() && info.IsName(live.stateName)) live.OnStateEnter(a);
        }));
    animator->onStateExit.Add(
        engine::WeakBind(this, [](AnimationStateBehaviourListener& live, Animator& a, const AnimatorStateInfo& info) {
            if (live.isActiveAndEnabled() && info.IsName(live.stateName)) live.OnStateExit(a);
        }));
}

void AnimationStateBehaviourListener::Run(Animator& animator, const std::vector<std::string>& entries) {
    // An unset listener is looked up on the animator's object and kept for later calls; if none is
    // found, the entries are skipped and the next event looks again.
    if (!_listener) _listener = animator.GetComponent<AnimationEventListener>();
    AnimationEventListener* listener = _listener.Get();
    if (!listener) return;
    // PlaySceneEvent throws on a malformed entry, which also leaves the entries after it unplayed.
    for (const std::string& entry : entries) listener->PlaySceneEvent(entry);
}

void AnimationStateBehaviourListener::OnStateEnter(Animator& animator) { Run(animator, _eventAtEnter); }
void AnimationStateBehaviourListener::OnStateExit(Animator& animator) { Run(animator, _eventAtExit); }

}  // namespace Tools
