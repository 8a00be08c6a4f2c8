/*
 * Passes bus messages to the registered HitView and broadcasts ON_HIT_COMPLETE when the view
 * reports that its landings are over. Each reel stop hands the view the current reel index, the
 * result's screen and the hit plan from the reel proxy. The view calls back into
 * OnAllSymbolComplete, which also restarts its sorting orders.
 */
#include "slot/framework/win/HitViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelHitEvent.h"
#include "slot/framework/win/HitView.h"

namespace Korvane::Slot {

namespace {
// Raised by the scatter-trigger command when a feature trigger is shown.
constexpr const char* WIN_ON_SCATTER_TRIGGER = WinEvent::ON_SCATTER_TRIGGER;
}  // namespace

void HitViewMediator::Register(IView* registered) {
    IMediator::Register(registered);
    view = dynamic_cast<HitView*>(registered);
}

void HitViewMediator::Deregister(IView* registered) {
    IMediator::Deregister(registered);
    // Only the view currently held is forgotten, so a late deregistration of an older view does
    // not detach the one that replaced it.
    if (view && view.Get() == dynamic_cast<HitView*>(registered)) view = nullptr;
}

void HitViewMediator::OnSingleReelStop() {
    if (!view || !reelProxy) return;
    // Without a data source the screen is empty, and OnReelDamping then returns before playing or
    // cancelling anything.
    const std::vector<std::vector<int32_t>> screen =
        reelDataSource ? reelDataSource->screenSymbol() : std::vector<std::vector<int32_t>>();
    view->OnReelDamping(reelProxy->reelRollingInfo.curReelIndex, screen, *reelProxy, reelProxy->allSymbols);
}

void HitViewMediator::OnScatterTrigger() {
    if (!view) return;
    // Stopping comes first because ResetSortingOrder touches only views that are already back in
    // the pool.
    view->StopAllAnimation();
    view->ResetSortingOrder();
}

void HitViewMediator::OnHitCanStop() {
    // Without a view nothing plays, so the flow waiting for the end may go on at once.
    if (view)
        view->OnHitCanStop();
    else
        OnAllSymbolComplete();
}

void HitViewMediator::OnAllSymbolComplete() {
    if (listener) listener->Broadcast(ReelHitEvent::ON_HIT_COMPLETE);
    if (view) view->ResetSortingOrder();
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::HitViewMediator, "Korvane.Slot.HitViewMediator") {
    using Korvane::Slot::HitViewMediator;
    using L = MessageListenerAttribute;
    type.Base<Korvane::IMediator>()
        .Field("reelProxy", &HitViewMediator::reelProxy, {{"inject"}})
        .Field("reelDataSource", &HitViewMediator::reelDataSource, {{"inject"}})
        .Method("OnSingleReelStop", &HitViewMediator::OnSingleReelStop,
                {L(Korvane::Slot::ReelEvent::ON_SINGLE_REEL_STOP)})
        .Method("OnScatterTrigger", &HitViewMediator::OnScatterTrigger, {L(Korvane::Slot::WIN_ON_SCATTER_TRIGGER)})
        .Method("OnHitCanStop", &HitViewMediator::OnHitCanStop, {L(Korvane::Slot::ReelHitEvent::ON_HIT_CAN_STOP)});
}
