/*
 * Sends the two requests that start the win display, then leaves the rest to messages: the job is
 * completed by OnShowWinComplete, not by Execute.
 */
#include "slot/framework/win/FreeShowWinCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/autoplay/AutoPlayProxy.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/events/WinEvent.h"

namespace Korvane::Slot {

void FreeShowWinCmd::Execute(engine::Behaviour*) {
    if (!listener) return;
    listener->Broadcast(WinEvent::REQUEST_SHOW_WIN);
    // SpecialWinViewMediator listens to this request too and raises a tier panel if the win's
    // level has one.
    listener->Broadcast(UIEvent::REQUEST_SCROLLING_WIN);
}

void FreeShowWinCmd::OnShowWinComplete() {
    SetisJobComplete(true);
    gameStateProxy->RequestChangeState(GameState::AfterShowWin);
}

}  // namespace Korvane::Slot

// The binding to ON_SCROLLING_END is what ties the end of the count to the state change.
ENGINE_TYPE(Korvane::Slot::FreeShowWinCmd, "Korvane.Slot.FreeShowWinCmd") {
    using Korvane::Slot::FreeShowWinCmd;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &FreeShowWinCmd::gameStateProxy, {{"inject"}})
        .Field("autoPlayProxy", &FreeShowWinCmd::autoPlayProxy, {{"inject"}})
        .Method("OnShowWinComplete", &FreeShowWinCmd::OnShowWinComplete,
                {MessageListenerAttribute(Korvane::Slot::UIEvent::ON_SCROLLING_END)});
}
