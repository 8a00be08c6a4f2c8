/*
 * Links the scatter flight to the game's messages. Symbol setup lets the view build its figures, a
 * show request starts the flight with the cells and the target held by featureProxy, and the view
 * calls back through OnScatterShowEnd, which broadcasts the completion that ScatterShowCmd waits
 * for.
 */
#include "slot/games/Ellowyn/ScatterMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/games/Ellowyn/FeatureEvent.h"
#include "slot/games/Ellowyn/ScatterView.h"

namespace Korvane::Slot::Ellowyn {

void ScatterMediator::SetScatter() {
    // One figure per entry of allSymbols; the view ignores later setups once its pool is filled.
    if (view && reelProxy) view->SetScatterSymbol(static_cast<int32_t>(reelProxy->allSymbols.size()));
}

void ScatterMediator::ScatterTriggered() {
    // Without a view no flight would ever report its end, so the completion goes out at once and
    // the command can go on.
    if (view)
        view->ShowScatter(featureProxy->scatterPosition, featureProxy->numberNextStageRoundPos);
    else
        OnScatterShowEnd();
}

void ScatterMediator::OnAllReelStop() {
    // The end of a flight leaves the figures active; they are hidden here.
    if (view) view->HideAll();
}

void ScatterMediator::OnScatterShowEnd() {
    if (listener) listener->Broadcast(FeatureEvent::ON_SCATTER_SHOW_COMPLETED);
}

}  // namespace Korvane::Slot::Ellowyn

ENGINE_TYPE(Korvane::Slot::Ellowyn::ScatterMediator, "Korvane.Slot.Ellowyn.ScatterMediator") {
    using Korvane::Slot::Ellowyn::ScatterMediator;
    type.Base<Korvane::IMediator>()
        .Field("reelProxy", &ScatterMediator::reelProxy, {{"inject"}})
        .Field("spinProxy", &ScatterMediator::spinProxy, {{"inject"}})
        .Field("featureProxy", &ScatterMediator::featureProxy, {{"inject"}})
        .Method("SetScatter", &ScatterMediator::SetScatter,
                {MessageListenerAttribute(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP)})
        .Method("ScatterTriggered", &ScatterMediator::ScatterTriggered,
                {MessageListenerAttribute(Korvane::Slot::Ellowyn::FeatureEvent::REQUEST_SCATTER_SHOW)})
        .Method("OnAllReelStop", &ScatterMediator::OnAllReelStop,
                {MessageListenerAttribute(Korvane::Slot::ReelEvent::ON_ALL_REEL_STOP)});
}
