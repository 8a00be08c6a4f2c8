/*
 * Passes a scatter trigger on as a request to show the added stages on the swords. The state does
 * not wait for that show: Execute completes at once, and the message that the show has ended
 * arrives at an empty handler.
 */
#include "slot/games/Brevanor/Brevanor_UISwordFeatureCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/games/Brevanor/FeatureEvent.h"

namespace Korvane::Slot::Brevanor {

void Brevanor_UISwordFeatureCmd::Execute(engine::Behaviour*) { SetisJobComplete(true); }

// Bound to the scatter trigger message by the registration below. Without a listener the request
// is dropped, and nothing hangs because the job is already complete.
void Brevanor_UISwordFeatureCmd::OnScatterTrigger() {
    if (listener) listener->Broadcast(FeatureEvent::REQUEST_SHOW_SWORD_ROUND_FEATURE);
}

}  // namespace Korvane::Slot::Brevanor

ENGINE_TYPE(Korvane::Slot::Brevanor::Brevanor_UISwordFeatureCmd, "Korvane.Slot.Brevanor.Brevanor_UISwordFeatureCmd") {
    using Korvane::Slot::Brevanor::Brevanor_UISwordFeatureCmd;
    using Korvane::Slot::Brevanor::FeatureEvent;
    type.Base<Korvane::ICommand>()
        .Method("OnScatterTrigger", &Brevanor_UISwordFeatureCmd::OnScatterTrigger,
                {MessageListenerAttribute(Korvane::Slot::WinEvent::ON_SCATTER_TRIGGER)})
        .Method("OnShowSwordRoundFeatureComplete", &Brevanor_UISwordFeatureCmd::OnShowSwordRoundFeatureComplete,
                {MessageListenerAttribute(FeatureEvent::ON_SHOW_SWORD_ROUND_FEATURE_COMPLETE)});
}
