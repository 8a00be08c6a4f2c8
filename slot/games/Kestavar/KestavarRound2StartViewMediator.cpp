/*
 * Connects round 2's half-boards to the message bus and keeps the round counter in step with them.
 * Showing the boards and starting the round arrive as messages and are passed to the view, while
 * the view calls back directly for each step of its count. Both the count and each spin's data
 * write to spinProxy->roundInfo and then broadcast the same update event.
 */
#include "slot/games/Kestavar/KestavarRound2StartViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/games/Kestavar/FeatureSound.h"
#include "slot/games/Kestavar/Feature_Round2_Kestavar.h"
#include "slot/games/Kestavar/KestavarRound2StartView.h"

namespace Korvane::Slot::Kestavar {

void KestavarRound2StartViewMediator::OnShowBoard() {
    if (!view) return;
    // The boards open on 5, the number PlayCountUp starts from, so the first step of the count
    // reads 6 without a jump.
    view->SetBoardValue(5, featureProxy->kestavarCount());
    view->ShowBoard();
}

void KestavarRound2StartViewMediator::OnStartComplete() {
    if (view) view->PlayCountUp(featureProxy->round2TotalRound, featureProxy->kestavarCount());
}

// Sound and broadcast go out even without a view, so the scroll taking that ON_TAKE_SCROLL starts
// does not depend on the boards. It runs alongside their opening and does not wait for it.
void KestavarRound2StartViewMediator::RoundStart() {
    if (view) view->PlayStartAnimation();
    if (soundService) soundService->PlayFX(FeatureSound::KESTAVAR_ROUND2_SLASH_BOARD, Sound::Channel::Effets);
    if (listener) listener->Broadcast(Feature_Round2_Kestavar::ON_TAKE_SCROLL);
}

void KestavarRound2StartViewMediator::UpdateCBWUI(int32_t roundNumber) {
    // The round info may be empty at this point, so it is created before it is written. Only the
    // total changes here; the round number keeps its value.
    if (!spinProxy->roundInfo) spinProxy->roundInfo.emplace();
    spinProxy->roundInfo->totalRound = roundNumber;
    if (listener) listener->Broadcast(UIEvent::UPDATE_ROUND_INFO);
}

void KestavarRound2StartViewMediator::OnFreeGameDataSetUp() {
    if (!spinProxy->roundInfo) spinProxy->roundInfo.emplace();
    spinProxy->roundInfo->totalRound = featureProxy->round2TotalRound;
    // The result index runs on through both rounds, so round 1's spins are subtracted. With 10
    // spins in round 1, index 12 gives round number 2.
    spinProxy->roundInfo->roundNumber = spinProxy->freeResultIndex() - featureProxy->round1TotalRound;
    if (listener) listener->Broadcast(UIEvent::UPDATE_ROUND_INFO);
}

// A recovery puts the boards away at once, with no slide and no completion call.
void KestavarRound2StartViewMediator::OnHideBoard() {
    if (view) view->ResetView();
}

}  // namespace Korvane::Slot::Kestavar

ENGINE_TYPE(Korvane::Slot::Kestavar::KestavarRound2StartViewMediator,
            "Korvane.Slot.Kestavar.KestavarRound2StartViewMediator") {
    using namespace Korvane::Slot;
    using namespace Korvane::Slot::Kestavar;
    using M = KestavarRound2StartViewMediator;
    // UpdateCBWUI is not registered because the view calls it directly.
    type.Base<Korvane::IMediator>()
        .Field("soundService", &M::soundService, {{"inject"}})
        .Field("featureProxy", &M::featureProxy, {{"inject"}})
        .Field("spinProxy", &M::spinProxy, {{"inject"}})
        .Method("OnShowBoard", &M::OnShowBoard,
                {MessageListenerAttribute(Feature_Round2_Kestavar::ON_SHOW_SLASH_BOARD)})
        .Method("OnStartComplete", &M::OnStartComplete,
                {MessageListenerAttribute(FreeBoardEvent::ON_START_BOARD_COMPLETE)})
        .Method("RoundStart", &M::RoundStart, {MessageListenerAttribute(FreeBoardEvent::ON_CLICK_SCREEN)})
        .Method("OnFreeGameDataSetUp", &M::OnFreeGameDataSetUp,
                {MessageListenerAttribute(SpinProxyEvent::ON_SPIN_DATA_SETUP)})
        .Method("OnHideBoard", &M::OnHideBoard, {MessageListenerAttribute(Feature_Round2_Kestavar::REQUEST_RECOVERY)});
}
