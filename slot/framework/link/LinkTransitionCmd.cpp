/*
 * Asks for the curtain, waits for its completion message and then requests the next scene. Before
 * the change it clears the locks when neither scene is Link, and on the way from base to free it
 * stores the base screen's symbols.
 */
#include "slot/framework/link/LinkTransitionCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/TransitionEvent.h"
#include "slot/framework/link/LinkEvent.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/state/GameStateProxy.h"

namespace Korvane::Slot {

const char* LinkTransitionCmd::ResetRequest() const { return LinkEvent::REQUEST_RESET_SYMBOL_LOCK_STATE; }

void LinkTransitionCmd::Execute(engine::Behaviour*) {
    if (!listener) return;
    listener->Broadcast(TransitionEvent::REQUEST_RESET_HIDE);
    // A false result means the request was not taken up, so no completion message is to be
    // expected and the change goes on at once.
    if (!listener->Broadcast(TransitionEvent::REQUEST_SHOW)) OnShowComplete();
}

void LinkTransitionCmd::OnShowComplete() {
    // A further completion message after the job is done must not request the scene a second time.
    if (isJobComplete()) return;
    const GameScene current = gameStateProxy->curScene;
    const GameScene next = gameStateProxy->nextScene;
    if (current != GameScene::Link && next != GameScene::Link && listener) listener->Broadcast(ResetRequest());
    // Stored before the scene change is requested, while spinProxy still holds the base screen.
    if (current == GameScene::Base && next == GameScene::Free)
        reelProxy->link_baseScreenSymbol = spinProxy->screenSymbol;
    SetisJobComplete(true);
    gameStateProxy->RequestChangeScene(next);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LinkTransitionCmd, "Korvane.Slot.LinkTransitionCmd") {
    using Korvane::Slot::LinkTransitionCmd;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &LinkTransitionCmd::gameStateProxy, {{"inject"}})
        .Field("reelProxy", &LinkTransitionCmd::reelProxy, {{"inject"}})
        .Field("spinProxy", &LinkTransitionCmd::spinProxy, {{"inject"}})
        .Method("OnShowComplete", &LinkTransitionCmd::OnShowComplete,
                {MessageListenerAttribute(Korvane::Slot::TransitionEvent::ON_SHOW_COMPLETE)});
}
