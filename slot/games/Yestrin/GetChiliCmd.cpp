/*
 * Runs a two-step chain by messages: Execute asks for the chili flights, their completion asks for
 * the multiplier raise, and the raise's completion ends the job. A step that can't be started ends
 * the job at once, so the round is never left waiting for an answer.
 */
#include "slot/games/Yestrin/GetChiliCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Yestrin/FeatureEvent.h"

namespace Korvane::Slot::Yestrin {

void GetChiliCmd::Execute(engine::Behaviour*) {
    // Without Yestrin in the scene nobody answers: the round goes on.
    if (!featureProxy || !featureProxy->isGetChili() || !listener ||
        !listener->Broadcast(FeatureEvent::REQUEST_GET_CHIHI))
        SetisJobComplete(true);
}

// Broadcast's result tells whether anyone took the request; if not, no completion message would
// follow to end the job.
void GetChiliCmd::OnGetChiliComplete() {
    if (!listener || !listener->Broadcast(FeatureEvent::REQUEST_PLAY_MULTIPLIER)) SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Yestrin

ENGINE_TYPE(Korvane::Slot::Yestrin::GetChiliCmd, "Korvane.Slot.Yestrin.GetChiliCmd") {
    using Korvane::Slot::Yestrin::FeatureEvent;
    using Korvane::Slot::Yestrin::GetChiliCmd;
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &GetChiliCmd::featureProxy, {{"inject"}})
        .Method("OnGetChiliComplete", &GetChiliCmd::OnGetChiliComplete,
                {MessageListenerAttribute(FeatureEvent::ON_GET_CHILI_COMPLETE)})
        .Method("OnPlayMultiplierComplete", &GetChiliCmd::OnPlayMultiplierComplete,
                {MessageListenerAttribute(FeatureEvent::ON_PLAY_MULTIPLIER_COMPLETE)});
}
