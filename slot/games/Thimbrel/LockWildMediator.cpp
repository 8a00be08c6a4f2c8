/*
 * Turns the free game's lock record into overlay wilds and into the marks that win parsing reads.
 * When all reels have stopped, each locked cell that shows symbol 0 gets an overlay and a mark.
 * Clearing a win restores the overlays, and the transition message drops overlays, marks and
 * record together. A resumed game takes its cells from ResumeLocks instead.
 */
#include "slot/games/Thimbrel/LockWildMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/cellreels/TwentyReelGrid.h"
#include "slot/framework/events/TransitionEvent.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/models/RecoveryProxyEvent.h"
#include "slot/framework/reels/ReelEvent.h"

namespace Korvane::Slot::Thimbrel {

namespace {

// The screen's symbol at (x, y), or -1 off the screen.
int32_t ScreenAt(const SpinProxy& spin, int32_t x, int32_t y) {
    // -1 never equals the wild's id 0, so a cell off the screen or past a short column gets no
    // overlay and no mark.
    if (x < 0 || y < 0 || static_cast<size_t>(x) >= spin.screenSymbol.size()) return -1;
    const auto& column = spin.screenSymbol[static_cast<size_t>(x)];
    return static_cast<size_t>(y) < column.size() ? column[static_cast<size_t>(y)] : -1;
}

}  // namespace

// Bound to ON_ALL_REEL_STOP, so while a round's wins are parsed the marks still hold earlier
// rounds only.
void LockWildMediator::OnDataSetup() {
    // A missing proxy yields an empty record, which the next check rejects, so featureProxy can be
    // used below without a test of its own.
    const FreeRecord& record = featureProxy ? featureProxy->extendInfo() : FreeRecord();
    if (!record || !spinProxy) return;
    // The mark decides how later wins show, so it is set with or without the overlays.
    for (int32_t i = 0; i < TwentyReelGrid::kColumns; ++i)
        for (int32_t j = 0; j < TwentyReelGrid::kRows; ++j)
            if (record->Locked(i, j) && ScreenAt(*spinProxy, i, j) == 0) {
                if (view) view->Show(i, j);
                featureProxy->SetNowWW(i, j);
            }
}

void LockWildMediator::AfterWinSymbolShow() {
    // ShowWWBefore belongs to LockWildView, so the cast skips a null view or one of another type.
    if (auto* held = dynamic_cast<LockWildView*>(view.Get())) held->ShowWWBefore();
}

void LockWildMediator::OnFreeGameResume() {
    if (!featureProxy || !spinProxy || !recoveryProxy) return;
    for (const auto& [x, y] : featureProxy->ResumeLocks(*spinProxy, recoveryProxy->recoveryInfo.freeResultIndex))
        if (view) view->Show(x, y);
}

void LockWildMediator::OnFreeGameComplete() {
    if (view) view->Clear();
    if (!featureProxy) return;
    featureProxy->NowWWs.reset();
    // The last free round's locks must not stand over the base game's wilds.
    featureProxy->ClearExtendInfo();
}

}  // namespace Korvane::Slot::Thimbrel

ENGINE_TYPE(Korvane::Slot::Thimbrel::LockWildMediator, "Korvane.Slot.Thimbrel.LockWildMediator") {
    using Korvane::Slot::Thimbrel::LockWildMediator;
    type.Base<Korvane::Slot::CellLockWildMediator>()
        .Field("featureProxy", &LockWildMediator::featureProxy, {{"inject"}})
        .Field("spinProxy", &LockWildMediator::spinProxy, {{"inject"}})
        .Field("recoveryProxy", &LockWildMediator::recoveryProxy, {{"inject"}})
        .Method("OnFreeGameResume", &LockWildMediator::OnFreeGameResume,
                {MessageListenerAttribute(Korvane::Slot::RecoveryProxyEvent::ON_FREE_GAME_RESUME)})
        .Method("OnDataSetup", &LockWildMediator::OnDataSetup,
                {MessageListenerAttribute(Korvane::Slot::ReelEvent::ON_ALL_REEL_STOP)})
        .Method("AfterWinSymbolShow", &LockWildMediator::AfterWinSymbolShow,
                {MessageListenerAttribute(Korvane::Slot::WinEvent::ON_CLEAR_WIN)})
        .Method("OnFreeGameComplete", &LockWildMediator::OnFreeGameComplete,
                {MessageListenerAttribute(Korvane::Slot::TransitionEvent::REQUEST_SHOW)});
}
