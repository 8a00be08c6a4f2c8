/*
 * Connects the game's messages and proxies with the wild multiplier view. A card feature begins at
 * StartFeature, goes on through PlayOpenBoxAnim and StartShowCard, and reaches OpenFinish once the
 * cards have been shown. CompleteSelectCard closes the cards and broadcasts that the selection is
 * over; steps that lack the view or the feature data lead there too, so the game is not left
 * waiting. The other handlers pass state on to the view and do nothing when it is absent.
 */
#include "slot/games/Drosmere/WildMultiplierMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/RecoveryProxyEvent.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/framework/ui/CameraEvent.h"
#include "slot/games/Drosmere/FeatureEvent.h"
#include "slot/games/Drosmere/WildMultiplierLogo.h"

namespace Korvane::Slot::Drosmere {

// The mediator.

void WildMultiplierMediator::FreeGameInit() {
    if (view && featureProxy) view->UpdateWildMultiplier(featureProxy->wildMultiplier);
}

void WildMultiplierMediator::OnFreeGameResume() {
    if (!featureProxy || !spinProxy || !spinProxy->entity || !recoveryProxy) return;
    // The feature data has to be restored before FreeGameInit, which shows the wildMultiplier held
    // there.
    featureProxy->ResumeFrom(*spinProxy->entity, recoveryProxy->recoveryInfo.freeResultIndex);
    FreeGameInit();
}

void WildMultiplierMediator::UpdateWildMultiples() {
    // Shows what RecordMultipliers returns, where FreeGameInit shows the stored wildMultiplier
    // directly.
    if (view && featureProxy) view->UpdateWildMultiplier(featureProxy->RecordMultipliers());
}

void WildMultiplierMediator::WildLogoPlay() {
    if (view) view->DoWildLogoEvent(eWildLogoEvent::Play);
}

void WildMultiplierMediator::WildLogoStop() {
    if (view) view->DoWildLogoEvent(eWildLogoEvent::Stop);
}

void WildMultiplierMediator::StartFeature() {
    // Without the view nothing would ever end the feature, so it ends at once.
    if (!view || !featureProxy) return CompleteSelectCard();
    view->StartFeature();
    view->DoWildLogoEvent(eWildLogoEvent::StopById, featureProxy->currentHitWildID);
}

void WildMultiplierMediator::PlayOpenBoxAnim() {
    // Broadcast ahead of the check, so listeners get it even when there is no view to play the
    // animation.
    if (listener) listener->Broadcast(FeatureEvent::FREEGAME_CLOSE_SYMBOL_MULTIPLIER);
    if (!view || !featureProxy) return CompleteSelectCard();
    view->PlayOpenBoxAnim(featureProxy->wildPosition, featureProxy->CurrentHitWildMultiplier());
}

void WildMultiplierMediator::StartShowCard() {
    RequestShake(0);
    // Without cards to show it goes to OpenFinish, not straight to the end, so a multiplier won
    // this round is still applied.
    if (!view || !featureProxy || !view->cardsController) return OpenFinish();
    view->StartCardsShow(featureProxy->wildPosition.y, featureProxy->currentRoundCardMultiplier,
                         featureProxy->CurrentHitWildMultiplier(), [this] { OpenFinish(); });
}

// A card multiplier of 1 changes nothing, so the selection completes at once. Any other value
// updates the wild and leaves the view to show the change; on that path CompleteSelectCard is not
// called from here.
void WildMultiplierMediator::OpenFinish() {
    if (!featureProxy) return CompleteSelectCard();
    const int32_t id = featureProxy->currentHitWildID;
    if (featureProxy->currentRoundCardMultiplier != 1) {
        // Must run before CurrentHitWildMultiplier is read for the view, so that the new value is
        // the one shown.
        featureProxy->UpdateWildNewMultiplier();
        if (view) return view->ShowChangeMultiplier(id, featureProxy->CurrentHitWildMultiplier());
        return CompleteSelectCard();
    }
    CompleteSelectCard();
    if (view) view->SetWildMultiplierImage(id, featureProxy->CurrentHitWildMultiplier(), featureProxy->wildPosition);
}

// Closes the cards before broadcasting, so listeners that carry on with the game find the close
// already requested.
void WildMultiplierMediator::CompleteSelectCard() {
    if (view && view->cardsController) view->cardsController->CloseAllCard();
    if (listener) listener->Broadcast(FeatureEvent::FREEGAME_SELECT_CARD_COMPLETE);
}

void WildMultiplierMediator::SetMultipleImage() {
    if (!view || !featureProxy || !winProxy || !winProxy->haveWin || !winProxy->winParseData) return;
    for (const WinInfo& win : winProxy->winParseData->winInfos)
        if (win.winSymbolPos.size() >= 3 && FeatureProxy_Drosmere::IsWild(win.winSymbolPos[2].id))
            view->SetWildMultiplierImage(featureProxy->currentHitWildID, featureProxy->CurrentHitWildMultiplier(),
                                         featureProxy->wildPosition);
}

void WildMultiplierMediator::Request32xEffect() {
    // Both conditions are needed: the hit wild stands at the top multiplier and this round's card
    // left it unchanged at 1.
    if (view && featureProxy && featureProxy->CurrentHitWildMultiplier() == FeatureProxy_Drosmere::TOP_MULTIPLIER &&
        featureProxy->currentRoundCardMultiplier == 1)
        view->Show32xEffect(featureProxy->currentHitWildID);
}

void WildMultiplierMediator::RespinCloseFeatureObj() {
    if (view) view->SetFeatureObjVisble(false);
}

void WildMultiplierMediator::OpenFeatureObj() {
    if (view) view->SetFeatureObjVisble(true);
}

void WildMultiplierMediator::RequestShake(int32_t level) {
    // The level is stored first because the broadcast carries no value; a listener can only read
    // it from the proxy.
    if (cameraProxy) cameraProxy->curShakeType = level;
    if (listener) listener->Broadcast(CameraEvent::REQUEST_SHAKE);
}

}  // namespace Korvane::Slot::Drosmere

