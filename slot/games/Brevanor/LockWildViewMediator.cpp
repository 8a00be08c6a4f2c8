/*
 * Turns messages from the reels, the feature and the win display into calls on the sword wild
 * view, and plays the sounds that go with them. A show request hands the new reel indexes to the
 * view, and OnShowLockWildComplete closes the play through EndPlay. The injected members are
 * tested before use, so a handler with one of them absent does less or ends at once. The win sound
 * started by OnShowWin is held in fixWildSound until OnClearWin stops it or another win replaces
 * it.
 */
#include "slot/games/Brevanor/LockWildViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/games/Brevanor/FeatureEvent.h"
#include "slot/games/Brevanor/FeatureSound.h"
#include "slot/games/Brevanor/LockWildView.h"

namespace Korvane::Slot::Brevanor {

LockWildViewMediator::LockWildViewMediator() : LockWildMediator(FeatureEvent::ON_SHOW_LOCK_WILD_COMPLETE) {}

void LockWildViewMediator::OnSymbolSetup() {
    if (LayOutOver(reelProxy)) view->ResetAllSymbols();
}

void LockWildViewMediator::OnRequestShowLockWild() {
    if (soundService) soundService->PlayFX(FeatureSound::FIX_WW_MOVE);
    // The show commands wait for its end; with nothing to show it comes now.
    if (!featureProxy) return EndPlay();
    // The lambda dereferences featureProxy without a test of its own, so the early return above
    // has to stay ahead of it.
    PlayOrEnd([this](LockWildView& shown) { shown.ShowLockWild(featureProxy->GetNewLockIndexs()); });
}

void LockWildViewMediator::OnRequestEmgShowLock() {
    // An immediate placement cuts the move short, so the sound started by OnRequestShowLockWild is
    // stopped first.
    if (soundService) soundService->StopFX(FeatureSound::FIX_WW_MOVE);
    PlayOrEnd([](LockWildView& shown) { shown.EmgShowLockWild(); });
}

void LockWildViewMediator::OnShowWin() {
    if (!view || !featureProxy) return;
    // The position in this list is the reel index: {false, true, false, true} plays the win on
    // reels 1 and 3, and the sound starts once after the loop, not once per reel.
    const std::vector<bool> marked = featureProxy->WinContainsLockWilds();
    bool any = false;
    for (size_t reel = 0; reel < marked.size(); ++reel)
        if (marked[reel]) {
            view->PlayLockWildWinAnimation(static_cast<int32_t>(reel));
            any = true;
        }
    if (any) PlayFixWildSound();
}

void LockWildViewMediator::OnClearWin() {
    StopFixWildSound();
    if (view) view->StopWinAnimation();
}

// A missing proxy or a missing free game record counts as not being in the last stage, so neither
// handler of the full effect acts then.
bool LockWildViewMediator::InLastStage() const {
    return featureProxy && featureProxy->currentFreeExtendInfo &&
           featureProxy->currentFreeExtendInfo->currentStage == FeatureProxy::kMostStages;
}

// The reel is read from the rolling info at the moment of the message, so the effect starts on one
// reel at a time.
void LockWildViewMediator::OnSingleReelDamping() {
    if (view && reelProxy && InLastStage()) view->PlayFullEffect(reelProxy->reelRollingInfo.curReelIndex);
}

void LockWildViewMediator::OnShowAllWinComplete() {
    if (view && InLastStage()) view->StopFullEffect();
}

void LockWildViewMediator::OnShowLockWildComplete() { EndPlay(); }

void LockWildViewMediator::StopFixWildSound() {
    if (fixWildSound) fixWildSound->Stop();
    // Dropping the handle makes a second stop harmless.
    fixWildSound.reset();
}

void LockWildViewMediator::PlayFixWildSound() {
    // The old sound is stopped before its handle is overwritten; otherwise nothing here could stop
    // it any more.
    StopFixWildSound();
    if (soundService && featureProxy)
        fixWildSound = soundService->PlayFX(FeatureSound::GetFixWildSound(featureProxy->CurrentStage()));
}

}  // namespace Korvane::Slot::Brevanor

ENGINE_TYPE(Korvane::Slot::Brevanor::LockWildViewMediator, "Korvane.Slot.Brevanor.LockWildViewMediator") {
    using Korvane::Slot::ReelEvent;
    using Korvane::Slot::WinEvent;
    using Korvane::Slot::Brevanor::FeatureEvent;
    using Korvane::Slot::Brevanor::LockWildViewMediator;
    using L = MessageListenerAttribute;
    type.Base<Korvane::IMediator>()
        .Field("reelProxy", &LockWildViewMediator::reelProxy, {{"inject"}})
        .Field("featureProxy", &LockWildViewMediator::featureProxy, {{"inject"}})
        .Field("soundService", &LockWildViewMediator::soundService, {{"inject"}})
        .Method("OnSymbolSetup", &LockWildViewMediator::OnSymbolSetup,
                {L(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP)})
        .Method("OnRequestShowLockWild", &LockWildViewMediator::OnRequestShowLockWild,
                {L(FeatureEvent::REQUEST_SHOW_LOCK_WILD)})
        .Method("OnRequestEmgShowLock", &LockWildViewMediator::OnRequestEmgShowLock,
                {L(FeatureEvent::REQUEST_EMG_SHOW_LOCK)})
        .Method("OnShowWin", &LockWildViewMediator::OnShowWin, {L(WinEvent::ON_SHOW_WIN)})
        .Method("OnClearWin", &LockWildViewMediator::OnClearWin, {L(WinEvent::ON_CLEAR_WIN)})
        .Method("OnSingleReelDamping", &LockWildViewMediator::OnSingleReelDamping,
                {L(ReelEvent::ON_SINGLE_REEL_DAMPING)})
        .Method("OnShowAllWinComplete", &LockWildViewMediator::OnShowAllWinComplete,
                {L(WinEvent::ON_SHOW_ALL_WIN_COMPLETE)});
}
