/*
 * Turns game messages into the steps of round 2's locked wild sequence and broadcasts when it is
 * over. ShowNewLockWild picks the step to enter at, then the view's callbacks lead from multiply
 * to jump-out to jump-in. The first two steps animate the previous spin's figure grid and the last
 * one the current grid. Most steps still pass control on when there is no view, so the game isn't
 * left waiting for the closing broadcast.
 */
#include "slot/games/Kestavar/KestavarRound2LockWildViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/ui/CameraEvent.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/games/Kestavar/FeatureClip.h"
#include "slot/games/Kestavar/FeatureSound.h"
#include "slot/games/Kestavar/Feature_Round2_Kestavar.h"
#include "slot/games/Kestavar/KestavarRound2LockWildView.h"

namespace Korvane::Slot::Kestavar {

// Shows the door when the previous scene was the free game; Recovery and the start board request
// take it away again.
void KestavarRound2LockWildViewMediator::AfterRegister() {
    if (view && gameStateProxy && gameStateProxy->preScene == GameScene::Free) view->SetDoorVisible(true);
}

void KestavarRound2LockWildViewMediator::PlayFX(const char* name) {
    if (soundService) soundService->PlayFX(name, Sound::Channel::Effets);
}

// Up to 3 figures give level 1, 4 to 8 give level 2, and 9 or more give level 3.
const char* KestavarRound2LockWildViewMediator::MultiplySound(int32_t figures) {
    return figures <= 3   ? FeatureSound::KESTAVAR_MULTIPLY_LV1
           : figures <= 8 ? FeatureSound::KESTAVAR_MULTIPLY_LV2
                          : FeatureSound::KESTAVAR_MULTIPLY_LV3;
}

void KestavarRound2LockWildViewMediator::OnRound2Start() {
    if (view) view->SetMaskVisible(true);
}

void KestavarRound2LockWildViewMediator::OnReelSymbolSetup() {
    if (view) view->InitSymbolView(reelProxy->allSymbols);
}

// The first spin of round 2 and the first one after a recovery go straight to the jump-in,
// skipping the steps that animate the previous grid. Each flag is cleared as it is used, so the
// following spin takes the normal path.
void KestavarRound2LockWildViewMediator::ShowNewLockWild() {
    if (featureProxy->firstRoundOfRound2) {
        featureProxy->firstRoundOfRound2 = false;
        return OnJumpOutComplete();
    }
    if (view) view->SetMaskVisible(true);
    if (isRecovery) {
        isRecovery = false;
        return OnJumpOutComplete();
    }
    // With no winning figure to split, the multiply step is skipped and its completion handler
    // starts the jump-out directly.
    if (!featureProxy->HaveMultiplyFeature() || !view) return OnMultiplyKestavarComplete();
    PlayFX(MultiplySound(featureProxy->GetLockKestavarCount()));
    view->PlayFeatureAnimation(featureProxy->GetPreviousKestavarposition(), Round2State::Multiply, false);
}

void KestavarRound2LockWildViewMediator::OnMultiplyKestavarComplete() {
    PlayFX(FeatureSound::KESTAVAR_JUMP_OUT);
    if (!view) return OnJumpOutComplete();
    view->PlayFeatureAnimation(featureProxy->GetPreviousKestavarposition(), Round2State::JumpOut, false);
}

// From here the current grid is used: the old figures have left, and the new ones land where this
// spin locks them.
void KestavarRound2LockWildViewMediator::OnJumpOutComplete() {
    if (!view) return OnJumpInComplete();
    view->PlayFeatureAnimation(featureProxy->GetCurrentKestavarPosition(), Round2State::JumpIn,
                               featureProxy->fullKestavar);
}

void KestavarRound2LockWildViewMediator::OnJumpInComplete() {
    if (view) view->SetMaskVisible(false);
    if (!featureProxy->fullKestavar) {
        if (listener) listener->Broadcast(Feature_Round2_Kestavar::ON_SHOW_LOCK_WILD_COMPLETE);
        return;
    }
    // The delayed call captures its own shared pointer to the listener, so its body doesn't reach
    // through this object. Only a full board gets the extra half second before the broadcast.
    std::shared_ptr<IListener> bus = listener;
    engine::Tweens::DelayedCall(0.5f, [bus] {
        if (bus) bus->Broadcast(Feature_Round2_Kestavar::ON_SHOW_LOCK_WILD_COMPLETE);
    }).SetTarget(this);
}

// Called by the view at the last landing of a jump-in; the camera shakes only when the board is
// full.
void KestavarRound2LockWildViewMediator::OnJumpInEffect() {
    if (featureProxy->fullKestavar && listener) listener->Broadcast(CameraEvent::REQUEST_SHAKE);
}

// A counter of 1 starts the effect at the last row of the reel that has just stopped.
void KestavarRound2LockWildViewMediator::OnSingleReelStop() {
    if (featureProxy->fullKestavar && view) view->ReelEffectCallBack(reelProxy->reelRollingInfo.curReelIndex, 1);
}

void KestavarRound2LockWildViewMediator::OnAllReelStop() { RequestChangeAllSymbol(); }

// Makes the reels' own symbols wild wherever a figure is locked, so the wilds remain when
// OnRequestShowAllWin hides the overlays. Both loops stop at the smaller of the two grids, so a
// difference in size can't index out of range.
void KestavarRound2LockWildViewMediator::RequestChangeAllSymbol() {
    const FigureGrid& grid = featureProxy->GetCurrentKestavarPosition();
    const SpinProxy::Grid& screen = spinProxy->screenSymbol;
    for (size_t reel = 0; reel < screen.size() && reel < grid.size(); ++reel)
        for (size_t row = 0; row < screen[reel].size() && row < grid[reel].size(); ++row)
            if (grid[reel][row] != 0) {
                ChangeSymbolInfo info;
                info.position = {static_cast<float>(reel), static_cast<float>(row)};
                info.symbolID = SymbolID::Wild;
                info.visible = true;
                reelProxy->RequestChangeSymbol(info);
            }
}

void KestavarRound2LockWildViewMediator::OnRequestShowAllWin() {
    if (view) view->HideAllSymbol();
}

// Only sets the flag that the next ShowNewLockWild reads, and hides the door; no animation starts
// here.
void KestavarRound2LockWildViewMediator::Recovery() {
    isRecovery = true;
    if (view) view->SetDoorVisible(false);
    if (logger)
        logger->Log(std::string("recoveryProxy.isRecoveryRound : ") +
                    (recoveryProxy && recoveryProxy->isRecoveryRound ? "True" : "False"));
}

void KestavarRound2LockWildViewMediator::OnRequestShowStartBoard() {
    if (view) view->SetDoorVisible(false);
}

// Without a view it reports completion at once, as the view itself does when no cell is marked 2.
void KestavarRound2LockWildViewMediator::PlayAllWinWild() {
    if (!view) return OnWinWildComplete();
    view->PlayWinWildAnimation(featureProxy->GetCurrentKestavarPosition());
}

void KestavarRound2LockWildViewMediator::OnWinWildComplete() {
    if (listener) listener->Broadcast(Feature_Round2_Kestavar::ON_LOCK_WILD_WIN_ANIMATION_COMPLETE);
}

}  // namespace Korvane::Slot::Kestavar

