/*
 * Turns reel, feature and win events into calls on the overlay of held wilds. The held cells come
 * from FeatureProxy's lockPosition, indexed by reel and then row, where a value above 0 marks a
 * held cell. The overlay is set from that grid when the reels start rolling, and new wilds are
 * dropped on request. A winning cell's overlay goes off during the win display and returns when
 * the win is cleared.
 */
#include "slot/games/Zellarine/LockWildViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/ui/CameraEvent.h"
#include "slot/games/Zellarine/FeatureEvent.h"

#include <cstdint>

namespace Korvane::Slot::Zellarine {

void LockWildViewMediator::OnReelSymbolSetup() {
    if (view && reelProxy) view->InitWinSymbol(reelProxy->allSymbols);
}

void LockWildViewMediator::SetLockWildLayer() {
    if (view && featureProxy) view->ShowLockedSymbols(featureProxy->lockPosition);
}

// A reel about to stop in slow motion has its overlay dimmed; OnSingleReelStop undoes this for the
// reel that is current at that moment.
void LockWildViewMediator::OnReelCanStop() {
    if (!view || !reelProxy) return;
    const ReelRollingInfo& rolling = reelProxy->reelRollingInfo;
    if (rolling.NeedsSlowMotion(rolling.curReelIndex)) view->SetReelAlpha(rolling.curReelIndex, true);
}

void LockWildViewMediator::OnSingleReelStop() {
    if (view && reelProxy) view->SetReelAlpha(reelProxy->reelRollingInfo.curReelIndex, false);
}

// Picks the cells to drop and starts the falls. The entry show takes cells marked ENTRY_LOCK,
// other rounds those marked NEW_LOCK. The waiting list is replaced here, not extended.
void LockWildViewMediator::CheckFallingLockedWildSymbol() {
    if (!featureProxy) return;
    const bool entry = featureProxy->isFirstTimeEnterFreeGame;
    featureProxy->waitForLockPos =
        featureProxy->CellsHolding(entry ? FeatureProxy::ENTRY_LOCK : FeatureProxy::NEW_LOCK);
    // The count must come from the same case as the cells, since it selects the pauses between the
    // falls.
    const int32_t count =
        entry ? featureProxy->numberOfFristEnterGameLockedSymbol : featureProxy->numberOfNewLockedSymbol;
    // Without the overlay nothing falls, and the show still ends.
    if (!view) {
        FinishFallingSymbol();
        return;
    }
    view->PlayFalls(featureProxy->waitForLockPos, count, FALL_DELAY);
}

// Takes the overlay off a held cell when its win is shown. A win position of (2, 1) means reel 2,
// row 1; cells that are not held are left alone.
void LockWildViewMediator::OnWinSymbolShow() {
    if (!view || !featureProxy || !winProxy) return;
    const engine::Vector2 at = winProxy->winSymbolChangePos;
    const auto reel = static_cast<int32_t>(at.x), row = static_cast<int32_t>(at.y);
    if (featureProxy->LockAt(reel, row) > 0) view->ToggleLockWild(reel, row, false);
}

// Turns the overlay back on for every held cell, not just the last winning one, since several may
// have been switched off since the previous clear.
void LockWildViewMediator::OnClearWin() {
    if (!view || !featureProxy) return;
    const FeatureProxy::LockGrid& grid = featureProxy->lockPosition;
    for (size_t reel = 0; reel < grid.size(); ++reel)
        for (size_t row = 0; row < grid[reel].size(); ++row)
            if (grid[reel][row] > 0) view->ToggleLockWild(static_cast<int32_t>(reel), static_cast<int32_t>(row), true);
}

void LockWildViewMediator::ShakeCamera() {
    if (listener) listener->Broadcast(CameraEvent::REQUEST_SHAKE);
}

// Ends the fall show; called directly when there is no overlay to run the falls.
void LockWildViewMediator::FinishFallingSymbol() {
    if (listener) listener->Broadcast(FeatureEvent::ON_FINISH_FALLING_SHOW_SYMBOL);
}

void LockWildViewMediator::ResetView() {
    if (view) view->ResetAllSymbol();
}

}  // namespace Korvane::Slot::Zellarine

ENGINE_TYPE(Korvane::Slot::Zellarine::LockWildViewMediator, "Korvane.Slot.Zellarine.LockWildViewMediator") {
    using M = Korvane::Slot::Zellarine::LockWildViewMediator;
    using Korvane::Slot::ReelEvent;
    using Korvane::Slot::WinEvent;
    using Korvane::Slot::Zellarine::FeatureEvent;
    using L = MessageListenerAttribute;
    type.Base<Korvane::IMediator>()
        .Field("reelProxy", &M::reelProxy, {{"inject"}})
        .Field("featureProxy", &M::featureProxy, {{"inject"}})
        .Field("winProxy", &M::winProxy, {{"inject"}})
        .Method("OnReelSymbolSetup", &M::OnReelSymbolSetup, {L(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP)})
        .Method("SetLockWildLayer", &M::SetLockWildLayer, {L(ReelEvent::ON_REEL_START_ROLLING)})
        .Method("OnReelCanStop", &M::OnReelCanStop, {L(ReelEvent::ON_SINGLE_REEL_CAN_STOP)})
        .Method("OnSingleReelStop", &M::OnSingleReelStop, {L(ReelEvent::ON_SINGLE_REEL_STOP)})
        .Method("CheckFallingLockedWildSymbol", &M::CheckFallingLockedWildSymbol,
                {L(FeatureEvent::ON_SHOW_FALLING_LOCKED_SYMBOL)})
        .Method("OnWinSymbolShow", &M::OnWinSymbolShow, {L(WinEvent::ON_WIN_SYMBOL_SHOW)})
        .Method("OnClearWin", &M::OnClearWin, {L(WinEvent::ON_CLEAR_WIN)});
}
