/*
 * Runs the link collect with this game's messages in place of the framework's. A collect request
 * rearms the first-arrival flag and starts the framework's collect; each arrival then broadcasts a
 * fire effect, and the end broadcasts the completion.
 */
#include "slot/games/NorvessaFire/CollectPointView.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/NorvessaFire/FeatureEvent.h"

namespace Korvane::Slot::Norvessa_Fire {

void CollectPointView::Awake() {
    LinkCollectPointView::Awake();
    // Set after the base Awake, so the game's mediator replaces whichever one the base left there.
    if (fireMediator) mediator = fireMediator;
}

void CollectPointViewMediator::OnRequestLinkCollect() {
    // Rearmed before the base starts the collect, so that even an arrival during that call counts
    // as the first.
    firstArrival_ = true;
    LinkCollectPointViewMediator::OnRequestLinkCollect();
}

// Three arrivals in one collect broadcast the ON effect once, then STAY twice. The flag drops even
// without a listener.
void CollectPointViewMediator::ShowLinkCollectEffect() {
    if (listener)
        listener->Broadcast(firstArrival_ ? FeatureEvent::REQUEST_SHOW_LINK_FIRE_ON_EFFECT
                                          : FeatureEvent::REQUEST_SHOW_LINK_FIRE_STAY_EFFECT);
    firstArrival_ = false;
}

void CollectPointViewMediator::OnCollectPointComplete() {
    if (listener) listener->Broadcast(FeatureEvent::ON_LINK_COLLECT_COMPLETE);
}

}  // namespace Korvane::Slot::Norvessa_Fire

ENGINE_TYPE(Korvane::Slot::Norvessa_Fire::CollectPointView, "Korvane.Slot.Norvessa_Fire.CollectPointView") {
    using Korvane::Slot::Norvessa_Fire::CollectPointView;
    type.Base<Korvane::Slot::LinkCollectPointView>().Field("fireMediator", &CollectPointView::fireMediator,
                                                           {{"inject"}});
}
ENGINE_TYPE(Korvane::Slot::Norvessa_Fire::CollectPointViewMediator,
            "Korvane.Slot.Norvessa_Fire.CollectPointViewMediator") {
    using M = Korvane::Slot::Norvessa_Fire::CollectPointViewMediator;
    type.Base<Korvane::Slot::LinkCollectPointViewMediator>()
        // Registered again under the framework's name: the game's collect request replaces its own.
        .Method("OnRequestLinkCollect", &M::OnRequestLinkCollect,
                {MessageListenerAttribute(Korvane::Slot::Norvessa_Fire::FeatureEvent::REQUEST_LINK_COLLECT)});
}
