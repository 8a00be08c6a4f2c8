/*
 * Carries the counter's messages to its view and sends the end of hiding back out as a broadcast.
 * Showing and switching do nothing without a view, but hiding still reports completion, because
 * the feature waits for it.
 */
#include "slot/framework/link/LinkRespinTimesMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/link/LinkEvent.h"
#include "slot/framework/link/LinkProxy.h"
#include "slot/framework/link/LinkRespinTimesView.h"

namespace Korvane::Slot {

void LinkRespinTimesMediator::ShowPanel() {
    if (view) view->ShowPanel();
}

void LinkRespinTimesMediator::SwitchSpinTime() {
    // The number is read when the message arrives, so the proxy must hold the new count before the
    // switch is requested.
    if (view) view->SwitchToNumber(linkProxy->respinChanceForUI);
}

void LinkRespinTimesMediator::HidePanel() {
    if (view) return view->HidePanel();
    // No counter to hide: the lock check must not wait for its animation.
    OnShowCollectBoardComplete();
}

// Reached from the view or straight from HidePanel; listeners get the same message whether or not
// a counter exists.
void LinkRespinTimesMediator::OnShowCollectBoardComplete() {
    if (listener) listener->Broadcast(LinkEvent::ON_SHOW_COLLECT_BOARD_COMPLETE);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LinkRespinTimesMediator, "Korvane.Slot.LinkRespinTimesMediator") {
    using Korvane::Slot::LinkEvent;
    using Korvane::Slot::LinkRespinTimesMediator;
    using L = MessageListenerAttribute;
    type.Base<Korvane::IMediator>()
        .Field("linkProxy", &LinkRespinTimesMediator::linkProxy, {{"inject"}})
        .Method("ShowPanel", &LinkRespinTimesMediator::ShowPanel, {L(LinkEvent::REQUEST_SHOW_SPIN_TIME_PANEL)})
        .Method("SwitchSpinTime", &LinkRespinTimesMediator::SwitchSpinTime, {L(LinkEvent::REQUEST_SWITCH_SPIN_TIME)})
        .Method("HidePanel", &LinkRespinTimesMediator::HidePanel, {L(LinkEvent::REQUEST_HIDE_SPIN_TIME_PANEL)});
}
