/*
 * Connects the lock grid's view to the message bus. Requests come in from the link commands, the
 * mediator adds the data from the injected proxies and calls the view, and completions go back out
 * as broadcasts the commands wait for. Callbacks that outlast a call hold the bus weakly, so a
 * late one neither keeps it alive nor uses it after it is gone.
 */
#include "slot/games/NorvessaFire/LockSymbolControlMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/link/LinkEvent.h"
#include "slot/framework/link/LinkProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/ui/CameraEvent.h"
#include "slot/framework/ui/CameraProxy.h"
#include "slot/games/NorvessaFire/FeatureEvent.h"
#include "slot/games/NorvessaFire/FeatureProxy.h"
#include "slot/games/NorvessaFire/LockSymbolControlView.h"

namespace Korvane::Slot::Norvessa_Fire {

// CheckTriggerLinkCmd goes on when this broadcast arrives, so the delay keeps the first locks on
// screen for a moment. Without a view the delay is 0.
void LockSymbolControlMediator::FirstLockComplete() {
    const float delay = view ? dynamic_cast<LockSymbolControlView*>(view.Get())->afterFirstLockDelay : 0;
    std::weak_ptr<IListener> bus = listener;
    engine::Tweens::DelayedCall(delay, [bus] {
        if (const auto held = bus.lock()) held->Broadcast(FeatureEvent::ON_FIRST_LOCK_COMPLETED);
    });
}

// The first lock reads the spin's screen, whereas later parsing reads the lock state.
void LockSymbolControlMediator::FirstLockFire() {
    auto* fire = dynamic_cast<LockSymbolControlView*>(view.Get());
    if (!fire || !featureProxy) return;
    fire->FirstTimeLockSymbol(spinProxy->screenSymbol, featureProxy->GetOriginalSymbolNumber(),
                              gameStateProxy->curScene);
    // Marks the C2 cells after locking. ParseLockSymbol hides the number of a cell without this
    // mark, so skipping the step would leave the first C2 values blank.
    fire->MarkWaveCells(spinProxy->screenSymbol);
}

// Passes the full values; the view itself divides them by the doublings still to be played.
void LockSymbolControlMediator::ParseLockSymbolFire() {
    if (view && featureProxy)
        view->ParseLockSymbol(linkProxy->GetScreenLockState(-1), featureProxy->GetOriginalSymbolNumber());
}

// Data that arrives during the Link scene is left for the explicit parse request. Parsing one
// state twice would make its new C3 cells count as old the second time, and their waves would be
// dropped.
void LockSymbolControlMediator::OnLinkDataSetupFire() {
    const GameScene scene = gameStateProxy->curScene;
    if (scene == GameScene::Base || scene == GameScene::Free) ParseLockSymbolFire();
}

// LinkCheckLockSymbolCmd_200043 waits for this completion, so it is sent with waves, without waves
// and without a grid.
void LockSymbolControlMediator::OnWaveSymbol() {
    auto* fire = dynamic_cast<LockSymbolControlView*>(view.Get());
    std::weak_ptr<IListener> bus = listener;
    const auto done = [bus] {
        if (const auto held = bus.lock()) held->Broadcast(FeatureEvent::ON_WAVE_SYMBOL_COMPLETE);
    };
    // Without a grid the round still goes on.
    if (!fire) return done();
    fire->CheckShouldWave(done);
}

void LockSymbolControlMediator::HideMiGrandEffect() {
    if (auto* fire = dynamic_cast<LockSymbolControlView*>(view.Get())) fire->HideAllMiGrandEffect();
}

// The type is set before the request, so that whoever performs the shake finds the C3 explosion
// selected. The view calls this at the moment a C3 goes off.
void LockSymbolControlMediator::C3ShakeCamera() {
    if (cameraProxy) cameraProxy->SetShakeType(static_cast<int32_t>(ShakeTypes::C3Explosion));
    if (listener) listener->Broadcast(CameraEvent::REQUEST_SHAKE);
}

}  // namespace Korvane::Slot::Norvessa_Fire

namespace {
namespace Fire = Korvane::Slot::Norvessa_Fire;
using L = MessageListenerAttribute;
}  // namespace

// OnRequestSpin is bound to an empty method with no message, so a spin request does nothing
// through it. ResetLockState has two triggers, the reset sent by the link transition and the
// scatter trigger.
ENGINE_TYPE(Korvane::Slot::Norvessa_Fire::LockSymbolControlMediator,
            "Korvane.Slot.Norvessa_Fire.LockSymbolControlMediator") {
    using M = Fire::LockSymbolControlMediator;
    using Korvane::Slot::LinkEvent;
    type.Base<Korvane::Slot::LinkLockSymbolControlMediator>()
        .Field("featureProxy", &M::featureProxy, {{"inject"}})
        // Registered again under the framework's names: the game's messages replace its own.
        .Method("FirstLock", &M::FirstLockFire, {L(Fire::FeatureEvent::REQUEST_FIRST_LOCK)})
        .Method("ParseLockSymbol", &M::ParseLockSymbolFire, {L(Fire::FeatureEvent::REQUEST_PARSE_LOCK_SYMBOL)})
        .Method("OnLinkDataSetup", &M::OnLinkDataSetupFire, {L(LinkEvent::ON_LINK_DATA_SETUP)})
        .Method("ResetLockState", static_cast<void (M::*)()>(&M::ResetLockState),
                {L(Fire::FeatureEvent::RESET_SYMBOL_LOCK_STATE), L(Korvane::Slot::WinEvent::ON_SCATTER_TRIGGER)})
        .Method("OnRequestSpin", &M::Ignore)
        .Method("OnWaveSymbol", &M::OnWaveSymbol, {L(Fire::FeatureEvent::REQUEST_WAVE_SYMBOL)})
        .Method("HideMiGrandEffect", &M::HideMiGrandEffect, {L(Fire::FeatureEvent::REQUEST_HIDE_MI_GRAND_EFFECT)});
}
