/*
 * Connects game events to the C3 share view. Symbol setup hands the view its grid, and a lock
 * effect request starts the share with the round's C3 positions. Both the finished share and the
 * case where it cannot start end in OnLockEffectComplete, which broadcasts the completion event.
 * The link grid and the camera shake are offered here too, so the view can reach them through its
 * mediator.
 */
#include "slot/games/NorvessaWater/LinkC3ShareViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/link/LinkEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/ui/CameraEvent.h"
#include "slot/framework/ui/CameraProxy.h"
#include "slot/games/NorvessaWater/FeatureProxy.h"

#include <cctype>

namespace {

namespace Water = Korvane::Slot::Norvessa_Water;
using L = MessageListenerAttribute;
using Korvane::Slot::LinkEvent;

}  // namespace

namespace Korvane::Slot::Norvessa_Water {

void LinkC3ShareViewMediator::OnSymbolSetup() {
    // Needs both the registered view and the reel proxy. If either is absent when the event
    // arrives, the grid is not passed on by this call.
    if (view && reelProxy) view->InitShareView(reelProxy->allSymbols);
}

void LinkC3ShareViewMediator::ShowC3LockEffect() {
    // Without the view the round still ends.
    if (!view || !featureProxy) return OnLockEffectComplete();
    // The callback captures this mediator by plain pointer, so the mediator has to stay alive
    // until the share ends.
    view->RequestShareAllPoint(featureProxy->thisRoundC3Pos, [this] { OnLockEffectComplete(); });
}

void LinkC3ShareViewMediator::OnLockEffectComplete() {
    if (listener) listener->Broadcast(LinkEvent::ON_LOCK_EFFECT_COMPLETE);
}

const LinkProxy::Grid* LinkC3ShareViewMediator::GetScreenLockState() const {
    // The result is null when there is no link proxy, so callers have to check it before reading
    // the grid.
    return linkProxy ? linkProxy->GetScreenLockState(-1) : nullptr;
}

void LinkC3ShareViewMediator::ShakeCamera(int32_t index) {
    // The shake type is stored before the broadcast, so a handler that reads it while the event is
    // delivered finds the new type and not the previous one.
    if (cameraProxy) cameraProxy->SetShakeType(index);
    if (listener) listener->Broadcast(CameraEvent::REQUEST_SHAKE);
}

}  // namespace Korvane::Slot::Norvessa_Water
ENGINE_TYPE(Korvane::Slot::Norvessa_Water::LinkC3ShareViewMediator,
            "Korvane.Slot.Norvessa_Water.LinkC3ShareViewMediator") {
    using M = Water::LinkC3ShareViewMediator;
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &M::featureProxy, {{"inject"}})
        .Field("linkProxy", &M::linkProxy, {{"inject"}})
        .Field("reelProxy", &M::reelProxy, {{"inject"}})
        .Field("cameraProxy", &M::cameraProxy, {{"inject"}})
        .Method("OnSymbolSetup", &M::OnSymbolSetup, {L(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP)})
        .Method("ShowC3LockEffect", &M::ShowC3LockEffect, {L(LinkEvent::REQUEST_SHOW_LOCK_EFFECT)})
        .Method("ResetShareView", &M::ResetShareView, {L(LinkEvent::REQUEST_FIRST_LOCK)});
}
