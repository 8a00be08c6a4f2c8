/*
 * Connects the multiplier view to the message bus. Symbol setup hands the view the reel cells, and
 * a show request plays the sound and starts the clip for the first wild's cell. The end of the
 * clip comes back as a completion broadcast, which BaseWildMultiplierCmd waits for.
 */
#include "slot/games/Wexalon/WildMultiplierViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/games/Wexalon/FeatureEvent.h"

namespace Korvane::Slot::Wexalon {

void WildMultiplierViewMediator::OnSymbolSetup() {
    // Without a registered view the message is dropped, and the view gets its table at the next
    // setup.
    if (view && reelProxy) view->symbolPosition = reelProxy->allSymbols;
}

void WildMultiplierViewMediator::ShowWildMultiplier() {
    // The command has already asked and is waiting, so a request that cannot be shown must still
    // be answered.
    if (!view || !featureProxy) {
        OnWildMultiplierComplete();
        return;
    }
    if (soundService) soundService->PlayFX(FeatureSound::WILD_MULTIPLIER_SOUND);
    view->ShowMultiplier(featureProxy->GetFirstWildSymbolPosition(),
                         FeatureClip::GetBaseWildMultiplierClip(featureProxy->baseExtendInfo.wildMultiper));
}

void WildMultiplierViewMediator::OnWildMultiplierComplete() {
    if (listener) listener->Broadcast(FeatureEvent::ON_SHOW_BASE_WILD_MULTIPLIER_COMPLETE);
}

}  // namespace Korvane::Slot::Wexalon

ENGINE_TYPE(Korvane::Slot::Wexalon::WildMultiplierViewMediator, "Korvane.Slot.Wexalon.WildMultiplierViewMediator") {
    using Korvane::Slot::Wexalon::WildMultiplierViewMediator;
    using L = MessageListenerAttribute;
    // The Method entries tie the two handlers to their messages.
    type.Base<Korvane::IMediator>()
        .Field("reelProxy", &WildMultiplierViewMediator::reelProxy, {{"inject"}})
        .Field("featureProxy", &WildMultiplierViewMediator::featureProxy, {{"inject"}})
        .Field("soundService", &WildMultiplierViewMediator::soundService, {{"inject"}})
        .Method("OnSymbolSetup", &WildMultiplierViewMediator::OnSymbolSetup,
                {L(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP)})
        .Method("ShowWildMultiplier", &WildMultiplierViewMediator::ShowWildMultiplier,
                {L(Korvane::Slot::Wexalon::FeatureEvent::REQUEST_SHOW_BASE_WILD_MULTIPLIER)});
}
