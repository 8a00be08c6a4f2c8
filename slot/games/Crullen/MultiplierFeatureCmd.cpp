/*
 * Asks for the picture change by broadcast and stays incomplete until the completion message calls
 * OnMultiplierComplete.
 */
#include "slot/games/Crullen/MultiplierFeatureCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Crullen/FeatureEvent.h"

namespace Korvane::Slot::Crullen {

void MultiplierFeatureCmd::Execute(engine::Behaviour*) {
    // Without a multiplier view in the scene nobody answers: the round goes on.
    if (!listener || !listener->Broadcast(FeatureEvent::REQUEST_MULTIPLIER)) SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Crullen

ENGINE_TYPE(Korvane::Slot::Crullen::MultiplierFeatureCmd, "Korvane.Slot.Crullen.MultiplierFeatureCmd") {
    using Korvane::Slot::Crullen::MultiplierFeatureCmd;
    // Ties the completion message to the method; without this entry a request that was answered
    // would leave the command waiting.
    type.Base<Korvane::ICommand>().Method(
        "OnMultiplierComplete", &MultiplierFeatureCmd::OnMultiplierComplete,
        {MessageListenerAttribute(Korvane::Slot::Crullen::FeatureEvent::ON_MULTIPLIER_COMPLETE)});
}
