/*
 * Turns the messages REQUEST_SHOW and REQUEST_HIDE into calls on the registered view, and the
 * view's end reports into ON_SHOW_COMPLETE and ON_HIDE_COMPLETE. Requester and animation thus know
 * each other only through the listener.
 */
#include "slot/framework/ui/TransitionViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/TransitionEvent.h"

namespace Korvane::Slot {

void TransitionViewMediator::ShowTransition() {
    // A skipped animation still has to report its end, or a command waiting for ON_SHOW_COMPLETE
    // would never go on. The answer is broadcast inside the request, before ShowTransition
    // returns.
    if (!ShowsTransition()) return OnShowComplete();
    if (view) view->Show();
}

void TransitionViewMediator::HideTransition() {
    if (!ShowsTransition()) return OnHideComplete();
    if (view) view->Hide();
}

void TransitionViewMediator::OnShowComplete() {
    if (listener) listener->Broadcast(TransitionEvent::ON_SHOW_COMPLETE);
}

void TransitionViewMediator::OnHideComplete() {
    if (listener) listener->Broadcast(TransitionEvent::ON_HIDE_COMPLETE);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::TransitionViewMediator, "Korvane.Slot.TransitionViewMediator") {
    using Korvane::Slot::TransitionEvent;
    using Korvane::Slot::TransitionViewMediator;
    type.Base<Korvane::IMediator>()
        .Method("ShowTransition", &TransitionViewMediator::ShowTransition,
                {MessageListenerAttribute(TransitionEvent::REQUEST_SHOW)})
        .Method("HideTransition", &TransitionViewMediator::HideTransition,
                {MessageListenerAttribute(TransitionEvent::REQUEST_HIDE)});
}
