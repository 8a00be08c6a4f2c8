#include "slot/games/Quastel/FeatureCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Quastel/FeatureEvent.h"

namespace Korvane::Slot::Quastel {

void FeatureCmd::Execute(engine::Behaviour*) {
    if (!listener) {
        SetisJobComplete(true);
        return;
    }
    // Without a door panel nobody replays the collection: the feature ends at once, which also
    // ends the reel refresh that waits beside it.
    if (!listener->Broadcast(FeatureEvent::REQUEST_FEATURE)) listener->Broadcast(FeatureEvent::ON_FEATURE_COMPLETE);
}

}  // namespace Korvane::Slot::Quastel

ENGINE_TYPE(Korvane::Slot::Quastel::FeatureCmd, "Korvane.Slot.Quastel.FeatureCmd") {
    using Korvane::Slot::Quastel::FeatureCmd;
    type.Base<Korvane::ICommand>().Method(
        "OnFeatureComplete", &FeatureCmd::OnFeatureComplete,
        {MessageListenerAttribute(Korvane::Slot::Quastel::FeatureEvent::ON_FEATURE_COMPLETE)});
}
