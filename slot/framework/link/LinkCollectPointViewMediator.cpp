/*
 * Links the message bus with the collect view. A collect request passes LinkProxy's points, lock
 * state and Grand win to the view, and the view's calls for each arrival and for the end go back
 * out as messages.
 */
#include "slot/framework/link/LinkCollectPointViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/link/LinkCollectPointView.h"
#include "slot/framework/link/LinkEvent.h"
#include "slot/framework/link/LinkProxy.h"

namespace Korvane::Slot {

void LinkCollectPointViewMediator::OnRequestLinkCollect() {
    if (!view) {
        // No collect to show: the feature must not wait for one.
        if (logger) logger->LogError("LinkCollectPointViewMediator: no collect view");
        return OnCollectPointComplete();
    }
    // The Grand's win is the starting total, and the cells' points are added on top of it. The
    // lock state may be null, which the view takes as an empty grid.
    view->CollectPoint(linkProxy->GetLinkResultPoint(), linkProxy->GetScreenLockState(-1), linkProxy->GetGrandWin());
}

void LinkCollectPointViewMediator::ShowLinkCollectEffect() {
    if (listener) listener->Broadcast(LinkEvent::REQUEST_SHOW_LINK_COLLECT_EFFECT);
}

void LinkCollectPointViewMediator::CheckUpdateJPPool(int32_t code) {
    // Stored for every arrived cell, and before the broadcast, so a receiver can read which
    // jackpot is meant. Code 10001 is stored and announced; 12 is only stored.
    linkProxy->currentTakeWinType = code;
    if (code > 9999 && listener) listener->Broadcast(LinkEvent::REQUEST_UPDATE_JP_POOL);
}

void LinkCollectPointViewMediator::OnCollectPointComplete() {
    if (listener) listener->Broadcast(LinkEvent::ON_LINK_COLLECT_COMPLETE);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LinkCollectPointViewMediator, "Korvane.Slot.LinkCollectPointViewMediator") {
    using Korvane::Slot::LinkCollectPointViewMediator;
    type.Base<Korvane::IMediator>()
        .Field("linkProxy", &LinkCollectPointViewMediator::linkProxy, {{"inject"}})
        .Method("OnRequestLinkCollect", &LinkCollectPointViewMediator::OnRequestLinkCollect,
                {MessageListenerAttribute(Korvane::Slot::LinkEvent::REQUEST_LINK_COLLECT)});
}
