#include "slot/framework/link/LinkFeatureStartCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/link/LinkEvent.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/framework/ui/UIEvent.h"
#include "slot/framework/win/SpinBGMEvent.h"
#include "ui/effects/SoundBehavior.h"

namespace Korvane::Slot {

void LinkFeatureStartCmd::Execute(engine::Behaviour*) {
    if (!listener) return;
    listener->Broadcast(SpinBGMEvent::REQUEST_STOP_BGM);
    if (soundService)
        if (const auto music = soundService->PlayBGM(linkBGM)) music->Fade(0, 1, 1);
    listener->Broadcast(LinkEvent::REQUEST_SWITCH_SYMBOL_STATE_FOR_LINKGAME);
    listener->Broadcast(LinkEvent::REQUEST_SHOW_SPIN_TIME_PANEL);
    listener->Broadcast(LinkEvent::REQUEST_SWITCH_BACKGROUND);
}

void LinkFeatureStartCmd::OnWaitClickBoardShow() {
    if (recoveryProxy->isReplay && listener) listener->Broadcast(UIEvent::ON_SPIN_DOWN);
}

void LinkFeatureStartCmd::OnClickScreen() {
    gameStateProxy->RequestChangeState(GameState::Idle);
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LinkFeatureStartCmd, "Korvane.Slot.LinkFeatureStartCmd") {
    using Korvane::Slot::LinkFeatureStartCmd;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &LinkFeatureStartCmd::gameStateProxy, {{"inject"}})
        .Field("recoveryProxy", &LinkFeatureStartCmd::recoveryProxy, {{"inject"}})
        .Field("slotAgentProxt", &LinkFeatureStartCmd::slotAgentProxt, {{"inject"}})
        .Field("soundService", &LinkFeatureStartCmd::soundService, {{"inject"}})
        .Field("linkBGM", &LinkFeatureStartCmd::linkBGM)
        .Method("OnWaitClickBoardShow", &LinkFeatureStartCmd::OnWaitClickBoardShow,
                {MessageListenerAttribute(Korvane::Slot::FreeBoardEvent::ON_WAIT_CLICK_BOARD_SHOW)})
        .Method("OnClickScreen", &LinkFeatureStartCmd::OnClickScreen,
                {MessageListenerAttribute(Korvane::Slot::FreeBoardEvent::ON_CLICK_SCREEN)});
}
