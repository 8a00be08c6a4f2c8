/*
 * Withdraws a hide trigger that was set on the curtain's animator but not yet consumed. A
 * REQUEST_RESET_HIDE broadcast reaches the mediator through the listener attribute registered
 * below, and the mediator asks its view to clear the trigger.
 */
#include "slot/framework/link/TransitionViewLink.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/TransitionEvent.h"

namespace Korvane::Slot {

void TransitionViewLink::Awake() {
    TransitionView::Awake();
    // Done after the base Awake, so the injected Link mediator has the last word; without one the
    // base's choice stands.
    if (mediator_Link) mediator = mediator_Link;
}

void TransitionViewLink::ResetHide() {
    if (engine::Animator* curtain = animator()) curtain->ResetTrigger("hide");
}

void TransitionViewLinkMediator::ResetHideTransition() {
    // A view of another type casts to null and the request does nothing.
    if (auto* curtain = dynamic_cast<TransitionViewLink*>(view.Get())) curtain->ResetHide();
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::TransitionViewLink, "Korvane.Slot.TransitionViewLink") {
    using Korvane::Slot::TransitionViewLink;
    type.Base<Korvane::Slot::TransitionView>().Field("mediator_Link", &TransitionViewLink::mediator_Link, {{"inject"}});
}
ENGINE_TYPE(Korvane::Slot::TransitionViewLinkMediator, "Korvane.Slot.TransitionViewLinkMediator") {
    using Korvane::Slot::TransitionViewLinkMediator;
    type.Base<Korvane::Slot::TransitionViewMediator>().Method(
        "ResetHideTransition", &TransitionViewLinkMediator::ResetHideTransition,
        {MessageListenerAttribute(Korvane::Slot::TransitionEvent::REQUEST_RESET_HIDE)});
}
