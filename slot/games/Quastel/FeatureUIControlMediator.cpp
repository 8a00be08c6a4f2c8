/*
 * Runs the door side of the collection as a chain of messages. A feature request ends at once when
 * the spin collected no balls; otherwise the balls light up, then fly. A filled door goes on
 * through the retrigger board, the door animation, the shine and the shake to the request for gold
 * symbols on the reels. The steps read featureProxy afresh, so it must hold the same spin's record
 * until the chain has ended.
 */
#include "slot/games/Quastel/FeatureUIControlMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/models/RecoveryProxyEvent.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/games/Quastel/FeatureEvent.h"
#include "slot/games/Quastel/FeatureUIControlView.h"

namespace Korvane::Slot::Quastel {

// Without a listener the message is dropped, and the step it would have started does not run.
void FeatureUIControlMediator::Broadcast(const char* name) {
    if (listener) listener->Broadcast(name);
}

void FeatureUIControlMediator::SendParticleDoorEvent() {
    if (view) view->DoPartileDoor();
}

void FeatureUIControlMediator::SetReel() {
    if (view && reelProxy) view->SetReelPosition(reelProxy->allSymbols);
}

void FeatureUIControlMediator::CheckFeatureBallEvent() {
    // A missing proxy or view takes the same way out as a spin without balls, so
    // ON_FEATURE_COMPLETE is still sent.
    if (!featureProxy || featureProxy->addFeatureSymbolCount() < 1 || !view) {
        OnFeatureNoBallComplete();
        return;
    }
    SendFeatureBallLightEvent();
}

// Uses view and featureProxy without testing them; CheckFeatureBallEvent has done so before
// calling. The callback handed to the view sends the message that starts both the ball flight and
// the C2 sweeps.
void FeatureUIControlMediator::SendFeatureBallLightEvent() {
    view->StartCoroutine(view->DoFeatureLight(featureProxy->lastReelC2Number(), featureProxy->featureSymbolCount(),
                                              featureProxy->addFeatureSymbolCount(),
                                              [this] { Broadcast(FeatureEvent::REQUEST_FEATURE_BALL_FLY_AND_SHINE); }));
}

void FeatureUIControlMediator::SendFeatureBallFlyEvent() {
    if (!view || !featureProxy) return;
    view->StartCoroutine(view->SendFeatureBallFly(featureProxy->lastReelC2Number(), featureProxy->featureSymbolCount(),
                                                  featureProxy->addFeatureSymbolCount()));
}

void FeatureUIControlMediator::OnFeatureNoBallComplete() { Broadcast(FeatureEvent::ON_FEATURE_COMPLETE); }

void FeatureUIControlMediator::OnFeatureBallComplete() {
    // Without a retrigger board in the scene the door opens as if the board had closed.
    const bool board = listener && listener->Broadcast(FreeBoardEvent::REQUEST_SHOW_RETRIGGER_BOARD);
    // A fresh WinScatterInfo replaces the old one whole, so nothing but the next scene, the free
    // game, is set on it.
    if (winProxy) {
        WinScatterInfo scatter;
        scatter.nextScene = GameScene::Free;
        winProxy->scatterInfo = scatter;
    }
    Broadcast(UIEvent::REQUEST_SHOW_ADD_ROUND);
    // FilledDoor counts from 0: with three balls a door, 6 balls give 6 / 3 - 1 = 1, the second
    // door.
    if (view && featureProxy) view->SendBallLightEvent(featureProxy->FilledDoor());
    // With a board, OnRetriggerComplete is left to the message sent when the board is done.
    // Calling it here as well would start the door animation twice.
    if (!board) OnRetriggerComplete();
}

void FeatureUIControlMediator::OnRetriggerComplete() {
    // Only a door of this spin opens: a board closing for another reason leaves the doors.
    if (!view || !featureProxy || !featureProxy->DoorFills()) return;
    if (soundService) soundService->PlayFX(SOUND_SHOWUPFEATURE);
    const int32_t filled = featureProxy->FilledDoor();
    // Passed to the door animation as its callback. When the view has no door at that index, it
    // runs at once, so the symbols on the reels still shine.
    const auto shine = [this] { Broadcast(FeatureEvent::REQUEST_FEATURE_SHINE); };
    if (filled >= 0 && static_cast<size_t>(filled) < view->featureDoorView.size() &&
        view->featureDoorView[static_cast<size_t>(filled)])
        view->featureDoorView[static_cast<size_t>(filled)]->DoDoorAnimation(shine);
    else
        shine();
}

// Answers the same message as the shine layer's OnRetriggerComplete, so the door and the copies
// over the reels shine for the same symbol.
void FeatureUIControlMediator::SendDoorShine() {
    if (view && featureProxy) view->DoDoorShine(featureProxy->FilledDoor(), featureProxy->changeSymbolID());
}

void FeatureUIControlMediator::SendDoorSymbolShake() {
    if (view && featureProxy) view->DoDoorShake(featureProxy->FilledDoor());
}

// A free game resumed part-way shows the doors its earlier rounds filled: its reels go on turning
// those doors' symbols gold and its next balls land in the slots after theirs, so closed, empty
// doors would tell the player the collection won so far is gone.
void FeatureUIControlMediator::OnFreeGameResume() {
    if (!view || !featureProxy || !recoveryProxy) return;
    // Counts only the rounds before the index: 3 takes records 0 to 2 and leaves round 3's balls
    // to be added when that round is shown.
    const FeatureProxy::Collection kept = featureProxy->CollectionBefore(recoveryProxy->recoveryInfo.freeResultIndex);
    // The symbols come in the order the doors filled, so the first belongs to door 0.
    view->RestoreCollection(kept.balls, kept.doorSymbols);
}

// Reaches both SendDoorSymbolShake here and the shine layer's DoShake, so the door and the reel
// copies shake together.
void FeatureUIControlMediator::CallShakeEvent() { Broadcast(FeatureEvent::REQUEST_FEATURE_SHAKE); }

// The shine layer's copies stay over the cells while the symbols beneath are replaced, since they
// are taken away only when the reels next roll.
void FeatureUIControlMediator::OnShakeEnd() { Broadcast(FeatureEvent::REQUEST_REEL_REPLACE_BY_GOLD_SYMBOL); }

void FeatureUIControlMediator::SetBackGroundAnimation2() { Broadcast(FeatureEvent::REQUEST_SET_BACKGOUND_ANIMATION_2); }

}  // namespace Korvane::Slot::Quastel