ENGINE_TYPE(Korvane::Slot::Drosmere::WildMultiplierMediator, "Korvane.Slot.Drosmere.WildMultiplierMediator") {
    using Korvane::Slot::Drosmere::FeatureEvent;
    using Korvane::Slot::Drosmere::WildMultiplierMediator;
    using L = MessageListenerAttribute;
    // The inject fields are marked for injection, and each L ties a message to the method that
    // answers it. PlayOpenBoxAnim, StartShowCard, OpenFinish, CompleteSelectCard and RequestShake
    // have no message and run only when called directly. A new handler needs an entry here to be
    // reached by message.
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &WildMultiplierMediator::featureProxy, {{"inject"}})
        .Field("cameraProxy", &WildMultiplierMediator::cameraProxy, {{"inject"}})
        .Field("winProxy", &WildMultiplierMediator::winProxy, {{"inject"}})
        .Field("recoveryProxy", &WildMultiplierMediator::recoveryProxy, {{"inject"}})
        .Field("spinProxy", &WildMultiplierMediator::spinProxy, {{"inject"}})
        .Field("autoPlayProxy", &WildMultiplierMediator::autoPlayProxy, {{"inject"}})
        .Method("FreeGameInit", &WildMultiplierMediator::FreeGameInit, {L(FeatureEvent::FREEGAME_INIT)})
        .Method("OnFreeGameResume", &WildMultiplierMediator::OnFreeGameResume,
                {L(Korvane::Slot::RecoveryProxyEvent::ON_FREE_GAME_RESUME)})
        .Method("UpdateWildMultiples", &WildMultiplierMediator::UpdateWildMultiples,
                {L(FeatureEvent::FREEGAME_UPDATE_WILD_MULTIPLIER)})
        .Method("WildLogoPlay", &WildMultiplierMediator::WildLogoPlay, {L(FeatureEvent::FREEGAME_WILD_PLAY)})
        .Method("WildLogoStop", &WildMultiplierMediator::WildLogoStop, {L(FeatureEvent::FREEGAME_WILD_STOP)})
        .Method("StartFeature", &WildMultiplierMediator::StartFeature, {L(FeatureEvent::FREEGAME_SELECT_CARD_START)})
        .Method("SetMultipleImage", &WildMultiplierMediator::SetMultipleImage,
                {L(FeatureEvent::FREEGAME_SET_MULTIPLIER_IMAGE)})
        .Method("Request32xEffect", &WildMultiplierMediator::Request32xEffect,
                {L(FeatureEvent::FREEGAME_REQUEST_32X_EFFECT)})
        .Method(
            "RespinCloseFeatureObj", &WildMultiplierMediator::RespinCloseFeatureObj,
            {L(FeatureEvent::FREEGAME_RESPIN_CLOSE_FEATUREOBJ), L(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)})
        .Method("OpenFeatureObj", &WildMultiplierMediator::OpenFeatureObj, {L(FeatureEvent::FREEGAME_OPEN_FEATUREOBJ)});
}
