/*
 * Connects the reel shine layer to the collection's messages by passing the proxies' current data
 * to the view. The symbol setup message has to come before the effects, because the view places
 * them by the cell positions it delivers. The C2 sweeps start with the ball flight, the M symbol
 * copies shine and later shake, and the start of the next roll clears both kinds away.
 */
#include "slot/games/Quastel/FeatureSymbolShineControlMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/games/Quastel/FeatureEvent.h"
#include "slot/games/Quastel/FeatureSymbolShineControlView.h"

namespace Korvane::Slot::Quastel {

void FeatureSymbolShineControlMediator::SetReel() {
    if (view && reelProxy) view->SetReelPosition(reelProxy->allSymbols);
}

void FeatureSymbolShineControlMediator::SendFeatureBallShine() {
    if (!view || !featureProxy || featureProxy->addFeatureSymbolCount() <= 0) return;
    // The coroutine takes the rows by value and pops them as it goes, so the proxy's queue stays
    // whole for the ball flight that the same message starts.
    view->StartCoroutine(view->DoC2SymbolShine(featureProxy->lastReelC2Number(), featureProxy->featureSymbolCount(),
                                               featureProxy->addFeatureSymbolCount()));
}

void FeatureSymbolShineControlMediator::OnRetriggerComplete() {
    // The grid searched is the spin's own screenSymbol, the one FeatureProxy took the C2 rows
    // from.
    if (view && spinProxy && featureProxy)
        view->CheckSymbolShine(spinProxy->screenSymbol, featureProxy->symbolNeedToBeChangeID);
}

// Shakes the copies that OnRetriggerComplete put on show; without them there is nothing to shake.
void FeatureSymbolShineControlMediator::SendShakeEvent() {
    if (view) view->DoShake();
}

void FeatureSymbolShineControlMediator::TurnOffShineObject() {
    if (!view) return;
    view->RecoverC2ShineSymbol();
    view->RecoverShineSymbol();
}

}  // namespace Korvane::Slot::Quastel

// The attribute on a method names the message that calls it.
ENGINE_TYPE(Korvane::Slot::Quastel::FeatureSymbolShineControlMediator,
            "Korvane.Slot.Quastel.FeatureSymbolShineControlMediator") {
    using Korvane::Slot::Quastel::FeatureEvent;
    using Korvane::Slot::Quastel::FeatureSymbolShineControlMediator;
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &FeatureSymbolShineControlMediator::featureProxy, {{"inject"}})
        .Field("reelProxy", &FeatureSymbolShineControlMediator::reelProxy, {{"inject"}})
        .Field("spinProxy", &FeatureSymbolShineControlMediator::spinProxy, {{"inject"}})
        .Method("SetReel", &FeatureSymbolShineControlMediator::SetReel,
                {MessageListenerAttribute(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP)})
        .Method("SendFeatureBallShine", &FeatureSymbolShineControlMediator::SendFeatureBallShine,
                {MessageListenerAttribute(FeatureEvent::REQUEST_FEATURE_BALL_FLY_AND_SHINE)})
        .Method("OnRetriggerComplete", &FeatureSymbolShineControlMediator::OnRetriggerComplete,
                {MessageListenerAttribute(FeatureEvent::REQUEST_FEATURE_SHINE)})
        .Method("SendShakeEvent", &FeatureSymbolShineControlMediator::SendShakeEvent,
                {MessageListenerAttribute(FeatureEvent::REQUEST_FEATURE_SHAKE)})
        .Method("TurnOffShineObject", &FeatureSymbolShineControlMediator::TurnOffShineObject,
                {MessageListenerAttribute(Korvane::Slot::ReelEvent::ON_REEL_START_ROLLING)});
}
