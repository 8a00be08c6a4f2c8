/*
 * Decides how a free round's face change is shown and reports its end. The feature's start message
 * leads either straight to the masks or through the huge face first, depending on the change's win
 * against the total bet. The view calls back here as its animations finish, and these callbacks
 * play the sounds, swap the reel symbols and broadcast the completion. A path that starts no
 * animation has to report the completion itself, because the round waits for that message.
 */
#include "slot/games/Joskavel/FreeGameMediator_Joskavel.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/ui/KeptView.h"
#include "slot/games/Joskavel/FeatureEvent_Joskavel.h"

namespace Korvane::Slot::Joskavel {

void FreeGameMediator_Joskavel::Register(IView* registered) {
    IMediator::Register(registered);
    KeepView(view, registered);
}

void FreeGameMediator_Joskavel::Deregister(IView* leaving) {
    IMediator::Deregister(leaving);
    ForgetView(view, leaving);
}

void FreeGameMediator_Joskavel::Play(const std::string& name) {
    if (soundService) soundService->PlayFX(name);
}

void FreeGameMediator_Joskavel::OnReelSymbolSetup() {
    if (view && reelProxy) view->InitChangeFace(reelProxy->allSymbols);
}

void FreeGameMediator_Joskavel::OnFeaturStart() {
    // The conditional mixes a member with a temporary, so the record is a copy that lives until
    // this method returns.
    const FreeRecord& record = featureProxy ? featureProxy->currentFreeExtendInfo : FreeRecord();
    // No change to show: the round goes on at once rather than waiting for faces that never turn.
    if (!record || !record->waysGameResult || !record->modifyData || !view) return OnFeaturComplete();
    const int64_t totalBet = balanceProxy ? balanceProxy->TotalBet() : 0;
    // The division is between integers and drops the remainder: at a bet of 100, a win of 3999
    // gives 39 and stays below a limit of 40, while 4000 reaches it.
    const float multiple = totalBet > 0 ? static_cast<float>(record->waysGameResult->playerWin / totalBet) : 0;
    const FreeGameView_Joskavel::Grid& symbolShow = *record->modifyData;
    FreeGameView_Joskavel::Hits hits;
    if (record->waysGameResult->waysResult && !record->waysGameResult->waysResult->empty() &&
        record->waysGameResult->waysResult->front().screenHitData)
        hits = *record->waysGameResult->waysResult->front().screenHitData;
    if (multiple < view->setMultiple) return TurnMasks(symbolShow, hits);
    // The last positive value of the first reel wins: {-1, 5, 6} gives 6. Without one it stays -1.
    int32_t faceSpriteNum = -1;
    if (!symbolShow.empty() && symbolShow.front())
        for (int32_t value : *symbolShow.front())
            if (value > 0) faceSpriteNum = value;
    // The music stays down until OnFaceFadeOutAnimComplete_Huge sets the channel back to 0.
    if (soundService) soundService->SetChannelValue(Sound::Channel::BGM, -80);
    Play(view->sound_freeTrasitIn);
    Play(view->sound_trasitBackground);
    view->FaceFadeInAnim_Huge(symbolShow, faceSpriteNum, hits);
}

void FreeGameMediator_Joskavel::TurnMasks(const FreeGameView_Joskavel::Grid& symbolShow,
                                          const FreeGameView_Joskavel::Hits& screenHitData) {
    // False means no mask turns, so no cell will report later and the end is announced here.
    if (!view || !view->FaceFadeInAnim_Min(symbolShow, screenHitData)) OnFeaturComplete();
}

void FreeGameMediator_Joskavel::OnFaceFadeOutAnim_Huge() {
    if (view) Play(view->sound_freeTrasitOut);
}

void FreeGameMediator_Joskavel::OnFaceFadeInAnimComplete_Huge() {
    if (view) Play(view->sound_trasitChange);
}

void FreeGameMediator_Joskavel::OnFaceFadeOutAnimComplete_Huge(const FreeGameView_Joskavel::Grid& symbolShow,
                                                               const FreeGameView_Joskavel::Hits& screenHitData) {
    if (soundService) soundService->SetChannelValue(Sound::Channel::BGM, 0);
    TurnMasks(symbolShow, screenHitData);
}

void FreeGameMediator_Joskavel::OnFaceFadeInAnimComplete_Min(float x, float y, int32_t symbolChange) {
    // Masks that finish together share one sound, since it starts only when it is not already
    // playing.
    if (view && soundService && !soundService->IsPlayFX(view->sound_maskChange)) Play(view->sound_maskChange);
    // The reel symbol is swapped while the face is still shown; only then does the view fan the
    // face out.
    if (reelProxy) reelProxy->RequestChangeSymbol({{x, y}, symbolChange, true, ""});
    if (view) view->SymbolChangeFace(x, y);
}

void FreeGameMediator_Joskavel::OnFeaturComplete() {
    // Sent once per turned cell, so three masks give three messages and listeners must accept
    // repeats.
    if (listener) listener->Broadcast(FeatureEvent_Joskavel::OnFeatureComplete);
}

}  // namespace Korvane::Slot::Joskavel

ENGINE_TYPE(Korvane::Slot::Joskavel::FreeGameMediator_Joskavel, "Korvane.Slot.Joskavel.FreeGameMediator_Joskavel") {
    using Korvane::Slot::Joskavel::FreeGameMediator_Joskavel;
    type.Base<Korvane::IMediator>()
        .Field("reelProxy", &FreeGameMediator_Joskavel::reelProxy, {{"inject"}})
        .Field("featureProxy", &FreeGameMediator_Joskavel::featureProxy, {{"inject"}})
        .Field("balanceProxy", &FreeGameMediator_Joskavel::balanceProxy, {{"inject"}})
        .Field("soundService", &FreeGameMediator_Joskavel::soundService, {{"inject"}})
        .Method("OnReelSymbolSetup", &FreeGameMediator_Joskavel::OnReelSymbolSetup,
                {MessageListenerAttribute(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP)})
        .Method("OnFeaturStart", &FreeGameMediator_Joskavel::OnFeaturStart,
                {MessageListenerAttribute(Korvane::Slot::Joskavel::FeatureEvent_Joskavel::OnFeatureStart)});
}
