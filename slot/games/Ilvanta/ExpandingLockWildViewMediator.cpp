/*
 * Turns reel, win and feature notices into calls on the view. Set-up lays the view out and sizes
 * wildAppearCounter, which also serves as the reel count, so it has to come before the per-reel
 * handlers can do anything. During a spin the lock state in the feature proxy decides which reels
 * are covered, hit by a butterfly or left alone. An expansion notice from ExpandWildCmd is
 * answered with a completion notice, on which that command waits.
 */
#include "slot/games/Ilvanta/ExpandingLockWildViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/games/Ilvanta/ExpandingLockWildView.h"
#include "slot/games/Ilvanta/FeatureEvent.h"
#include "slot/games/Ilvanta/FeatureSound.h"

#include <algorithm>

namespace Korvane::Slot::Ilvanta {

namespace {
// Two wilds in a row on a spinning reel send the butterflies down it as the next symbol shows.
constexpr int32_t PASS_BY_RUN = 2;
}  // namespace

void ExpandingLockWildViewMediator::AfterRegister() {
    // A layer that comes on screen after the reels were set up (the free game's, as the free
    // scene opens) lays itself out from them at once, and so starts with no wild shown.
    if (view && reelProxy && !reelProxy->allSymbols.empty()) OnReelSymbolSetup();
}

// 0 until the first set-up, which makes the loops over the reels run empty.
int32_t ExpandingLockWildViewMediator::Reels() const { return static_cast<int32_t>(wildAppearCounter.size()); }

void ExpandingLockWildViewMediator::OnReelSymbolSetup() {
    if (!view || !reelProxy) return;
    view->InitWinSymbol(reelProxy->allSymbols);
    // Sized and cleared along with the layout, so counts from an earlier set-up cannot carry over.
    wildAppearCounter.assign(reelProxy->allSymbols.size(), 0);
}

void ExpandingLockWildViewMediator::OnSpinStart() {
    // Runs of wilds are counted within one spin; a run left from the last one would set off the
    // butterflies too early.
    std::fill(wildAppearCounter.begin(), wildAppearCounter.end(), 0);
    if (!view || !featureProxy) return;
    for (int32_t reel = 0; reel < Reels(); ++reel)
        if (featureProxy->LockOf(reel) == FeatureProxy::ALREADY_EXPAND_WILD) view->ShowExpandedWild(reel);
}

void ExpandingLockWildViewMediator::OnReelCanStop() {
    if (!view || !reelProxy) return;
    const ReelRollingInfo& rolling = reelProxy->reelRollingInfo;
    // A wild that covers a reel in slow motion goes half transparent, so the symbols turning
    // beneath it can be seen.
    if (rolling.NeedsSlowMotion(rolling.curReelIndex)) view->SetWildBackgroundAlpha(rolling.curReelIndex, 0.5f);
}

void ExpandingLockWildViewMediator::OnSingleReelStop() {
    if (!view || !reelProxy) return;
    const int32_t reel = reelProxy->reelRollingInfo.curReelIndex;
    // Full alpha is restored on each stop, whether or not the reel was faded before.
    view->SetWildBackgroundAlpha(reel, 1.0f);
    if (featureProxy && featureProxy->LockOf(reel) == FeatureProxy::WILL_EXPAND_WILD) view->PlayButterflyHit(reel);
}

// The run is tested before the new symbol is counted, so the butterflies start with the symbol
// after the second wild. For wild, wild, other the count goes 1, 2, and the third symbol starts
// them and resets it to 0. A third wild starts them too but takes the count to 3, so a longer run
// does not start them again.
void ExpandingLockWildViewMediator::OnSymbolAppear() {
    if (!reelProxy || !featureProxy) return;
    const auto reel = static_cast<int32_t>(reelProxy->symbolAppearInfo.x);
    const auto symbol = static_cast<int32_t>(reelProxy->symbolAppearInfo.y);
    // A reel that is already expanded lies under its wild, so nothing is counted or played there.
    if (reel < 0 || reel >= Reels() || featureProxy->LockOf(reel) == FeatureProxy::ALREADY_EXPAND_WILD) return;
    int32_t& counter = wildAppearCounter[static_cast<size_t>(reel)];
    if (counter == PASS_BY_RUN && view) view->PlayPassBy(reel);
    counter = symbol == wildID ? counter + 1 : 0;
}

// Plays the reel in expandIndex, which ExpandWildCmd sets just before each notice. The completion
// notice is sent either by the clip's callback or by the branch below, never by both, because the
// view returns false only when no callback will come.
void ExpandingLockWildViewMediator::PlayNewLockWild() {
    if (soundService) soundService->PlayFX(FeatureSound::EXPAND_WILD);
    // The expansion command waits for the end notice: it comes at once when nothing can play.
    const bool playing =
        view && featureProxy && view->PlayNewLockWild(featureProxy->expandIndex, [this] { OnNewLockWildComplete(); });
    if (view && soundService) soundService->PlayFX(view->expandingSound);
    if (!playing) {
        if (logger) logger->LogError("PlayNewLockWild: no expanding wild can play on this reel; the round goes on");
        OnNewLockWildComplete();
    }
}

void ExpandingLockWildViewMediator::OnNewLockWildComplete() {
    if (listener) listener->Broadcast(FeatureEvent::ON_NEW_EXPAND_WILD_COMPLETE);
}

// Marks the reels first and plays afterwards, so a reel that takes part in several wins starts its
// clip once. Only reels with a lock value above 0 are marked, as the others have no expanded wild
// to show.
void ExpandingLockWildViewMediator::OnPlayShowWin() {
    if (!view || !featureProxy || !winProxy || !winProxy->haveWin || !winProxy->winParseData) return;
    std::vector<bool> marked(wildAppearCounter.size(), false);
    for (const WinInfo& win : winProxy->winParseData->winInfos)
        for (const WinSymbolInfo& cell : win.winSymbolPos) {
            const auto reel = static_cast<int32_t>(cell.positions.x);
            if (reel >= 0 && reel < Reels() && featureProxy->LockOf(reel) > 0) marked[static_cast<size_t>(reel)] = true;
        }
    for (int32_t reel = 0; reel < Reels(); ++reel)
        if (marked[static_cast<size_t>(reel)]) view->PlayShowWin(reel);
}

// While the wins are shown in turn, the wilds are only lifted to the win layer; their clips are
// not started again.
void ExpandingLockWildViewMediator::OnShowWinInfo() {
    if (view) view->SetShownWildsLayer(view->showWinLayer);
}

void ExpandingLockWildViewMediator::OnClearWin() {
    if (view) view->ClearWin();
}

void ExpandingLockWildViewMediator::ResetView() {
    if (view) view->ResetView();
}

}  // namespace Korvane::Slot::Ilvanta

