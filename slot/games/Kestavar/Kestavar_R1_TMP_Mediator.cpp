/*
 * Passes round 1's bus events on to the message line's view and broadcasts the end of the big
 * message. Handlers that only change the picture do nothing without a view, while the big message
 * request is still answered, because its sender waits for the reply.
 */
#include "slot/games/Kestavar/Kestavar_R1_TMP_Mediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Kestavar/Feature_Round1_Kestavar.h"
#include "slot/games/Kestavar/Kestavar_R1_TMP_View.h"

namespace Korvane::Slot::Kestavar {

void Kestavar_R1_TMP_Mediator::OnRequestShowBigActive() {
    // Without the line the bar still files its scroll.
    if (!view) return OnShowBigActiveComplete();
    view->ShowBigActive();
}

void Kestavar_R1_TMP_Mediator::OnShowBigActiveComplete() {
    if (listener) listener->Broadcast(Feature_Round1_Kestavar::ON_SHOW_BIGACTIVE_COMPLETE);
}

void Kestavar_R1_TMP_Mediator::OnRequestMoveLeft() {
    if (!view || !featureProxy->ui_scroll) return;
    // The line's place is measured from the scroll holder's world x at this moment, one unit to
    // its left.
    view->MoveLeft(featureProxy->GetUIScrollPos()->position().x, 1);
}

void Kestavar_R1_TMP_Mediator::OnRound1Over() {
    if (view) view->FadeOut();
}

void Kestavar_R1_TMP_Mediator::OnRecovery() {
    // The count is looked up for the result just before the recovery index, hence the minus one.
    const int32_t count = featureProxy->GetRoundSurikenCount(recoveryProxy->recoveryInfo.freeResultIndex - 1);
    // Integer division keeps whole scrolls only and drops the darts of an open one; from 51 on the
    // number is held at kMostScrolls.
    const int32_t k = count < 51 ? count / FeatureProxy::kDartsPerScroll : FeatureProxy::kMostScrolls;
    if (!view) return;
    if (k > 0) view->ShowActive(true);
    // The distance grows by half a unit a scroll: none gives 0.5, two give 1.5.
    if (featureProxy->ui_scroll)
        view->MoveLeft(featureProxy->GetUIScrollPos()->position().x, 0.5f * static_cast<float>(k) + 0.5f);
}

}  // namespace Korvane::Slot::Kestavar

ENGINE_TYPE(Korvane::Slot::Kestavar::Kestavar_R1_TMP_Mediator, "Korvane.Slot.Kestavar.Kestavar_R1_TMP_Mediator") {
    using namespace Korvane::Slot::Kestavar;
    using M = Kestavar_R1_TMP_Mediator;
    type.Base<Korvane::IMediator>()
        .Field("recoveryProxy", &M::recoveryProxy, {{"inject"}})
        .Field("featureProxy", &M::featureProxy, {{"inject"}})
        .Method("OnRequestShowBigActive", &M::OnRequestShowBigActive,
                {MessageListenerAttribute(Feature_Round1_Kestavar::REQUEST_SHOW_BIGACTIVE)})
        .Method("OnRequestMoveLeft", &M::OnRequestMoveLeft,
                {MessageListenerAttribute(Feature_Round1_Kestavar::REQUEST_UI_MOVELEFT)})
        .Method("OnRound1Over", &M::OnRound1Over, {MessageListenerAttribute(Feature_Round1_Kestavar::ON_ROUND1_OVER)})
        .Method("OnRecovery", &M::OnRecovery, {MessageListenerAttribute(Feature_Round1_Kestavar::REQUEST_RECOVERY)});
}
