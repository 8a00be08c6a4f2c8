/*
 * Adds a prelude to the Grand's board: the camera shakes, an alarm sounds and every cell of the
 * lock grid shows its effect for a set time. The mediator starts it on request and gives the view
 * a callback, which hides the effects and then asks for the board itself. Where there is no view,
 * or nobody hears the request for the board, completion is reported instead so that the collect
 * can go on.
 */
#include "slot/framework/link/LinkGrandJPWinView.h"

#include "core/MessageListenerAttribute.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/link/LinkEvent.h"
#include "slot/framework/ui/CameraEvent.h"

namespace Korvane::Slot {

void LinkGrandJPWinView::Awake() {
    GrandJpWinView::Awake();
    // Set after the base class's Awake, so the feature's mediator replaces whichever one is in
    // place by then.
    if (linkMediator) mediator = linkMediator;
    TakeGrid();
}

// Copies the grid only while it has none. Awake and the show both call it, so cells that were not
// there at Awake are still picked up later.
void LinkGrandJPWinView::TakeGrid() {
    if (symbolViews.empty() && linkLockSymbolControlView) symbolViews = linkLockSymbolControlView->symbolViews();
}

// The position of the first shake whose Note equals grandShakeName: Notes {"A", "B"} and the name
// "B" give 1. Without settings or a match it is 0, the first entry.
int32_t LinkGrandJPWinView::GrandShakeIndex() const {
    if (!cameraShakeSetting) return 0;
    const auto& shakes = cameraShakeSetting->setting;
    for (size_t i = 0; i < shakes.size(); ++i)
        if (shakes[i].Note == grandShakeName) return static_cast<int32_t>(i);
    return 0;
}

void LinkGrandJPWinView::ShowAllMiGrandEffect(std::function<void()> callback) {
    TakeGrid();
    if (soundService) soundService->PlayFX(kAlarmSound, Sound::Channel::Effets);
    for (const auto& reel : symbolViews)
        for (const auto& cell : reel)
            if (cell) {
                // The running animation is stopped before the effect is shown on the cell.
                cell->StopAnimation();
                cell->ShowMiEffect();
            }
    // Bound weakly, so the delayed call below does not touch a view that has gone.
    const auto stopAlarm = engine::WeakBind(this, [](LinkGrandJPWinView& view) {
        if (view.soundService) view.soundService->StopFX(kAlarmSound, Sound::Channel::Effets);
    });
    // The callback runs even when the view has gone.
    engine::Tweens::DelayedCall(showEffectBeforeGrand, [stopAlarm, callback = std::move(callback)] {
        stopAlarm();
        if (callback) callback();
    }).SetTarget(this);
}

void LinkGrandJPWinView::HideAllMiGrandEffect() {
    for (const auto& reel : symbolViews)
        for (const auto& cell : reel)
            if (cell) cell->HideMiEffect();
}

void LinkGrandJPWinViewMediator::ShowBeforeGrandEffect() {
    // The base class keeps the view under its general type; the cast gives null for no view as
    // well as for a board without this prelude.
    auto* view = dynamic_cast<LinkGrandJPWinView*>(jpWinView.Get());
    if (!view) {
        // No board to show: the collect must not wait for it.
        engine::Log::Error("LinkGrandJPWinViewMediator", "no grand win board of the feature; the collect goes on");
        return ShowComplete();
    }
    // The type is chosen first, because the shake request itself carries no index.
    if (cameraProxy) cameraProxy->SetShakeType(view->GrandShakeIndex());
    if (listener) listener->Broadcast(CameraEvent::REQUEST_SHAKE);
    engine::Ref<LinkGrandJPWinView> shown(view);
    // The callback runs after this method has returned, so it holds the bus weakly and locks it
    // only for the broadcast.
    std::weak_ptr<IListener> bus = listener;
    view->ShowAllMiGrandEffect([shown, bus] {
        if (shown) shown->HideAllMiGrandEffect();
        // The board answers on the bus; without one the collect still hears the end.
        if (const auto held = bus.lock(); held && held->Broadcast(LinkEvent::REQUEST_SHOW_GRAND_WIN)) return;
        if (shown && shown->mediator) shown->mediator->ShowComplete();
    });
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LinkGrandJPWinView, "Korvane.Slot.LinkGrandJPWinView") {
    using Korvane::Slot::LinkGrandJPWinView;
    type.Base<Korvane::Slot::GrandJpWinView>()
        .Field("linkMediator", &LinkGrandJPWinView::linkMediator, {{"inject"}})
        .Field("cameraShakeSetting", &LinkGrandJPWinView::cameraShakeSetting)
        .Field("grandShakeName", &LinkGrandJPWinView::grandShakeName)
        .Field("linkLockSymbolControlView", &LinkGrandJPWinView::linkLockSymbolControlView)
        .Field("showEffectBeforeGrand", &LinkGrandJPWinView::showEffectBeforeGrand);
}
ENGINE_TYPE(Korvane::Slot::LinkGrandJPWinViewMediator, "Korvane.Slot.LinkGrandJPWinViewMediator") {
    using Korvane::Slot::LinkGrandJPWinViewMediator;
    // This binding is the way in: the message comes from LinkCollectPointCmd when the grid is
    // full.
    type.Base<Korvane::Slot::GrandJpWinViewMediator>()
        .Field("cameraProxy", &LinkGrandJPWinViewMediator::cameraProxy, {{"inject"}})
        .Method("ShowBeforeGrandEffect", &LinkGrandJPWinViewMediator::ShowBeforeGrandEffect,
                {MessageListenerAttribute(Korvane::Slot::LinkEvent::REQUEST_SHOW_BEFORE_GRAND_EFFECT)});
}
