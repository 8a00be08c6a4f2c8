/*
 * Carries the grand win request from the bus to the registered board and sends the board's
 * progress back out as broadcasts. ShowComplete is the common exit: with no board registered the
 * request ends in it directly, so a flow waiting for the completion message still gets it.
 * Messages go out only while a listener is set.
 */
#include "slot/framework/win/GrandJpWinViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/link/LinkEvent.h"
#include "slot/framework/ui/KeptView.h"
#include "slot/framework/win/GrandJpWinView.h"

namespace Korvane::Slot {

void GrandJpWinViewMediator::Register(IView* registered) {
    IMediator::Register(registered);
    KeepView(jpWinView, registered);
}

void GrandJpWinViewMediator::Deregister(IView* leaving) {
    IMediator::Deregister(leaving);
    ForgetView(jpWinView, leaving);
}

void GrandJpWinViewMediator::Broadcast(const char* name) {
    if (listener) listener->Broadcast(name);
}

void GrandJpWinViewMediator::ReqShowGrangdWin() {
    if (!jpWinView) {
        // No board to show: the collect must not wait for it.
        if (logger) logger->LogError("GrandJpWinViewMediator: no grand win board");
        return ShowComplete();
    }
    // Without a link proxy the board is still shown, with an amount of 0.
    jpWinView->ShowGrandWin(linkProxy ? linkProxy->GetGrandWin() : 0);
}

void GrandJpWinViewMediator::ShowFirstCollectEffect() {
    // The win type has to be set before the pool broadcast, because
    // InGameJackpotMediator::UpdateJPPool reads currentTakeWinType while handling that message.
    if (linkProxy) linkProxy->currentTakeWinType = LinkRespinGameResult::kJackpotCode;
    Broadcast(LinkEvent::REQUEST_UPDATE_JP_POOL);
    Broadcast(LinkEvent::REQUEST_FIRST_COLLECT_POINT_EFFECT);
}

void GrandJpWinViewMediator::ShowComplete() { Broadcast(LinkEvent::ON_SHOW_GRAND_WIN_COMPLETE); }

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::GrandJpWinViewMediator, "Korvane.Slot.GrandJpWinViewMediator") {
    using Korvane::Slot::GrandJpWinViewMediator;
    type.Base<Korvane::IMediator>()
        .Field("linkProxy", &GrandJpWinViewMediator::linkProxy, {{"inject"}})
        .Method("ReqShowGrangdWin", &GrandJpWinViewMediator::ReqShowGrangdWin,
                {MessageListenerAttribute(Korvane::Slot::LinkEvent::REQUEST_SHOW_GRAND_WIN)});
}
