/*
 * Feeds the free-round counter from the round data and passes show and hide requests on to the
 * view. UpdateRoundInfo writes the numbers at once, while OnRetrigger lets the view count up to a
 * larger total. Both go through the kept freeRoundInfoView pointer, and the handlers do nothing
 * while it is null. The messages that reach each handler are bound in the type registration at the
 * end.
 */
#include "slot/framework/ui/FreeRoundInfoViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/ui/FreeRoundInfoView.h"
#include "slot/framework/ui/KeptView.h"

namespace Korvane::Slot {

// The base class registers the view first; the typed pointer is kept separately for the handlers
// here.
void FreeRoundInfoViewMediator::Register(IView* registered) {
    UIViewMediator::Register(registered);
    KeepView(freeRoundInfoView, registered);
}

// Mirrors Register, passing on the view that is leaving so that the kept pointer can be matched
// against it.
void FreeRoundInfoViewMediator::Deregister(IView* leaving) {
    UIViewMediator::Deregister(leaving);
    ForgetView(freeRoundInfoView, leaving);
}

void FreeRoundInfoViewMediator::UpdateRoundInfo() {
    if (!freeRoundInfoView) return;
    // Must come first: the next step of a running count would write back the old spin number and a
    // partial total.
    freeRoundInfoView->KillTween();
    const Protocol::RoundInfo round = spinProxy && spinProxy->roundInfo ? *spinProxy->roundInfo : Protocol::RoundInfo{};
    // With round 3 of 10 the labels read 3 and 10; without a round, the fields of a default
    // RoundInfo are shown.
    freeRoundInfoView->SetFreeSpinTimes(round.roundNumber, round.totalRound);
}

void FreeRoundInfoViewMediator::OnRetrigger() {
    // A retrigger needs the scatter result, the current scene and the round, so a missing one
    // leaves the counter as it is.
    if (!freeRoundInfoView || !winProxy || !winProxy->scatterInfo || !gameStateProxy || !spinProxy) return;
    // A scatter that leads to another scene is no retrigger of this free game.
    if (winProxy->scatterInfo->nextScene != gameStateProxy->curScene) return;
    const Protocol::RoundInfo round = spinProxy->roundInfo.value_or(Protocol::RoundInfo{});
    // The target is worked out from the round, not added to the label. With a total of 10 and 5
    // added it is 15, and a second message for the same unchanged round again counts to 15, not
    // 20.
    freeRoundInfoView->AddTotalTimes(round.totalRound + round.addRound);
    // Switches at once, while the total is still counting up.
    freeRoundInfoView->ToggleMaxTrigger(spinProxy->isNextRoundMaxTrigger());
}

// Acts on the group holding the spin counter, as the message bound to it below says; this and the
// next handler touch no button.
void FreeRoundInfoViewMediator::RequestCloseAutoPlayButton() {
    if (freeRoundInfoView) freeRoundInfoView->ToggleFreeSpinTimeGroup(false);
}
void FreeRoundInfoViewMediator::RequestOpenAutoPlayButton() {
    if (freeRoundInfoView) freeRoundInfoView->ToggleFreeSpinTimeGroup(true);
}
// Switches the score-times label. The respin caption's own group is set by the view when a scene
// initialises.
void FreeRoundInfoViewMediator::RequestCloseRespinTextGroup() {
    if (freeRoundInfoView) freeRoundInfoView->ToggleScoreTime(false);
}
void FreeRoundInfoViewMediator::RequestOpenRespinTextGroup() {
    if (freeRoundInfoView) freeRoundInfoView->ToggleScoreTime(true);
}
// Closing the max label also brings the free-game caption back, since the view switches the two
// together.
void FreeRoundInfoViewMediator::RequestCloseFreeSpinMaxLabel() {
    if (freeRoundInfoView) freeRoundInfoView->ToggleMaxTrigger(false);
}
void FreeRoundInfoViewMediator::RequestOpenFreeSpinMaxLabel() {
    if (freeRoundInfoView) freeRoundInfoView->ToggleMaxTrigger(true);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::FreeRoundInfoViewMediator, "Korvane.Slot.FreeRoundInfoViewMediator") {
    using Korvane::Slot::FreeRoundInfoViewMediator;
    using Korvane::Slot::UIEvent;
    // OnRetrigger is bound to two messages, so it has to stand being run twice for one retrigger.
    // The game state proxy it uses is not registered here, as it is not a field of this class's
    // own list.
    type.Base<Korvane::Slot::UIViewMediator>()
        .Field("spinProxy", &FreeRoundInfoViewMediator::spinProxy, {{"inject"}})
        .Field("winProxy", &FreeRoundInfoViewMediator::winProxy, {{"inject"}})
        .Method("UpdateRoundInfo", &FreeRoundInfoViewMediator::UpdateRoundInfo,
                {MessageListenerAttribute(UIEvent::UPDATE_ROUND_INFO)})
        .Method("OnRetrigger", &FreeRoundInfoViewMediator::OnRetrigger,
                {MessageListenerAttribute(Korvane::Slot::WinEvent::ON_SCATTER_TRIGGER_COMPLETE),
                 MessageListenerAttribute(UIEvent::REQUEST_SHOW_ADD_ROUND)})
        .Method("RequestCloseAutoPlayButton", &FreeRoundInfoViewMediator::RequestCloseAutoPlayButton,
                {MessageListenerAttribute(UIEvent::REQUEST_CLOSE_FREE_SPIN_TIMES_GROUP)})
        .Method("RequestOpenAutoPlayButton", &FreeRoundInfoViewMediator::RequestOpenAutoPlayButton,
                {MessageListenerAttribute(UIEvent::REQUEST_OPEN_FREE_SPIN_TIMES_GROUP)})
        .Method("RequestCloseRespinTextGroup", &FreeRoundInfoViewMediator::RequestCloseRespinTextGroup,
                {MessageListenerAttribute(UIEvent::REQUEST_CLOSE_RESPIN_GROUP)})
        .Method("RequestOpenRespinTextGroup", &FreeRoundInfoViewMediator::RequestOpenRespinTextGroup,
                {MessageListenerAttribute(UIEvent::REQUEST_OPEN_RESPIN_GROUP)})
        .Method("RequestCloseFreeSpinMaxLabel", &FreeRoundInfoViewMediator::RequestCloseFreeSpinMaxLabel,
                {MessageListenerAttribute(UIEvent::REQUEST_CLOSE_FREE_SPIN_MAX_LABEL)})
        .Method("RequestOpenFreeSpinMaxLabel", &FreeRoundInfoViewMediator::RequestOpenFreeSpinMaxLabel,
                {MessageListenerAttribute(UIEvent::REQUEST_OPEN_FREE_SPIN_MAX_LABEL)});
}
