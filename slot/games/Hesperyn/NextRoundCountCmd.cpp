/*
 * Keeps the spin's flow waiting until its scatters have reached the counter: Execute asks for the
 * flights by message, and the job completes when their end is heard or when there is nothing to
 * wait for.
 */
#include "slot/games/Hesperyn/NextRoundCountCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Hesperyn/FeatureEvent.h"

namespace Korvane::Slot::Hesperyn {

// The end of the flights may be heard inside Broadcast itself, as when the mediator has no view;
// the completion set there stands.
void NextRoundCountCmd::Execute(engine::Behaviour*) {
    // Dropped before any test, so the extra round ends here with or without scatters.
    featureProxy->isExtraRound = false;
    // Without a counter in the scene nobody answers: the spin goes on.
    if (!featureProxy->haveScatter() || !listener || !listener->Broadcast(FeatureEvent::ON_UPDATE_NEXT_ROUND_COUNT))
        SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Hesperyn

ENGINE_TYPE(Korvane::Slot::Hesperyn::NextRoundCountCmd, "Korvane.Slot.Hesperyn.NextRoundCountCmd") {
    using Korvane::Slot::Hesperyn::NextRoundCountCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &NextRoundCountCmd::spinProxy, {{"inject"}})
        .Field("featureProxy", &NextRoundCountCmd::featureProxy, {{"inject"}})
        .Method("OnScatterAddComplete", &NextRoundCountCmd::OnScatterAddComplete,
                {MessageListenerAttribute(Korvane::Slot::Hesperyn::FeatureEvent::ON_SCATTER_ADD_COMPLETE)});
}
