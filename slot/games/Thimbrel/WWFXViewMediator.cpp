/*
 * Starts the lock effects and records the rounds in which they start and end. At reel stop it
 * offers the view each locked cell with symbol 0; for a new one the view calls SetLockRound at the
 * start, and the callback passed to it calls LockBroadcast at the end. Both store the round number
 * in the feature proxy, so a step that waits for a lock can tell whether this round's effect is
 * already over.
 */
#include "slot/games/Thimbrel/WWFXViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/cellreels/TwentyReelGrid.h"
#include "slot/framework/events/TransitionEvent.h"
#include "slot/framework/models/RecoveryProxyEvent.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/games/Thimbrel/FeatureEvent.h"

namespace Korvane::Slot::Thimbrel {

int32_t WWFXViewMediator::RoundNumber() const {
    return spinProxy && spinProxy->roundInfo ? spinProxy->roundInfo->roundNumber : 0;
}

void WWFXViewMediator::OnReelSymbolSetup() {
    // The view builds its effect symbols from allSymbols, so this message must come before the
    // first lock is shown.
    if (view && reelProxy) view->Init(reelProxy->allSymbols);
}

void WWFXViewMediator::OnDataSetup() {
    const FreeRecord& record = featureProxy ? featureProxy->extendInfo() : FreeRecord();
    // An empty record, as in a base spin after the free game's record was dropped, starts nothing.
    if (!view || !record || !spinProxy) return;
    for (int32_t i = 0; i < TwentyReelGrid::kColumns; ++i)
        for (int32_t j = 0; j < TwentyReelGrid::kRows; ++j) {
            if (!record->Locked(i, j) || static_cast<size_t>(i) >= spinProxy->screenSymbol.size()) continue;
            const auto& column = spinProxy->screenSymbol[static_cast<size_t>(i)];
            // Cells locked in earlier rounds pass this test as well; the view skips them because
            // their effect is already shown.
            if (static_cast<size_t>(j) < column.size() && column[static_cast<size_t>(j)] == 0)
                // The view holds its mediator: the effect's end reaches it through the view's own.
                view->Show(i, j, [mediator = view->mediator] {
                    if (mediator) mediator->LockBroadcast();
                });
        }
}

void WWFXViewMediator::LockBroadcast() {
    // Stored before the broadcast, so a listener already sees the round as ended, and a step that
    // begins after the message can still find out.
    if (featureProxy) featureProxy->SetLockEndedRound(RoundNumber());
    if (listener) listener->Broadcast(FeatureEvent::ON_LOCK_WILD);
}

void WWFXViewMediator::SetLockRound() {
    if (featureProxy) featureProxy->SetLockRound(RoundNumber());
}

void WWFXViewMediator::OnFreeGameResume() {
    // ShowPlayed sets no lock round and calls nothing back, so old locks in a resumed game give
    // nothing to wait for.
    if (!view || !featureProxy || !spinProxy || !recoveryProxy) return;
    // The same cells the lock-wild mediator marks; taking them again marks the same.
    for (const auto& [x, y] : featureProxy->ResumeLocks(*spinProxy, recoveryProxy->recoveryInfo.freeResultIndex))
        view->ShowPlayed(x, y);
}

void WWFXViewMediator::OnFreeGameComplete() {
    // Clear also ends effects still playing, and their callbacks then reach LockBroadcast.
    if (view) view->Clear();
}

}  // namespace Korvane::Slot::Thimbrel

ENGINE_TYPE(Korvane::Slot::Thimbrel::WWFXViewMediator, "Korvane.Slot.Thimbrel.WWFXViewMediator") {
    using Korvane::Slot::Thimbrel::WWFXViewMediator;
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &WWFXViewMediator::featureProxy, {{"inject"}})
        .Field("reelProxy", &WWFXViewMediator::reelProxy, {{"inject"}})
        .Field("spinProxy", &WWFXViewMediator::spinProxy, {{"inject"}})
        .Field("recoveryProxy", &WWFXViewMediator::recoveryProxy, {{"inject"}})
        .Method("OnFreeGameResume", &WWFXViewMediator::OnFreeGameResume,
                {MessageListenerAttribute(Korvane::Slot::RecoveryProxyEvent::ON_FREE_GAME_RESUME)})
        .Method("OnReelSymbolSetup", &WWFXViewMediator::OnReelSymbolSetup,
                {MessageListenerAttribute(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP)})
        .Method("OnDataSetup", &WWFXViewMediator::OnDataSetup,
                {MessageListenerAttribute(Korvane::Slot::ReelEvent::ON_ALL_REEL_STOP)})
        .Method("OnFreeGameComplete", &WWFXViewMediator::OnFreeGameComplete,
                {MessageListenerAttribute(Korvane::Slot::TransitionEvent::REQUEST_SHOW)});
}
