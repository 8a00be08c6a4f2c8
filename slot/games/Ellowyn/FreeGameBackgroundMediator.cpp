/*
 * Turns the free game's background when a stage changes, in answer to two broadcast messages.
 * During play the view gets the current free record, or null when there is none. On a resumed free
 * game the record comes from FeatureProxy::ResumedFrom, which looks through the earlier rounds for
 * the last stage change.
 */
#include "slot/games/Ellowyn/FreeGameBackgroundMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/RecoveryProxyEvent.h"
#include "slot/games/Ellowyn/FeatureEvent.h"
#include "slot/games/Ellowyn/FreeGameBackgroundView.h"

namespace Korvane::Slot::Ellowyn {

void FreeGameBackgroundMediator::ChangeFreeGameBackground() {
    if (!view) return;
    const auto& round = featureProxy->currentFreeGameRoundInfo;
    view->ChangeBackground(round ? &*round : nullptr);
}

// Without a stage change before the resume point the background is left alone. The view gets a
// pointer into the local `screen`, which is valid only during this call.
void FreeGameBackgroundMediator::OnFreeGameResume() {
    if (!view || !featureProxy || !recoveryProxy) return;
    const FeatureProxy::ResumedScreen screen = featureProxy->ResumedFrom(recoveryProxy->recoveryInfo.freeResultIndex);
    if (screen.backgroundChange) view->ChangeBackground(&*screen.backgroundChange);
}

}  // namespace Korvane::Slot::Ellowyn

ENGINE_TYPE(Korvane::Slot::Ellowyn::FreeGameBackgroundMediator, "Korvane.Slot.Ellowyn.FreeGameBackgroundMediator") {
    using Korvane::Slot::Ellowyn::FreeGameBackgroundMediator;
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &FreeGameBackgroundMediator::featureProxy, {{"inject"}})
        .Field("recoveryProxy", &FreeGameBackgroundMediator::recoveryProxy, {{"inject"}})
        .Method("ChangeFreeGameBackground", &FreeGameBackgroundMediator::ChangeFreeGameBackground,
                {MessageListenerAttribute(Korvane::Slot::Ellowyn::FeatureEvent::REQUEST_CHANGE_FREE_GAME_BACKGROUND)})
        .Method("OnFreeGameResume", &FreeGameBackgroundMediator::OnFreeGameResume,
                {MessageListenerAttribute(Korvane::Slot::RecoveryProxyEvent::ON_FREE_GAME_RESUME)});
}
