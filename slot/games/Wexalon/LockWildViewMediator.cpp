#include "slot/games/Wexalon/LockWildViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/games/Wexalon/FeatureEvent.h"

namespace Korvane::Slot::Wexalon {

void LockWildViewMediator::OnSymbolSetup() {
    if (!view || !reelProxy) return;
    view->SetUpSymbolPosition(reelProxy->allSymbols);
    view->HideAllSymbols();
}

void LockWildViewMediator::OnFeatureDataComplete() {
    if (view && featureProxy) view->ShowLockWild(featureProxy->CurrentRoundLockWild());
}

void LockWildViewMediator::ShowNewLockWild() {
    if (!view || !featureProxy) {
        OnShowNewLockComplete();
        return;
    }
    if (soundService) soundService->PlayFX(FeatureSound::WILD_LOCK_TRANSITION);
    view->ShowNewLock(featureProxy->NewLockWild());
}

void LockWildViewMediator::OnShowNewLockComplete() {
    if (listener) listener->Broadcast(FeatureEvent::ON_SHOW_NEW_LOCK_WILD_COMPLETE);
}

}  // namespace Korvane::Slot::Wexalon

ENGINE_TYPE(Korvane::Slot::Wexalon::LockWildViewMediator, "Korvane.Slot.Wexalon.LockWildViewMediator") {
    using Korvane::Slot::Wexalon::FeatureEvent;
    using Korvane::Slot::Wexalon::LockWildViewMediator;
    using L = MessageListenerAttribute;
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &LockWildViewMediator::featureProxy, {{"inject"}})
        .Field("soundService", &LockWildViewMediator::soundService, {{"inject"}})
        .Field("reelProxy", &LockWildViewMediator::reelProxy, {{"inject"}})
        .Method("OnSymbolSetup", &LockWildViewMediator::OnSymbolSetup,
                {L(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP)})
        .Method("OnFeatureDataComplete", &LockWildViewMediator::OnFeatureDataComplete,
                {L(FeatureEvent::ON_FEATURE_DATA_COMPLETE)})
        .Method("ShowNewLockWild", &LockWildViewMediator::ShowNewLockWild,
                {L(FeatureEvent::REQUEST_SHOW_NEW_LOCK_WILD)});
}