// OnFeatureBallComplete, OnFeatureNoBallComplete, CallShakeEvent, OnShakeEnd and
// SetBackGroundAnimation2 are bound to no message here, so they run by direct call.
ENGINE_TYPE(Korvane::Slot::Quastel::FeatureUIControlMediator, "Korvane.Slot.Quastel.FeatureUIControlMediator") {
    using Korvane::Slot::Quastel::FeatureEvent;
    using Korvane::Slot::Quastel::FeatureUIControlMediator;
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &FeatureUIControlMediator::featureProxy, {{"inject"}})
        .Field("reelProxy", &FeatureUIControlMediator::reelProxy, {{"inject"}})
        .Field("spinProxy", &FeatureUIControlMediator::spinProxy, {{"inject"}})
        .Field("winProxy", &FeatureUIControlMediator::winProxy, {{"inject"}})
        .Field("soundService", &FeatureUIControlMediator::soundService, {{"inject"}})
        .Field("recoveryProxy", &FeatureUIControlMediator::recoveryProxy, {{"inject"}})
        .Method("SendParticleDoorEvent", &FeatureUIControlMediator::SendParticleDoorEvent,
                {MessageListenerAttribute(FeatureEvent::ON_PLAY_BACKGROUND_COMPLETE_AND_REQUEST_BGM)})
        .Method("SetReel", &FeatureUIControlMediator::SetReel,
                {MessageListenerAttribute(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP)})
        .Method("CheckFeatureBallEvent", &FeatureUIControlMediator::CheckFeatureBallEvent,
                {MessageListenerAttribute(FeatureEvent::REQUEST_FEATURE)})
        .Method("SendFeatureBallFlyEvent", &FeatureUIControlMediator::SendFeatureBallFlyEvent,
                {MessageListenerAttribute(FeatureEvent::REQUEST_FEATURE_BALL_FLY_AND_SHINE)})
        .Method("OnRetriggerComplete", &FeatureUIControlMediator::OnRetriggerComplete,
                {MessageListenerAttribute(Korvane::Slot::FreeBoardEvent::ON_RETRIGGER_BOARD_COMPLETE)})
        .Method("SendDoorShine", &FeatureUIControlMediator::SendDoorShine,
                {MessageListenerAttribute(FeatureEvent::REQUEST_FEATURE_SHINE)})
        .Method("SendDoorSymbolShake", &FeatureUIControlMediator::SendDoorSymbolShake,
                {MessageListenerAttribute(FeatureEvent::REQUEST_FEATURE_SHAKE)})
        .Method("OnFreeGameResume", &FeatureUIControlMediator::OnFreeGameResume,
                {MessageListenerAttribute(Korvane::Slot::RecoveryProxyEvent::ON_FREE_GAME_RESUME)});
}
