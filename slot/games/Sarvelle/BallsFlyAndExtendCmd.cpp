/*
 * Asks for the wild flight and the counter's change with one broadcast, then stays open until the
 * flight's completion message arrives.
 */
#include "slot/games/Sarvelle/BallsFlyAndExtendCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Sarvelle/FeatureEvent.h"

namespace Korvane::Slot::Sarvelle {

void BallsFlyAndExtendCmd::Execute(engine::Behaviour*) {
    if (listener) listener->Broadcast(FeatureEvent::REQUEST_BALLS_FLY_AND_EXTEND);
}

void BallsFlyAndExtendCmd::OnFlyAndExtendCompleted() { SetisJobComplete(true); }

}  // namespace Korvane::Slot::Sarvelle

// The listener attribute ties the handler to the completion message; without it nothing here would
// mark the job complete and the command would stay open.
ENGINE_TYPE(Korvane::Slot::Sarvelle::BallsFlyAndExtendCmd, "Korvane.Slot.Sarvelle.BallsFlyAndExtendCmd") {
    using Korvane::Slot::Sarvelle::BallsFlyAndExtendCmd;
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &BallsFlyAndExtendCmd::featureProxy, {{"inject"}})
        .Method("OnFlyAndExtendCompleted", &BallsFlyAndExtendCmd::OnFlyAndExtendCompleted,
                {MessageListenerAttribute(Korvane::Slot::Sarvelle::FeatureEvent::ON_BALLS_FLY_AND_EXTEND_COMPLETE)});
}
