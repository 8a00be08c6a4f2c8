/*
 * Turns reel and win messages into calls on the overlay view, and the view's end callbacks back
 * into messages. Five handlers are bound to their messages by the type entry at the end, while the
 * view calls the two completion methods itself. Locks and moves are read from the feature proxy at
 * the moment of each call, so the round has to be loaded before an animation is asked for. Each
 * use of the view is guarded, and without one the two play methods return false.
 */
#include "slot/games/Glimmerak/LockWildViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/games/Glimmerak/FeatureEvent.h"
#include "slot/games/Glimmerak/LockWildView.h"

namespace Korvane::Slot::Glimmerak {

void LockWildViewMediator::OnReelSymbolSetup() {
    if (view && reelProxy) view->InitWinSymbol(reelProxy->allSymbols);
}

// Only a reel that turns slowly has its overlay column dimmed. The current reel index picks the
// column here and again in OnSingleReelStop, so both messages must find the same index for the
// dimming to be undone.
void LockWildViewMediator::OnReelCanStop() {
    if (!view || !reelProxy) return;
    const ReelRollingInfo& rolling = reelProxy->reelRollingInfo;
    if (rolling.NeedsSlowMotion(rolling.curReelIndex)) view->SetReelAphla(rolling.curReelIndex, true);
}

void LockWildViewMediator::OnSingleReelStop() {
    // Runs for a reel that was not dimmed as well, where it just writes full opacity again.
    if (view && reelProxy) view->SetReelAphla(reelProxy->reelRollingInfo.curReelIndex, false);
}

// Outside a free game no record is loaded and no cell is locked.
void LockWildViewMediator::OnWinSymbolShow() {
    if (!view || !featureProxy || !winProxy) return;
    // The overlay wild is hidden at this cell while the win display shows its own symbol there;
    // OnClearWin brings it back.
    const engine::Vector2 at = winProxy->winSymbolChangePos;
    if (featureProxy->IsLocked(static_cast<int32_t>(at.x), static_cast<int32_t>(at.y))) view->ToggleLockWild(at, false);
}

// Shows the wild on every locked cell rather than only on those a win had hidden, so no list of
// hidden cells is needed. Cells that are not locked are left alone.
void LockWildViewMediator::OnClearWin() {
    if (!view || !featureProxy) return;
    for (int32_t reel = 0; reel < FeatureProxy::REELS; ++reel)
        for (int32_t row = 0; row < FeatureProxy::ROWS; ++row)
            if (featureProxy->IsLocked(reel, row))
                view->ToggleLockWild(engine::Vector2(static_cast<float>(reel), static_cast<float>(row)), true);
}

// The message goes out before the animation and even when nothing will play, so its listeners run
// for a round without new wilds too. The completion message can be sent before this returns, if
// every lock ends at once.
bool LockWildViewMediator::PlayNewLockWild() {
    if (listener) listener->Broadcast(FeatureEvent::ON_NEW_LOCK_WILD_SHOW);
    if (soundService) soundService->PlayFX(FeatureSound::GLIMMERAK_SHOW_SOUND);
    return view && featureProxy && view->PlayNewLockWildAnimation(featureProxy->roundLockPosition);
}

// The sound plays whether or not a wild moves, so a caller that wants silence for a round without
// moves has to check for them first.
bool LockWildViewMediator::DoShiftWild() {
    if (soundService) soundService->PlayFX(FeatureSound::GLIMMERAK_SHIFT_SOUND_01);
    return view && featureProxy && view->PlayShiftAnimation(featureProxy->needShiftWild);
}

void LockWildViewMediator::OnGlimmerakShowComplete() {
    if (listener) listener->Broadcast(FeatureEvent::ON_NEW_LOCK_WILD_COMPLETE);
}

void LockWildViewMediator::OnGlimmerakShiftComplete() {
    if (listener) listener->Broadcast(FeatureEvent::ON_SHIFT_COMPLETE);
}

void LockWildViewMediator::RequestChangeSymbol(engine::Vector2 pos, int32_t symbolID) {
    if (!reelProxy) return;
    ChangeSymbolInfo info;
    info.position = pos;
    info.symbolID = symbolID;
    reelProxy->RequestChangeSymbol(info);
}

// Puts the wild id on the reels' own cells beneath the overlay, for locked cells only. The loops
// follow the size of the screen data, so with an empty screen nothing is requested.
void LockWildViewMediator::RequestChangeAllSymbol() {
    if (!spinProxy || !featureProxy) return;
    for (size_t reel = 0; reel < spinProxy->screenSymbol.size(); ++reel)
        for (size_t row = 0; row < spinProxy->screenSymbol[reel].size(); ++row)
            if (featureProxy->IsLocked(static_cast<int32_t>(reel), static_cast<int32_t>(row)))
                RequestChangeSymbol(engine::Vector2(static_cast<float>(reel), static_cast<float>(row)),
                                    FeatureProxy::WILD_ID);
}

void LockWildViewMediator::ResetView() {
    if (view) view->ResetAllSymbol();
}

void LockWildViewMediator::Show() {
    if (view) view->Show();
}

void LockWildViewMediator::Hide() {
    if (view) view->Hide();
}

}  // namespace Korvane::Slot::Glimmerak

// The play, reset and visibility methods have no message here and run only when called directly.
ENGINE_TYPE(Korvane::Slot::Glimmerak::LockWildViewMediator, "Korvane.Slot.Glimmerak.LockWildViewMediator") {
    using Korvane::Slot::ReelEvent;
    using Korvane::Slot::WinEvent;
    using Korvane::Slot::Glimmerak::LockWildViewMediator;
    using L = MessageListenerAttribute;
    type.Base<Korvane::IMediator>()
        .Field("reelProxy", &LockWildViewMediator::reelProxy, {{"inject"}})
        .Field("featureProxy", &LockWildViewMediator::featureProxy, {{"inject"}})
        .Field("spinProxy", &LockWildViewMediator::spinProxy, {{"inject"}})
        .Field("soundService", &LockWildViewMediator::soundService, {{"inject"}})
        .Field("winProxy", &LockWildViewMediator::winProxy, {{"inject"}})
        .Method("OnReelSymbolSetup", &LockWildViewMediator::OnReelSymbolSetup,
                {L(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP)})
        .Method("OnReelCanStop", &LockWildViewMediator::OnReelCanStop, {L(ReelEvent::ON_SINGLE_REEL_CAN_STOP)})
        .Method("OnSingleReelStop", &LockWildViewMediator::OnSingleReelStop, {L(ReelEvent::ON_SINGLE_REEL_STOP)})
        .Method("OnWinSymbolShow", &LockWildViewMediator::OnWinSymbolShow, {L(WinEvent::ON_WIN_SYMBOL_SHOW)})
        .Method("OnClearWin", &LockWildViewMediator::OnClearWin, {L(WinEvent::ON_CLEAR_WIN)});
}
