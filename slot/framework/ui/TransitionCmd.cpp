/*
 * Changes the scene behind a closing transition. Execute only broadcasts REQUEST_SHOW and returns;
 * the job stays open until ON_SHOW_COMPLETE calls OnTransitionShowComplete. Leaving Init goes
 * straight to ChangeScene, the one place here that completes the job.
 */
#include "slot/framework/ui/TransitionCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/TransitionEvent.h"

namespace Korvane::Slot {

void TransitionCmd::Execute(engine::Behaviour*) {
    if (gameStateProxy && gameStateProxy->curScene == GameScene::Init) {
        ChangeScene();
        return;
    }
    if (listener) listener->Broadcast(TransitionEvent::REQUEST_SHOW);
}

void TransitionCmd::OnTransitionShowComplete() { ChangeScene(); }

void TransitionCmd::ChangeScene() {
    SetisJobComplete(true);
    // The target is read at this moment, so nextScene must have been chosen before the transition
    // has finished closing.
    if (gameStateProxy) gameStateProxy->RequestChangeScene(gameStateProxy->nextScene);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::TransitionCmd, "Korvane.Slot.TransitionCmd") {
    using Korvane::Slot::TransitionCmd;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &TransitionCmd::gameStateProxy, {{"inject"}})
        .Method("OnTransitionShowComplete", &TransitionCmd::OnTransitionShowComplete,
                {MessageListenerAttribute(Korvane::Slot::TransitionEvent::ON_SHOW_COMPLETE)});
}
