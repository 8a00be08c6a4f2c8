/*
 * Runs the scatter step as a chain of requests and answers: first the flight, then the adding of
 * the collected rounds to the next-stage counter, and only then is the job complete. Each link has
 * a way past it, so a request that Broadcast returns false for does not leave the command waiting.
 */
#include "slot/games/Ellowyn/ScatterShowCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Ellowyn/FeatureEvent.h"

namespace Korvane::Slot::Ellowyn {

void ScatterShowCmd::Execute(engine::Behaviour*) {
    // Without a scatter view the flight cannot end: the counter takes its rounds at once.
    if (!listener || !listener->Broadcast(FeatureEvent::REQUEST_SCATTER_SHOW)) OnScatterShowCompleted();
}

void ScatterShowCmd::OnScatterShowCompleted() {
    // The job normally ends in OnPlusToNextStageRoundCompleted; it ends here only if the counter's
    // request was not taken.
    if (!listener || !listener->Broadcast(FeatureEvent::REQUEST_ADD_NEXT_STAGE_ROUND)) SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Ellowyn

ENGINE_TYPE(Korvane::Slot::Ellowyn::ScatterShowCmd, "Korvane.Slot.Ellowyn.ScatterShowCmd") {
    using Korvane::Slot::Ellowyn::ScatterShowCmd;
    type.Base<Korvane::ICommand>()
        .Method("OnScatterShowCompleted", &ScatterShowCmd::OnScatterShowCompleted,
                {MessageListenerAttribute(Korvane::Slot::Ellowyn::FeatureEvent::ON_SCATTER_SHOW_COMPLETED)})
        .Method("OnPlusToNextStageRoundCompleted", &ScatterShowCmd::OnPlusToNextStageRoundCompleted,
                {MessageListenerAttribute(Korvane::Slot::Ellowyn::FeatureEvent::ON_ADD_NEXT_STAGE_ROUND_COMPLETED)});
}
