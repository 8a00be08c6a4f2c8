#include "slot/framework/link/FreeBoardFeatureStartFlowCmd_Link.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/link/LinkEvent.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/framework/ui/UIEvent.h"

namespace Korvane::Slot {

void FreeBoardFeatureStartFlowCmd_Link::Execute(engine::Behaviour*) {
    if (listener) listener->Broadcast(LinkEvent::REQUEST_SWITCH_BACKGROUND);
    if (gameStateProxy->preScene != GameScene::Base || !listener || !listener->Broadcast(FreeBoardEvent::REQUEST_SHOW_START_BOARD))
        OnClickScreen();
}

void FreeBoardFeatureStartFlowCmd_Link::OnWaitClickBoardShow() {
    if (recoveryProxy->isReplay && listener) listener->Broadcast(UIEvent::ON_SPIN_DOWN);
}

void FreeBoardFeatureStartFlowCmd_Link::OnClickScreen() {
    if (isJobComplete()) return;
    gameStateProxy->RequestChangeState(GameState::Idle);
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::FreeBoardFeatureStartFlowCmd_Link, "Korvane.Slot.FreeBoardFeatureStartFlowCmd_Link") {
    using Korvane::Slot::FreeBoardFeatureStartFlowCmd_Link;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &FreeBoardFeatureStartFlowCmd_Link::gameStateProxy, {{"inject"}})
        .Field("recoveryProxy", &FreeBoardFeatureStartFlowCmd_Link::recoveryProxy, {{"inject"}})
        .Field("slotAgentProxt", &FreeBoardFeatureStartFlowCmd_Link::slotAgentProxt, {{"inject"}})
        .Method("OnWaitClickBoardShow", &FreeBoardFeatureStartFlowCmd_Link::OnWaitClickBoardShow,
                {MessageListenerAttribute(Korvane::Slot::FreeBoardEvent::ON_WAIT_CLICK_BOARD_SHOW)})
        .Method("OnClickScreen", &FreeBoardFeatureStartFlowCmd_Link::OnClickScreen,
                {MessageListenerAttribute(Korvane::Slot::FreeBoardEvent::ON_CLICK_SCREEN)});
}
