/*
 * Resets the feature model and reports the job complete within the same call, even when no model
 * is injected, so the flow does not wait on this command.
 */
#include "slot/games/Yestrin/YestrinFeatureCompleteCmd.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot::Yestrin {

void YestrinFeatureCompleteCmd::Execute(engine::Behaviour*) {
    if (featureProxy) featureProxy->ResetProxy();
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Yestrin

ENGINE_TYPE(Korvane::Slot::Yestrin::YestrinFeatureCompleteCmd, "Korvane.Slot.Yestrin.YestrinFeatureCompleteCmd") {
    using Korvane::Slot::Yestrin::YestrinFeatureCompleteCmd;
    type.Base<Korvane::ICommand>().Field("featureProxy", &YestrinFeatureCompleteCmd::featureProxy, {{"inject"}});
}
