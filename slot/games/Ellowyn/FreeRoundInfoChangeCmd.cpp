/*
 * Holds the free game's win state open until the round display has moved to its next stage, or
 * completes at once when no move is due. Execute does nothing: the command is driven by messages,
 * starting with the round flow check. That check either completes the job, requests the change, or
 * leaves the request to the end of the last clearing. The display's completion message then
 * finishes the job.
 */
#include "slot/games/Ellowyn/FreeRoundInfoChangeCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Ellowyn/FeatureEvent.h"

namespace Korvane::Slot::Ellowyn {

void FreeRoundInfoChangeCmd::OnCheckRoundFlowCompleted() {
    if (isJobComplete()) return;
    // No stage change is made while any of these holds. For example, nowBonusRemain 2 completes
    // the command here, while 0 goes on to the remaining tests.
    if (featureProxy->needShowScatter || featureProxy->nowBonusRemain != 0 ||
        featureProxy->HasMatchingSymbolNextRound() || featureProxy->NextStageRound() < 1) {
        SetisJobComplete(true);
        return;
    }
    // The last clearing is still playing: the stage changes when it ends.
    if (featureProxy->scatterIndex.empty() && featureProxy->allReplaceTimes != 0) return;
    RequestStageChange();
}

void FreeRoundInfoChangeCmd::OnReelSymbolEffectCompleted() {
    // With scatters on screen the end of a clearing requests nothing; the request then comes from
    // the flow check or from OnScatterShowCompleted.
    if (featureProxy->scatterIndex.empty()) RequestStageChange();
}

void FreeRoundInfoChangeCmd::RequestStageChange() {
    // Several messages lead here, so a job that is already complete must not ask for another stage
    // change.
    if (isJobComplete() || !listener) return;
    // Without a round display to move the stage, the next stage starts all the same.
    if (!listener->Broadcast(FeatureEvent::REQUEST_CHANGE_ROUND_INFO_TO_NEXT_LEVEL)) SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Ellowyn

ENGINE_TYPE(Korvane::Slot::Ellowyn::FreeRoundInfoChangeCmd, "Korvane.Slot.Ellowyn.FreeRoundInfoChangeCmd") {
    using Korvane::Slot::Ellowyn::FeatureEvent;
    using Korvane::Slot::Ellowyn::FreeRoundInfoChangeCmd;
    // Each handler is bound to its message here; a method left out of this list would not be
    // called by broadcasts.
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &FreeRoundInfoChangeCmd::featureProxy, {{"inject"}})
        .Field("gameStateProxy", &FreeRoundInfoChangeCmd::gameStateProxy, {{"inject"}})
        .Method("OnCheckRoundFlowCompleted", &FreeRoundInfoChangeCmd::OnCheckRoundFlowCompleted,
                {MessageListenerAttribute(FeatureEvent::REQUEST_CHECK_FREE_ROUND_INFO_CHANGE)})
        .Method("OnScatterShowCompleted", &FreeRoundInfoChangeCmd::OnScatterShowCompleted,
                {MessageListenerAttribute(FeatureEvent::ON_SCATTER_SHOW_COMPLETED)})
        .Method("OnReelSymbolEffectCompleted", &FreeRoundInfoChangeCmd::OnReelSymbolEffectCompleted,
                {MessageListenerAttribute(FeatureEvent::ON_REEL_SYMBOL_EFFECT_COMPLETED)})
        .Method("OnChangeRoundInfoToNextLevelCompleted", &FreeRoundInfoChangeCmd::OnChangeRoundInfoToNextLevelCompleted,
                {MessageListenerAttribute(FeatureEvent::ON_CHANGE_ROUND_INFO_TO_NEXT_LEVEL_COMPLETED)});
}
