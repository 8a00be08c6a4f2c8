/*
 * Opens the free game's FeatureStart by asking for a background switch and then, on entry from the
 * base scene, for the start board.
 */
#include "slot/framework/link/FreeBoardFeatureStartFlowCmd_Link.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/link/LinkEvent.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/ui/FreeBoardEvent.h"

namespace Korvane::Slot {

void FreeBoardFeatureStartFlowCmd_Link::Execute(engine::Behaviour*) {
    // Sent before the test below, so the background is asked for on both paths.
    if (listener) listener->Broadcast(LinkEvent::REQUEST_SWITCH_BACKGROUND);
    // A board nobody shows is passed as if tapped.
    if (gameStateProxy->preScene != GameScene::Base || !listener ||
        !listener->Broadcast(FreeBoardEvent::REQUEST_SHOW_START_BOARD))
        OnClickScreen();
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::FreeBoardFeatureStartFlowCmd_Link, "Korvane.Slot.FreeBoardFeatureStartFlowCmd_Link") {
    type.Base<Korvane::Slot::FreeBoardFeatureStartFlowCmd>();
}