// Ties the handlers to the messages that trigger them. The multiply, jump-out and jump-in
// completion methods have no message, because the view and this class call them directly.
ENGINE_TYPE(Korvane::Slot::Kestavar::KestavarRound2LockWildViewMediator,
            "Korvane.Slot.Kestavar.KestavarRound2LockWildViewMediator") {
    using namespace Korvane::Slot;
    using namespace Korvane::Slot::Kestavar;
    using M = KestavarRound2LockWildViewMediator;
    type.Base<Korvane::IMediator>()
        .Field("reelProxy", &M::reelProxy, {{"inject"}})
        .Field("featureProxy", &M::featureProxy, {{"inject"}})
        .Field("spinProxy", &M::spinProxy, {{"inject"}})
        .Field("recoveryProxy", &M::recoveryProxy, {{"inject"}})
        .Field("soundService", &M::soundService, {{"inject"}})
        .Field("gameStateProxy", &M::gameStateProxy, {{"inject"}})
        .Method("OnRound2Start", &M::OnRound2Start, {MessageListenerAttribute(Feature_Round2_Kestavar::ON_TAKE_SCROLL)})
        .Method("OnReelSymbolSetup", &M::OnReelSymbolSetup, {MessageListenerAttribute(ReelProxyEvent::ON_SYMBOL_SETUP)})
        .Method("ShowNewLockWild", &M::ShowNewLockWild,
                {MessageListenerAttribute(Feature_Round2_Kestavar::ON_SHOW_LOCK_WILD)})
        .Method("OnSingleReelStop", &M::OnSingleReelStop, {MessageListenerAttribute(ReelEvent::ON_SINGLE_REEL_STOP)})
        .Method("OnAllReelStop", &M::OnAllReelStop, {MessageListenerAttribute(ReelEvent::ON_ALL_REEL_STOP)})
        .Method("OnRequestShowAllWin", &M::OnRequestShowAllWin, {MessageListenerAttribute(WinEvent::REQUEST_SHOW_WIN)})
        .Method("Recovery", &M::Recovery, {MessageListenerAttribute(Feature_Round2_Kestavar::REQUEST_RECOVERY)})
        .Method("OnRequestShowStartBoard", &M::OnRequestShowStartBoard,
                {MessageListenerAttribute(FreeBoardEvent::REQUEST_SHOW_START_BOARD)});
}
