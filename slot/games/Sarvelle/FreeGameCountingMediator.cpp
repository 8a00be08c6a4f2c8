/*
 * Keeps the proxy's record of where the wild counter stands and sets the number the counter shows.
 * The flight asks for the position before it starts; a changed one is stored first and announced
 * afterwards, because the listener reads it from the proxy.
 */
#include "slot/games/Sarvelle/FreeGameCountingMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Sarvelle/FeatureEvent.h"

namespace Korvane::Slot::Sarvelle {

engine::Vector2 FreeGameCountingMediator::CounterPosition() const {
    // Without a counter the stored position is returned, so the check below finds no change and
    // stays silent.
    if (!view || !view->featureUI) return featureProxy->featureUIPosition;
    const engine::Vector3 at = view->featureUI->transform()->position();
    return {at.x, at.y};
}

void FreeGameCountingMediator::SendFeatureUI() { featureProxy->SetfeatureUI(CounterPosition()); }

void FreeGameCountingMediator::CheckFeatureUIPosition() {
    const engine::Vector2 now = CounterPosition();
    // Compared exactly, so the smallest move counts; an unmoved counter causes no message.
    if (now.x == featureProxy->featureUIPosition.x && now.y == featureProxy->featureUIPosition.y) return;
    SendFeatureUI();
    if (listener) listener->Broadcast(FeatureEvent::REQUEST_CHANGE_FLYOBJECT_ORIGIN_POSITION);
}

void FreeGameCountingMediator::SendChangeWildCount() {
    const int32_t round = featureProxy->roundNumber();
    // After round 15 the counter keeps its last number, which is 4 * 1 * 15 = 60 without a super
    // card.
    if (round > FeatureProxy::kLastWildRound || !view) return;
    view->DoChangeWildCount(FeatureProxy::CountedWilds(featureProxy->specialFeatureIndex(), round));
}

}  // namespace Korvane::Slot::Sarvelle

ENGINE_TYPE(Korvane::Slot::Sarvelle::FreeGameCountingMediator, "Korvane.Slot.Sarvelle.FreeGameCountingMediator") {
    using M = Korvane::Slot::Sarvelle::FreeGameCountingMediator;
    using Korvane::Slot::Sarvelle::FeatureEvent;
    using L = MessageListenerAttribute;
    // The count listens to the same request that starts the flight, so the number changes as the
    // wilds set off and not when they land.
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &M::featureProxy, {{"inject"}})
        .Method("CheckFeatureUIPosition", &M::CheckFeatureUIPosition,
                {L(FeatureEvent::REQUEST_CHECK_FEATURE_UI_POSITION)})
        .Method("SendChangeWildCount", &M::SendChangeWildCount, {L(FeatureEvent::REQUEST_BALLS_FLY_AND_EXTEND)});
}