// The listener attributes tie each notice to its handler. OnNewLockWildComplete has no entry
// because it is called directly, as the callback of the expansion.
ENGINE_TYPE(Korvane::Slot::Ilvanta::ExpandingLockWildViewMediator,
            "Korvane.Slot.Ilvanta.ExpandingLockWildViewMediator") {
    using Korvane::Slot::ReelEvent;
    using Korvane::Slot::WinEvent;
    using Korvane::Slot::Ilvanta::ExpandingLockWildViewMediator;
    using L = MessageListenerAttribute;
    type.Base<Korvane::IMediator>()
        .Field("reelProxy", &ExpandingLockWildViewMediator::reelProxy, {{"inject"}})
        .Field("featureProxy", &ExpandingLockWildViewMediator::featureProxy, {{"inject"}})
        .Field("soundService", &ExpandingLockWildViewMediator::soundService, {{"inject"}})
        .Field("winProxy", &ExpandingLockWildViewMediator::winProxy, {{"inject"}})
        .Field("wildID", &ExpandingLockWildViewMediator::wildID)
        .Method("OnReelSymbolSetup", &ExpandingLockWildViewMediator::OnReelSymbolSetup,
                {L(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP)})
        .Method("OnSpinStart", &ExpandingLockWildViewMediator::OnSpinStart, {L(ReelEvent::ON_REEL_START_ROLLING)})
        .Method("OnReelCanStop", &ExpandingLockWildViewMediator::OnReelCanStop, {L(ReelEvent::ON_SINGLE_REEL_CAN_STOP)})
        .Method("OnSingleReelStop", &ExpandingLockWildViewMediator::OnSingleReelStop,
                {L(ReelEvent::ON_SINGLE_REEL_STOP)})
        .Method("OnSymbolAppear", &ExpandingLockWildViewMediator::OnSymbolAppear, {L(ReelEvent::ON_SYMBOL_APPEAR)})
        .Method("PlayNewLockWild", &ExpandingLockWildViewMediator::PlayNewLockWild,
                {L(Korvane::Slot::Ilvanta::FeatureEvent::ON_NEW_EXPAND_WILD)})
        .Method("OnPlayShowWin", &ExpandingLockWildViewMediator::OnPlayShowWin, {L(WinEvent::ON_SHOW_WIN)})
        .Method("OnClearWin", &ExpandingLockWildViewMediator::OnClearWin, {L(WinEvent::ON_CLEAR_WIN)})
        .Method("OnShowWinInfo", &ExpandingLockWildViewMediator::OnShowWinInfo, {L(WinEvent::ON_SHOW_WIN_RECURRING)});
}
