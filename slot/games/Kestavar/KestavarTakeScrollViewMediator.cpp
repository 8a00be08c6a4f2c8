/*
 * Passes the scroll count and positions to the view, starts the take on a message and announces
 * its end.
 */
#include "slot/games/Kestavar/KestavarTakeScrollViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Kestavar/Feature_Round2_Kestavar.h"
#include "slot/games/Kestavar/KestavarTakeScrollView.h"

namespace Korvane::Slot::Kestavar {

// Called by the view right after it registers, so the scrolls lie in place before any take begins.
void KestavarTakeScrollViewMediator::SetScroll() {
    if (view) view->SetScroll(featureProxy->kestavarCount(), featureProxy->scrollPositions());
}

void KestavarTakeScrollViewMediator::OnTakeScroll() {
    // With no view to play the take, it is reported complete at once, so whatever waits for the
    // completion is not held up.
    if (!view) return OnTakeScrollComplete();
    view->StartTakeScroll();
}

void KestavarTakeScrollViewMediator::OnTakeScrollComplete() {
    // Set before the broadcast, so a listener that reads the flag while handling the message
    // already finds it true. One that comes later can read it without having heard the message.
    featureProxy->scrollsTaken = true;
    if (listener) listener->Broadcast(Feature_Round2_Kestavar::ON_TAKE_SCROLL_COMPLETE);
}

}  // namespace Korvane::Slot::Kestavar

ENGINE_TYPE(Korvane::Slot::Kestavar::KestavarTakeScrollViewMediator,
            "Korvane.Slot.Kestavar.KestavarTakeScrollViewMediator") {
    using Korvane::Slot::Kestavar::KestavarTakeScrollViewMediator;
    // Only the start of the take comes from the bus; the view calls the other two methods
    // directly.
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &KestavarTakeScrollViewMediator::featureProxy, {{"inject"}})
        .Method("OnTakeScroll", &KestavarTakeScrollViewMediator::OnTakeScroll,
                {MessageListenerAttribute(Korvane::Slot::Kestavar::Feature_Round2_Kestavar::ON_TAKE_SCROLL)});
}
