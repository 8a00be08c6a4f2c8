/*
 * Answers a transition request by playing the view's animation, and broadcasts ON_SHOW_COMPLETE
 * once the view calls back into OnComplete.
 */
#include "slot/games/Kestavar/Kestavar_R1TR2TransitionMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/TransitionEvent.h"
#include "slot/games/Kestavar/Kestavar_R1TR2TransitionView.h"

namespace Korvane::Slot::Kestavar {

void Kestavar_R1TR2TransitionMediator::OnR1TR2Transition() {
    // Outside round 2's first round the request is left alone: nothing plays, and no completion is
    // sent from here.
    if (!featureProxy || !featureProxy->firstRoundOfRound2) return;
    if (!view) return OnComplete();
    view->Show();
}

void Kestavar_R1TR2TransitionMediator::OnComplete() {
    if (listener) listener->Broadcast(TransitionEvent::ON_SHOW_COMPLETE);
}

}  // namespace Korvane::Slot::Kestavar

// The listener attribute ties the handler to REQUEST_SHOW; OnComplete needs none, as the view
// calls it directly.
ENGINE_TYPE(Korvane::Slot::Kestavar::Kestavar_R1TR2TransitionMediator,
            "Korvane.Slot.Kestavar.Kestavar_R1TR2TransitionMediator") {
    using Korvane::Slot::Kestavar::Kestavar_R1TR2TransitionMediator;
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &Kestavar_R1TR2TransitionMediator::featureProxy, {{"inject"}})
        .Method("OnR1TR2Transition", &Kestavar_R1TR2TransitionMediator::OnR1TR2Transition,
                {MessageListenerAttribute(Korvane::Slot::TransitionEvent::REQUEST_SHOW)});
}
